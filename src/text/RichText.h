#pragma once

#include <string>

#include "engine/input/EventHandlers.h"
#include "text/EmojiManager.h"
#include "text/TextEffect.h"

namespace Tavlo {

enum class EmojiSizeMode { FontSize, SpriteSize, CustomSize };

/// An emoji of a rich text. It and a link are placed by counting the text's drawable quads.
struct EmojiEntity {
    int quadIndex = 0;
    EmojiInfo info;
};

struct HlinkEntity {
    int beginQuadIndex = 0;
    int endQuadIndex = 0;  // one past its last
    std::string cmd;
    std::string str;
    std::vector<Morvex::Rect> rectList;  // one for each line, in the object's space
};

/// Shows a raw text with emoji, links ("<href=command>shown</href>"), colour tags and Arabic on the text component of
/// its object. Pointer events that miss every link go on to the parents.
class RichText : public TextEffect,
                 public Morvex::IPointerClickHandler,
                 public Morvex::IPointerDownHandler,
                 public Morvex::IPointerUpHandler {
public:
    using HlinkClickCallback = Morvex::Callback<void(const std::string& cmd, const std::string& str)>;

    static void Describe(Morvex::Fields<RichText>& fields);
    /// Shared by all rich texts.
    static HlinkClickCallback& hlinkClickCallback();

    /// These setters parse the text again, which throws for emoji while there is no EmojiManager.
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    EmojiSizeMode emojiSizeMode() const { return _emojiSizeMode; }
    void SetEmojiSizeMode(EmojiSizeMode mode);
    int customEmojiHeight() const { return _customEmojiHeight; }
    void SetCustomEmojiHeight(int height);
    bool withEllipsis() const { return _withEllipsis; }
    void SetWithEllipsis(bool withEllipsis);
    /// A limit of 0 or less is that of the rectangle.
    float withEllipsisMaxWidth() const { return _withEllipsisMaxWidth; }
    void SetWithEllipsisMaxWidth(float width);
    float withEllipsisMaxHeight() const { return _withEllipsisMaxHeight; }
    void SetWithEllipsisMaxHeight(float height);

    Morvex::Vector3 emojiOffset() const { return _emojiOffset; }
    void SetEmojiOffset(Morvex::Vector3 offset);
    float underlineOffset() const { return _underlineOffset; }
    void SetUnderlineOffset(float offset);
    float underlineWeight() const { return _underlineWeight; }
    void SetUnderlineWeight(float weight);
    bool hlinkSupportArabic() const { return _hlinkRTL; }
    void SetHlinkSupportArabic(bool rightToLeft);

    const std::vector<EmojiEntity>& emojiList() const { return _emojiList; }
    const std::vector<HlinkEntity>& hlinkList() const { return _hlinkList; }

    /// Parses the raw text and puts its display form on the text component.
    void OnDirty();
    int GetEmojiShownSize(const EmojiInfo& info) const;
    /// Null when the event misses every link.
    const HlinkEntity* PickHlink(const Morvex::PointerEventData& event) const;

    void ModifyMesh(Morvex::VertexList& mesh) override;
    void OnPointerClick(Morvex::PointerEventData& event) override;
    void OnPointerDown(Morvex::PointerEventData& event) override;
    void OnPointerUp(Morvex::PointerEventData& event) override;

private:
    struct QuadPlace {
        size_t line;
        float baseline, left, right;  // of its character, whatever the glyph's own extent
    };

    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnCreate() override;

    /// Gives the text to draw, and fills the lists of emoji and links.
    std::u16string ProcessRawText(std::u16string_view text);
    /// Leaves a placeholder for each emoji tag, notes where that lies, and moves the links along.
    std::u16string PreProcessEmojis(std::u16string_view text, std::vector<EmojiEntity>& emojis,
                                    std::vector<HlinkEntity>& links) const;

    void ModifyMeshOfEmojis(Morvex::VertexList& mesh) const;
    void ModifyMeshOfHlinks(Morvex::VertexList& mesh);
    void BuildDrawableQuadIndexToLineInfo();
    /// For the quads from `begin` up to `end`, which lie on one line.
    void AddUnderLineAndClickRectForLTR(HlinkEntity& link, Morvex::VertexList& mesh, int begin, int end) const;
    void AddUnderLineAndClickRectForRTL(HlinkEntity& link, Morvex::VertexList& mesh, int begin, int end) const;
    void AddUnderLineAndClickRect(HlinkEntity& link, Morvex::VertexList& mesh, Morvex::UIVertex like,
                                  Morvex::Rect rect) const;
    Morvex::Ref<Morvex::GameObject> parentObject() const;

    EmojiSizeMode _emojiSizeMode = EmojiSizeMode::SpriteSize;
    int _customEmojiHeight = 32;
    Morvex::Vector3 _emojiOffset;
    float _underlineOffset = -2;  // from the base line to the underline's top
    float _underlineWeight = 2;
    bool _hlinkRTL = false;
    std::string _text;
    bool _withEllipsis = false;
    float _withEllipsisMaxWidth = -1;
    float _withEllipsisMaxHeight = -1;

    std::vector<EmojiEntity> _emojiList;
    std::vector<HlinkEntity> _hlinkList;
    std::vector<int> _drawableQuads;  // the first vertex of each
    std::vector<QuadPlace> _drawableQuadIndexToLineInfo;
};

}  // namespace Tavlo
