#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Morvex {

/// A scene object's place in the hierarchy and in space. Every object has exactly one.
///
/// Adding a class derived from it (the UI rectangle) replaces it in place: Refs to the old one lead to the new.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    const Ref<Transform>& parent() const { return _parent; }
    /// None makes it a root. Throws when the new parent is this transform or below it.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    Ref<Transform> root();
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// Copy it before a loop that runs hooks or callbacks, or changes the hierarchy.
    const std::vector<Ref<Transform>>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    Ref<Transform> GetChild(int index) const;
    /// Follows names separated by "/" downward, inactive children included. The empty path names this transform.
    Ref<Transform> Find(std::string_view path);
    int GetSiblingIndex() const;
    /// The index is clamped. The order of roots is not kept.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vector3 localPosition() const { return _localPosition; }
    Quaternion localRotation() const { return _localRotation; }
    Vector3 localEulerAngles() const { return Math::EulerAngles(_localRotation); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Math::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 position() const { return Vector3(localToWorldMatrix()[3]); }
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return Math::EulerAngles(rotation()); }
    /// Exact unless a rotated child of an unevenly scaled parent is sheared.
    Vector3 lossyScale() const;
    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }
    Vector3 forward() const { return rotation() * kForward; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Math::Euler(angles)); }
    void SetForward(Vector3 direction) { SetRotation(Math::LookRotation(direction)); }

    /// These two work along the transform's own axes.
    void Translate(Vector3 offset) { SetPosition(position() + rotation() * offset); }
    void Rotate(Vector3 angles) { SetLocalRotation(_localRotation * Math::Euler(angles)); }
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 target, Vector3 worldUp = kUp);

    const Matrix4x4& localToWorldMatrix() const;
    /// An axis scaled to nothing maps to 0.
    Matrix4x4 worldToLocalMatrix() const;
    /// Differs from its last value whenever the place in the world may have changed.
    uint32_t worldVersion() const;

    Vector3 TransformPoint(Vector3 point) const { return Math::MultiplyPoint(localToWorldMatrix(), point); }
    Vector3 TransformVector(Vector3 vector) const { return Math::MultiplyVector(localToWorldMatrix(), vector); }
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return Math::MultiplyPoint(worldToLocalMatrix(), point); }
    Vector3 InverseTransformVector(Vector3 vector) const { return Math::MultiplyVector(worldToLocalMatrix(), vector); }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Math::Inverse(rotation()) * direction; }

protected:
    /// For a derived class that keeps its position in other terms: the local position was set from outside.
    virtual void OnLocalPositionSet() {}
    /// It has just been put under its parent (or none), or has replaced the plain transform. No hook has run yet.
    virtual void OnPlaced(bool /*keepLocalPosition*/) {}
    /// Sets the local position without OnLocalPositionSet.
    void StoreLocalPosition(Vector3 position);

    void OnFieldsSet() override;

private:
    friend class GameObject;

    void Dismantle() override;
    void Replace(Transform& replaced);
    void Link(const Ref<Transform>& parent);
    void NotifyChildrenChanged();
    void Invalidate();
    void Refresh() const;

    Ref<Transform> _parent;
    std::vector<Ref<Transform>> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};

    mutable Matrix4x4 _localToWorld;
    mutable Quaternion _rotation;
    mutable uint32_t _worldVersion = 0;
    mutable bool _stale = true;  // implies that all below are stale too
};

}  // namespace Morvex
