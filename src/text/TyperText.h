#pragma once

#include "text/TextEffect.h"

namespace Tavlo {

/// Reveals its text one visible character at a time, by hiding the glyphs that are not yet due.
class TyperText final : public TextEffect {
public:
    static void Describe(Morvex::Fields<TyperText>& fields);

    /// The visible characters only: no colour tags, link tags or white space.
    std::string text() const;
    /// Starts again with nothing revealed.
    void SetText(std::string text);
    int renderLen() const { return _renderLen; }
    void SetRenderLen(int length);
    bool IsTyperTextFinish() const { return _renderLen >= std::ssize(_text); }

    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    void OnUpdate() override;

    std::u16string _text;
    int _renderLen = 0;
    float _timeSpace = 0.1f;  // seconds for each character
    float _curTime = 0;
};

}  // namespace Tavlo
