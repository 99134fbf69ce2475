#pragma once

#include <span>
#include <vector>

#include "ui/drag/UIDragChainBase.h"

namespace Tavlo {

/// The entry of the ascending `sizes` on which `size` settles: the next in the direction of `delta`, or the nearest.
float GetMostFitTargetSize(std::span<const float> sizes, float size, float delta);

/// A sheet on its parent's bottom edge, whose height follows vertical drags and settles on one of a list.
class UIDragResizeController final : public UIDragChainBase {
public:
    static void Describe(Morvex::Fields<UIDragResizeController>& fields);

    /// Ascending, in UI units.
    const std::vector<float>& sizeList() const { return _sizeList; }
    void SetSizeList(std::vector<float> sizes);
    float deceleration() const { return _deceleration; }
    void SetDeceleration(float rate) { _deceleration = rate; }

    float minSize() const { return _sizeList.empty() ? 0 : _sizeList.front(); }
    float maxSize() const { return _sizeList.empty() ? 0 : _sizeList.back(); }
    float curClampedSize() const { return Morvex::Math::Clamp(_curSize, minSize(), maxSize()); }

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsBeginDragValid(const Morvex::PointerEventData& eventData) override { return AxisOf(eventData) == 1; }
    bool IsInRangeDragValid(const Morvex::PointerEventData& eventData) override;
    void DragSelf(const Morvex::PointerEventData& eventData) override;
    void EndDragSelf(const Morvex::PointerEventData& eventData) override;

    static float PointerEventDataToDeltaScrollPosition(const Morvex::PointerEventData& eventData);
    void Apply(float size);

    std::vector<float> _sizeList;
    float _deceleration = 10;
    float _curSize = 0;
    float _targetSize = 0;
};

}  // namespace Tavlo
