#pragma once

#include "loading/AsyncImage.h"

namespace Morvex {
class Text;
}

namespace Tavlo {

/// A health bar of several stacked bars, whose looks run through a cycle, with a trail behind small hits. The bars are
/// filled images. All speeds are shares of the remaining way for each frame.
class MultiplyBloodBar final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<MultiplyBloodBar>& fields);

    /// Throws for fewer than one bar, no full health, an empty cycle or a missing part.
    void InitBlood(float curHp, float MaxHp, int bloodCount);
    /// Negative for damage.
    void ChangeBlood(float number);

    /// Whether the cycle is that of the sprites or of the colours.
    bool useImage = true;
    Morvex::Ref<AsyncImage> nowBar, middleBar, nextBar;
    Morvex::Ref<Morvex::Text> countText;
    std::vector<Morvex::Color> colors;
    std::vector<AsyncImageGroup> colorSprites;

private:
    void OnUpdate() override;

    void MoveNowBar();
    void MoveMiddleBar();
    void SubBlood();
    void AddBlood();
    /// Goes one bar down (-1) or up (1).
    void CrossBar(int step);
    void ShowBars() const;
    void ShowLook(AsyncImage& bar, int place) const;
    void PlaceTrail() const;
    bool hasParts() const { return nowBar && middleBar && nextBar && countText; }
    int cycleLength() const { return static_cast<int>(useImage ? colorSprites.size() : colors.size()); }

    float slowSpeed = 0.1f;  // for healing, and for a hit of more than one bar
    float quickSpeed = 1;
    float middleBarSpeed = 0.1f;

    int count = 0;       // the bars left, the current one included; also its place in the cycle
    float nowBlood = 0;  // inside the current bar
    float oneBarBlood = 10000;
    float speed = 0;
    float nowTargetValue = 0;  // a fill, outside [0, 1] while there are bars to cross
    float middleTargetValue = 0;
    bool isBloodMove = false;
};

}  // namespace Tavlo
