/*
 * Answers for a component's name and transform through its scene object, and takes the component
 * apart, with its end hook run before it is unlinked.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

const Ref<Transform>& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject ? _gameObject->name() : Object::name(); }
void Component::SetName(std::string name) { _gameObject->SetName(std::move(name)); }

void Component::Dismantle() {
    End();
    if (_gameObject) std::erase(_gameObject->_components, this);
    Bury();
}

void Component::End() {
    // The flag is set before the hook, so OnDestroy runs at most once.
    if (!std::exchange(_ended, true)) Guarded([this] { OnDestroy(); });
}

}  // namespace Morvex
