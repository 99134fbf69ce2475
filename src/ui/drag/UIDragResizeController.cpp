/*
 * Sets a sheet's height from vertical drags and eases it to a listed size afterwards. DragSelf
 * moves the current and target size together, EndDragSelf picks a new target, and OnUpdate closes
 * the gap while no drag runs. Every change of height goes through Apply.
 */
#include "ui/drag/UIDragResizeController.h"

#include "core/utility/Display.h"
#include "engine/base/Time.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

float GetMostFitTargetSize(std::span<const float> sizes, float size, float delta) {
    for (size_t i = 1; i < sizes.size(); ++i) {
        if (sizes[i] < size) continue;
        // For sizes 100, 300 and 600 and a size of 250, a delta of 5 gives 300 and -5 gives 100; a
        // delta of 0 gives 300, as 250 lies above the midpoint of 200.
        const bool grows = delta != 0 ? delta > 0 : 2 * size > sizes[i - 1] + sizes[i];
        return sizes[grows ? i : i - 1];
    }
    // Reached when the size is above the last entry, or with fewer than two entries; an empty list
    // leaves the size as it is.
    return sizes.empty() ? size : sizes.back();
}

void UIDragResizeController::Describe(Fields<UIDragResizeController>& fields) {
    fields.Inherit<UIDragChainBase>();
    fields.Add("_sizeList", &UIDragResizeController::_sizeList);
    fields.Add("_deceleration", &UIDragResizeController::_deceleration);
}

void UIDragResizeController::SetSizeList(std::vector<float> sizes) {
    _sizeList = std::move(sizes);
    // Only the target changes here; OnUpdate eases the height to it.
    _targetSize = GetMostFitTargetSize(_sizeList, _targetSize, 0);
}

void UIDragResizeController::OnStart() { Apply(_targetSize = minSize()); }

void UIDragResizeController::OnUpdate() {
    if (_dragingSelf) return;
    const auto toward = [this](float goal) {
        return static_cast<float>(Approach(_curSize, goal, Time::deltaTime() * _deceleration));
    };
    if (std::abs(_targetSize - _curSize) > SCROLL_MIN_DELTA_SIZE) {
        Apply(toward(_targetSize));
    } else if (std::abs(_curSize - curClampedSize()) > SCROLL_MIN_DELTA_SIZE) {
        // Serves a target that is itself outside the limits, as when the list is emptied and both
        // limits become 0. The target moves along, or the branch above would pull the size back.
        Apply(_targetSize = toward(curClampedSize()));
    }
}

float UIDragResizeController::PointerEventDataToDeltaScrollPosition(const PointerEventData& eventData) {
    return eventData.delta.y * Utility::CalcScreenToUI();
}

bool UIDragResizeController::IsInRangeDragValid(const PointerEventData& eventData) {
    const float delta = eventData.delta.y;
    // False only for a step that pushes outward at a limit, which the chain then offers to an
    // ancestor.
    return !(delta < 0 && _curSize <= minSize()) && !(delta > 0 && _curSize >= maxSize());
}

void UIDragResizeController::DragSelf(const PointerEventData& eventData) {
    const float delta = PointerEventDataToDeltaScrollPosition(eventData);
    const bool beyond = delta < 0 ? _curSize + delta < minSize() : _curSize + delta > maxSize();
    // A step that would cross a limit is damped as a whole: from 590 with a maximum of 600, a
    // delta of 20 becomes 6 and gives 596.
    Apply(_targetSize = _curSize + (beyond ? delta * SCROLL_ELASTIC_SCALE : delta));
}

void UIDragResizeController::EndDragSelf(const PointerEventData& eventData) {
    _targetSize = GetMostFitTargetSize(_sizeList, _curSize, eventData.delta.y);
}

void UIDragResizeController::Apply(float size) {
    _curSize = size;
    const Ref<RectTransform> rect = rectTransform();
    const Ref<RectTransform> parent = rect->parent().As<RectTransform>();
    const float anchor = parent ? rect->anchorMax().y * parent->rect().height : 0;
    // Offsets count from the anchors, so the anchor height is taken off. In a parent 1000 high
    // with both y anchors at 0.5, a size of 300 gives -500 and -200, which puts the edges at 0 and
    // 300.
    rect->SetOffsets({rect->offsetMin().x, -anchor}, {rect->offsetMax().x, size - anchor});
}

}  // namespace Tavlo
