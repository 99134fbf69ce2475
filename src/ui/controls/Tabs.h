#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class CanvasGroup;
class Image;
class Selectable;
class Toggle;
class ToggleGroup;
}  // namespace Morvex

namespace Tavlo {

/// Moves its object to the toggle of a group that is on: at once just after it is enabled, and gliding later.
class ToggleSlider final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<ToggleSlider>& fields);

    Morvex::Ref<Morvex::Toggle> GetTarget() const;

    Morvex::Ref<Morvex::ToggleGroup> toggleGroup;
    bool Horizontal = false;  // goes before Vertical
    bool Vertical = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void MoveToTarget(bool atOnce);

    float awakeTime = 0;  // the seconds left in which it jumps
    Morvex::Ref<Morvex::Toggle> target;
};

/// A strip of tabs without gaps, in which the selected one has a size of its own. The children "hl" and "normal" of
/// each tab are cross-faded, and a highlight follows the selection. It starts on the middle tab.
class UIScrollTab final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UIScrollTab>& fields);

    void OnChildBtnClick(int btnIndex);
    void OnChildToggleValueChange(int btnIndex, bool isOn);

private:
    struct BtnInfo {
        explicit BtnInfo(const Morvex::Ref<Morvex::Transform>& tab);

        void ToNormal() { _curBlendDir = -1; }
        void ToHighLight() { _curBlendDir = 1; }
        void UpdateAlpha(float blendSpeed) const;
        bool CheckIsEnd() const;

        float _curBlendDir = -1;
        Morvex::Ref<Morvex::CanvasGroup> _hlCanvasGroup, _normalGroup;
        Morvex::Subscription _listener;
    };

    void OnStart() override { InitBtnList(); }
    void OnUpdate() override;
    void OnDestroy() override { _btnInfoList.clear(); }

    void InitBtnList();
    void RefreshBtnPosAndSize();
    void SortByPos();
    void UpdateSlideImg();
    void UpdateBtnAlpha();

    float _blendSpeed = 5;  // alpha per second
    bool _horizontal = false;
    bool _vertical = false;
    Morvex::Vector4 _cellInfo;  // the size of a tab, then that of the selected one
    std::vector<Morvex::Ref<Morvex::Selectable>> _btnList;
    Morvex::Ref<Morvex::Image> _hlImg;  // its parent is what moves
    float _sliderMoveSpeed = 10;

    int _curSelectIdx = -1;
    std::vector<BtnInfo> _btnInfoList;
    Morvex::Vector3 _hlImgTargetPos;
    bool _moveEnable = true;
};

}  // namespace Tavlo
