/*
 * Keeps each object's place in the hierarchy and works out world values from local ones on demand.
 * Setters change local values and mark the transform and all below it as stale; readers go through
 * Refresh, which rebuilds the matrix and rotation from the parent's, so many changes cost one
 * rebuild. SetParent joins the two sides: it relinks the tree, refits the local values if the
 * world placement is to stay, and calls the behaviours' hooks last, when the tree is consistent
 * again.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Morvex {
namespace {

Vector3 Reciprocal(Vector3 scale) {
    // A scale of zero cannot be undone, so it gives 0 and not infinity: (2, 0, 4) becomes (0.5, 0,
    // 0.25).
    for (int axis = 0; axis < 3; ++axis) scale[axis] = std::abs(scale[axis]) > 1e-20f ? 1 / scale[axis] : 0;
    return scale;
}

}  // namespace

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("localPosition", &Transform::_localPosition);
    fields.Add("localRotation", &Transform::_localRotation);
    fields.Add("localScale", &Transform::_localScale);
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    // These are copies because `parent` may refer to a field that changes below, and because hooks
    // may destroy either transform, which the tests at the end then notice.
    const Ref<Transform> oldParent = _parent, newParent = parent.get();
    if (newParent == oldParent) return;
    // IsChildOf also holds for the transform itself, so this refuses it as its own parent too.
    if (newParent && newParent->IsChildOf(*this)) throw Error("\"{}\" cannot be put below itself", name());
    GameObject& object = *gameObject();

    if (worldPositionStays) {
        // The world values must be read before Link, after which they would follow the new parent.
        const Vector3 worldPosition = position(), worldScale = lossyScale();
        const Quaternion worldRotation = rotation();
        Link(newParent);
        SetRotation(worldRotation);
        // With a local scale of 1, lossyScale shows what the parents alone contribute: a world
        // scale of 6 below a parent scaled by 2 gives 6 * 1/2 = 3. The rotation has to be set
        // before, since the scale is measured along this transform's axes.
        SetLocalScale(Vector3(1));
        SetLocalScale(worldScale * Reciprocal(lossyScale()));
        StoreLocalPosition(newParent ? newParent->InverseTransformPoint(worldPosition) : worldPosition);
    } else {
        Link(newParent);
    }
    OnPlaced(worldPositionStays);

    object.RefreshActivation();
    // The activation change may run hooks that destroy the object, so it is tested again before
    // more are called.
    if (object.IsAlive()) object.NotifyBehaviours(&Behaviour::OnTransformParentChanged, true);
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (newParent) newParent->NotifyChildrenChanged();
}

void Transform::Link(const Ref<Transform>& parent) {
    gameObject()->SetRootOf(parent ? nullptr : gameObject()->scene().get());
    if (_parent) {
        // From the back, where pools and teardown take their children from.
        auto& siblings = _parent->_children;
        // The base of a reverse iterator lies one past its element, hence the -1: for b in {a, b,
        // c} it points at c.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    }
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    Invalidate();
}

void Transform::NotifyChildrenChanged() {
    gameObject()->NotifyBehaviours(&Behaviour::OnTransformChildrenChanged, false);
}

Ref<Transform> Transform::root() {
    Transform* top = this;
    while (top->_parent) top = top->_parent.get();
    return top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    const Transform* step = this;
    while (step && step != &ancestor) step = step->_parent.get();
    return step != nullptr;
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw Error("\"{}\" has no child {}", name(), index);
    return _children[index];
}

Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const Ref<Transform>& child : _children) {
        if (child->name() != first) continue;
        // Siblings may share a name, so a match without the rest of the path below it does not end
        // the search. An empty rest returns the child itself, so "a/" finds the same as "a".
        if (Ref<Transform> found = child->Find(rest)) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto first = _parent->_children.begin();
    // The index is the place after the move, and one out of range goes to the nearest end: with
    // four children, 99 means 3.
    const int from = GetSiblingIndex(), to = Math::Clamp(index, 0, _parent->childCount() - 1);
    if (from == to) return;
    if (from < to) {
        // Shifts those in between by one and keeps their order: in {a, b, c, d}, moving 0 to 2
        // gives {b, c, a, d}.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    _parent->NotifyChildrenChanged();
}

void Transform::SetLocalPosition(Vector3 position) {
    StoreLocalPosition(position);
    // Called even if the position is the same as before. SetParent stores the position without
    // this call and reports through OnPlaced.
    OnLocalPositionSet();
}

void Transform::StoreLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == _localRotation) return;
    // Normalizing on each change keeps rounding errors from building up over many turns.
    _localRotation = Math::Normalized(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) Invalidate();
}

Quaternion Transform::rotation() const {
    Refresh();
    return _rotation;
}

// The matrix columns are the scaled axes in world space. Projecting them on the unit axes keeps
// the sign, which a plain length would lose: a scale of -2 gives -2, not 2.
Vector3 Transform::lossyScale() const {
    const Matrix4x4& matrix = localToWorldMatrix();
    return {glm::dot(Vector3(matrix[0]), right()), glm::dot(Vector3(matrix[1]), up()),
            glm::dot(Vector3(matrix[2]), forward())};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? Math::Inverse(_parent->rotation()) * rotation : rotation);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = Math::AngleAxis(angle, axis);
    SetRotation(turn * rotation());
    // The offset from the point turns as well: (1, 0, 0) turned by 180 degrees about the y axis
    // becomes (-1, 0, 0).
    SetPosition(point + turn * (position() - point));
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (target != position()) SetRotation(Math::LookRotation(target - position(), worldUp));
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    Refresh();
    return _localToWorld;
}

// Undoes each level in reverse order: the parents first, then position, rotation and scale.
// Inverting the finished matrix instead would fail for a scale of zero, which Reciprocal turns
// into 0.
Matrix4x4 Transform::worldToLocalMatrix() const {
    const Quaternion unturn = Math::Inverse(_localRotation);
    const Matrix4x4 fromParent =
        Math::TRS({}, {}, Reciprocal(_localScale)) * Math::TRS(unturn * -_localPosition, unturn, Vector3(1));
    return _parent ? fromParent * _parent->worldToLocalMatrix() : fromParent;
}

uint32_t Transform::worldVersion() const {
    // Counts a pending change first. Several changes between two reads raise the version by one
    // only.
    Refresh();
    return _worldVersion;
}

void Transform::OnFieldsSet() { Invalidate(); }

void Transform::Dismantle() {
    // No object is without a transform: the two go together.
    DestroyImmediate(gameObject());
}

void Transform::Replace(Transform& replaced) {
    _parent = replaced._parent;
    _children = replaced._children;
    _localPosition = replaced._localPosition;
    _localRotation = replaced._localRotation;
    _localScale = replaced._localScale;
    // Going on from the old number lets the next rebuild show as a change to a reader that
    // remembers it.
    _worldVersion = replaced._worldVersion;
    replaced.Invalidate();
    // The parent's child list and the children's parent Refs need no rewriting, since their slot
    // now leads here.
    TakePlaceOf(replaced);
    OnPlaced(true);
}

void Transform::Invalidate() {
    // All below a stale transform are stale already, because refreshing a child refreshes its
    // parents first. So the walk can stop here.
    if (std::exchange(_stale, true)) return;
    for (const Ref<Transform>& child : _children) child->Invalidate();
}

void Transform::Refresh() const {
    if (!std::exchange(_stale, false)) return;
    _localToWorld = Math::TRS(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (const Transform* parent = _parent.get()) {
        _localToWorld = parent->localToWorldMatrix() * _localToWorld;
        // The parent's field can be read directly only because the line above has just refreshed
        // it.
        _rotation = parent->_rotation * _rotation;
    }
    ++_worldVersion;
}

}  // namespace Morvex
