/*
 * Turns a move between two scene positions into changes of effects and cameras. Init finds the
 * effect objects and fills the map of items, ChangeStates looks the move up in a fixed table and
 * hands each item its new state, and PosItem carries that out with an animator or by switching
 * child objects. Release must come between two calls of Init.
 */
#include "render/effects/DidadScenePosEffect.h"

#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// One row for each move that changes the items. From room to avatar, for example, the room's
// effect idles on while the avatar's is born.
struct Transition {
    DidadScenePos from, to;
    PosItem::State roomItem, avatarItem;
};

using Pos = DidadScenePos;
using State = PosItem::State;

// Going to `none` leaves the items as they are.
constexpr Transition kTransitions[] = {
    {Pos::none, Pos::home, State::none, State::none},   {Pos::none, Pos::room, State::idle, State::none},
    {Pos::none, Pos::avatar, State::idle, State::idle}, {Pos::home, Pos::room, State::born, State::none},
    {Pos::home, Pos::avatar, State::idle, State::born}, {Pos::room, Pos::home, State::die, State::none},
    {Pos::room, Pos::avatar, State::idle, State::born}, {Pos::avatar, Pos::home, State::none, State::die},
    {Pos::avatar, Pos::room, State::idle, State::die}};

// Logs and returns null instead of throwing, so one absent child doesn't stop the rest; the users
// of the result check for null.
Ref<GameObject> RequiredChild(Transform& parent, std::string_view path) {
    const Ref<Transform> child = parent.Find(path);
    if (!child) Log::Error("The scene effect \"{}\" has no child \"{}\"", parent.name(), path);
    return child ? child->gameObject() : nullptr;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void GCamera::SetCurrentIndex(int index) {
    // Empty entries are counted too, so an index means the place in the group.
    for (int i = 0; const Ref<VirtualCamera>& camera : m_cameraGroup->childCameras()) {
        if (camera) camera->gameObject()->SetActive(i == index);
        ++i;
    }
    m_curIndex = index;
}

// The animator kind needs only the child "idle", whose animator plays all the looks. The other
// kind has a child for each look and gets its parent switched on here, since children of an
// inactive object wouldn't show.
PosItem::PosItem(Ref<GameObject> go, bool isAniamator) : m_parent(std::move(go)), m_isAniamtor(isAniamator) {
    if (!m_parent) return;
    Transform& parent = *m_parent->transform();
    m_idle = RequiredChild(parent, "idle");
    if (m_isAniamtor) {
        if (m_idle) m_aniamtion = m_idle->GetComponent<Animator>();
    } else {
        m_die = RequiredChild(parent, "die");
        m_born = RequiredChild(parent, "born");
        m_parent->SetActive(true);
    }
}

void PosItem::SetState(State state) const {
    if (m_isAniamtor) {
        // Indexed by State, so the order must follow the enum: idle is 2 and picks the third name.
        // The empty one stands for `none`, which isn't played.
        constexpr const char* kAnimatorStates[] = {"", "Fx_cjfj_05_born_beifen", "Fx_cjfj_05_Idle",
                                                   "Fx_cjfj_05_Die_beifen"};
        // The parent comes on before Play, so that the animation doesn't start under an inactive
        // object.
        Show(m_parent, state != State::none);
        if (m_aniamtion && state != State::none) m_aniamtion->Play(kAnimatorStates[static_cast<int>(state)], 0);
        return;
    }
    // All go off first, so that the effect that stays is started again.
    for (const Ref<GameObject>& child : {m_die, m_idle, m_born}) Show(child, false);
    if (state != State::none) Show(state == State::born ? m_born : state == State::die ? m_die : m_idle, true);
}

void DidadScenePosEffect::Init(Transform& tra, std::shared_ptr<GCamera> gcam, int defaultIndex) {
    // Init adds both items even when their objects are absent, so a filled map shows that it has
    // run. Both checks come before any member changes.
    if (!m_posItems.empty()) throw Error("The scene effect must be released before it is initialised again");
    if (!gcam) throw Error("The scene effect needs a camera switcher");
    m_gCamera = std::move(gcam);
    m_posItems.try_emplace(Pos::room, RequiredChild(tra, "Fx_cjfj_05"), true);
    m_posItems.try_emplace(Pos::avatar, RequiredChild(tra, "Fx_cjfj_02"), false);
    m_people = RequiredChild(tra, "Fx_cjfj_03");
    m_gCamera->SetCurrentIndex(defaultIndex);
}

void DidadScenePosEffect::Init(Transform& tra, const Ref<CameraGroup>& group, const Ref<Transform>&, int defaultIndex) {
    Init(tra, std::make_shared<GCamera>(group), defaultIndex);
}

void DidadScenePosEffect::ChangeStates(int data) {
    // The new position is stored before any effect starts, so a nested call from a script sees it
    // as the current one.
    const auto to = static_cast<Pos>(data), from = std::exchange(m_curPos, to);
    if (to == from) return;
    Show(m_people, to == Pos::room);
    // The avatar has camera 0 and the other positions camera 1. A number outside the enum leaves
    // the camera alone and matches no row below.
    if (m_gCamera && to >= Pos::none && to <= Pos::avatar) m_gCamera->SetCurrentIndex(to == Pos::avatar ? 0 : 1);

    const auto items = m_posItems;  // an effect that starts may make a script release this
    for (const Transition& transition : kTransitions) {
        // Each pair occurs once in the table, so at most one row applies. Moves to `none` have no
        // row.
        if (transition.from != from || transition.to != to) continue;
        for (const auto& [position, item] : items)
            item.SetState(position == Pos::room ? transition.roomItem : transition.avatarItem);
    }
}

// The current position and the camera switcher are kept, so a later move still starts from the
// last position.
void DidadScenePosEffect::Release() {
    m_posItems.clear();
    m_people = nullptr;
}

}  // namespace Tavlo
