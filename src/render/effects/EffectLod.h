#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"

namespace Tavlo {

/// Holds how much detail the running scene's effects show.
class EffectLodManager final : public Morvex::Behaviour, public Morvex::SingleInstance<EffectLodManager> {
public:
    static void Describe(Morvex::Fields<EffectLodManager>& fields);

    /// Switches one effect's detail objects, any of which may be none.
    void SetLoadEnableByLevel(const Morvex::Ref<Morvex::GameObject>& lod1, const Morvex::Ref<Morvex::GameObject>& lod2,
                              const Morvex::Ref<Morvex::GameObject>& niuQu) const;

    /// From 1, the least, to 3.
    int _lodLevel = 1;
    bool _isUseDistort = false;

private:
    void OnCreate() override;
};

/// Names the two further detail levels of one effect, and its distortion.
class EffectLodAgent final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<EffectLodAgent>& fields);

    Morvex::Ref<Morvex::GameObject> _lod1, _lod2, _niuQu;
};

struct EffectSorter {
    /// The sorting layers of effects, back to front as authors see them.
    static constexpr std::array<std::string_view, 6> s_layerNames = {"Default", "Back",  "Normal",
                                                                     "Front",   "Cover", "OverLay"};
};

}  // namespace Tavlo
