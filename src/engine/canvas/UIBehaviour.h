#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

/// A behaviour that gives its object a UI rectangle and hears of changes around it. An override of any hook in this
/// family calls its base's.
class UIBehaviour : public Behaviour {
public:
    bool IsActive() const { return isActiveAndEnabled(); }
    Ref<RectTransform> rectTransform() const { return RectTransform::Of(*this); }

protected:
    void AddRequiredComponents(GameObject& object) override;

    /// These three reach active and enabled behaviours only. The first tells of a new size or pivot.
    virtual void OnRectTransformDimensionsChange() {}
    /// A group on this object or above it came, went or changed.
    virtual void OnCanvasGroupChanged() {}
    /// A canvas on this object or above it came, went or changed its mode, camera or scale.
    virtual void OnCanvasHierarchyChanged() {}

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class RectTransform;

    /// Calls the hook on the behaviours of `object` and of all below it.
    static void Broadcast(const GameObject& object, void (UIBehaviour::*hook)());
};

/// Assigns the value and tells whether that changed the field: `if (Change(_size, size)) SetVerticesDirty();`.
template <class T>
bool Change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace Morvex
