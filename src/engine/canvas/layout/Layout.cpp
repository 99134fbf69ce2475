/*
 * Keeps the roots whose layout is out of date and rebuilds them. Marking climbs from a rectangle
 * to the outermost group in an unbroken chain and queues that root. RebuildMarked later takes over
 * the queue and runs the roots one by one, each through measuring and arranging for the width and
 * then for the height. Layout steps may call back into scripts, so liveness is tested again along
 * the way. The utility functions merge what the elements of one object answer.
 */
#include "engine/canvas/layout/Layout.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

/// A script that asks for a layout from inside one is let go this deep.
constexpr int kMaxNesting = 16;

// Shared through Service. Marks made during a rebuild go to `marked` while `running` is worked
// off, so they wait for the next RebuildMarked.
struct LayoutQueue {
    struct Root {
        Ref<RectTransform> rect;
        int depth;
    };

    std::vector<Root> marked;
    std::vector<Root> running;
    int nesting = 0;
};

template <class Interface>
bool Has(const Transform& node) {
    // The interfaces are not bases of Component, so the casts go across to the other bases of the
    // object.
    return std::ranges::any_of(node.gameObject()->components(), [](const Component* component) {
        if (component == component->transform().get() || !dynamic_cast<const Interface*>(component)) return false;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        return behaviour && behaviour->isActiveAndEnabled();
    });
}

/// By index, since a pass may add and remove children.
void ForEachChild(Transform& node, int axis, void (*pass)(Transform&, int)) {
    for (size_t i = 0; node.IsAlive() && i < node.children().size(); ++i) {
        Transform& child = *node.children()[i];
        if (child.gameObject()->activeInHierarchy()) pass(child, axis);
    }
}

// Children come first, because a group adds up sizes its children must have worked out already. An
// object without a group ends the descent.
void Measure(Transform& node, int axis) {
    if (Has<ILayoutGroup>(node)) ForEachChild(node, axis, Measure);
    if (!node.IsAlive()) return;
    node.gameObject()->Send<ILayoutElement>([axis](ILayoutElement& element) {
        axis == 0 ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
    });
}

// Runs from the root down: a node gets its own size before it places its children, and they are
// arranged after that. The descent goes on only where a group took the call.
void Arrange(Transform& node, int axis) {
    const auto arrange = [axis](ILayoutController& controller) {
        axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
    };
    if (node.IsAlive()) node.gameObject()->Send<ILayoutSelfController>(arrange);
    if (node.IsAlive() && node.gameObject()->Send<ILayoutGroup>(arrange)) ForEachChild(node, axis, Arrange);
}

using Wish = float (ILayoutElement::*)() const;

float Ask(const RectTransform& rect, Wish wish) {
    float size = 0;
    int priority = std::numeric_limits<int>::min();
    rect.gameObject()->Send<ILayoutElement>([&](const ILayoutElement& element) {
        if (element.layoutPriority() < priority) return;
        const float asked = (element.*wish)();
        // Written as a negation so that NaN is turned down along with negative sizes. Leaving here
        // keeps `priority` as it was, so an element without an opinion does not hide a lower one.
        if (!(asked >= 0)) return;
        // A higher priority replaces the size even with a smaller one: 80 at priority 0, then 50
        // at priority 1, gives 50. Two answers of 50 and 80 at the same priority give 80.
        size = element.layoutPriority() > priority ? asked : std::max(size, asked);
        priority = element.layoutPriority();
    });
    return size;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) {
    if (!rect) return;
    RectTransform* root = rect.get();
    while (auto* parent = dynamic_cast<RectTransform*>(root->parent().get())) {
        if (!Has<ILayoutGroup>(*parent)) break;
        root = parent;
    }
    auto& marked = Service<LayoutQueue>().marked;
    // Catches just the common case of the same root marked twice in a row; RebuildMarked skips the
    // other repeats.
    if ((!marked.empty() && marked.back().rect == root) || !Has<ILayoutController>(*root)) return;

    int depth = 0;
    for (const Transform* node = root; node; node = node->parent().get()) ++depth;
    marked.push_back({root, depth});
    CanvasSystem::Start();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect) {
    int& nesting = Service<LayoutQueue>().nesting;
    // At the limit the request is passed on for marking, which ends the recursion.
    if (nesting >= kMaxNesting) return MarkLayoutForRebuild(rect);
    ++nesting;
    // Heights come second, as they may depend on the widths just set. `rect` is tested for each
    // axis because the width pass may have destroyed it.
    for (int axis = 0; axis < 2 && rect; ++axis) {
        Transform& root = *rect;
        Measure(root, axis);
        Arrange(root, axis);
    }
    --nesting;
}

bool LayoutRebuilder::RebuildMarked() {
    LayoutQueue& queue = Service<LayoutQueue>();
    // A filled `running` means the call came from inside a rebuild; its marks stay queued.
    if (queue.marked.empty() || !queue.running.empty()) return false;
    queue.running.swap(queue.marked);
    // Outer trees first, since their sizes reach the inner ones.
    std::ranges::sort(queue.running, {}, [](const LayoutQueue::Root& root) {
        // The ID puts equal roots of one depth side by side, which the comparison with the
        // predecessor below needs.
        return std::pair(root.depth, root.rect ? root.rect->GetInstanceID() : 0);
    });
    for (size_t i = 0; i < queue.running.size(); ++i) {
        const Ref<RectTransform>& root = queue.running[i].rect;
        if (i == 0 || root != queue.running[i - 1].rect) ForceRebuildLayoutImmediate(root);
    }
    queue.running.clear();
    return true;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Ask(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const Wish wish = axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight;
    return std::max(GetMinSize(rect, axis), Ask(rect, wish));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Ask(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight);
}

void LayoutUtility::CollectChildren(const Transform& parent, std::vector<Ref<RectTransform>>& children) {
    children.clear();
    for (const Ref<Transform>& child : parent.children()) {
        const GameObject& object = *child->gameObject();
        Ref<RectTransform> rect = child.As<RectTransform>();
        if (!rect || !object.activeInHierarchy()) continue;
        bool wanted = false;
        // One behaviour that does not ignore layout is enough to keep the child, even next to
        // another that does. Without such behaviours the child is kept too.
        const bool asked = object.Send<ILayoutIgnorer>([&](ILayoutIgnorer& one) { wanted |= !one.ignoreLayout(); });
        if (wanted || !asked) children.push_back(std::move(rect));
    }
}

}  // namespace Morvex
