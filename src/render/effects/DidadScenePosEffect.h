#pragma once

#include <map>
#include <memory>

#include "engine/scene/Component.h"

namespace Morvex {
class Animator;
class CameraGroup;
}  // namespace Morvex

namespace Tavlo {

/// Keeps exactly one child camera of a camera group active.
class GCamera {
public:
    explicit GCamera(Morvex::Ref<Morvex::CameraGroup> group) : m_cameraGroup(std::move(group)) {}

    int currentIndex() const { return m_curIndex; }
    /// An index out of range deactivates all.
    void SetCurrentIndex(int index);

private:
    Morvex::Ref<Morvex::CameraGroup> m_cameraGroup;
    int m_curIndex = 0;
};

enum class DidadScenePos { none, home, room, avatar };

/// The effect of one position: an animator with a state for each look, or a child object for each.
class PosItem {
public:
    enum class State { none, born, idle, die };

    PosItem(Morvex::Ref<Morvex::GameObject> go, bool isAniamator);
    void SetState(State state) const;

private:
    Morvex::Ref<Morvex::GameObject> m_parent;
    bool m_isAniamtor;
    Morvex::Ref<Morvex::Animator> m_aniamtion;
    Morvex::Ref<Morvex::GameObject> m_idle, m_die, m_born;
};

/// Plays a scene's effects, and switches its cameras, as the scripts move between its positions. A child that the scene
/// lacks is logged by Init and left out.
class DidadScenePosEffect {
public:
    /// Throws when it is repeated without a Release.
    void Init(Morvex::Transform& tra, std::shared_ptr<GCamera> gcam, int defaultIndex);
    void Init(Morvex::Transform& tra, const Morvex::Ref<Morvex::CameraGroup>& group,
              const Morvex::Ref<Morvex::Transform>& mainCamera, int defaultIndex);
    void ChangeStates(int data);
    void Release();

    /// Shown in the room only.
    Morvex::Ref<Morvex::GameObject> m_people;

private:
    DidadScenePos m_curPos = DidadScenePos::none;
    std::map<DidadScenePos, PosItem> m_posItems;
    std::shared_ptr<GCamera> m_gCamera;
};

}  // namespace Tavlo
