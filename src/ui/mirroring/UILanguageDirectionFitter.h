#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Mirrors its own node, when it is created, if the language is Arabic. A copy of a mirrored node knows that it is.
class UILanguageDirectionFitter final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UILanguageDirectionFitter>& fields);

    bool rtl() const { return _rtl; }
    void SetRtl(bool rtl);
    void FitLanguageDirection();

private:
    void OnCreate() override { FitLanguageDirection(); }

    bool _rtl = false;
};

/// Gives its node and every node below it a fitter, when it is created.
class UILanguageDirectionFitterBinder final : public Morvex::Behaviour {
private:
    void OnCreate() override;
};

}  // namespace Tavlo
