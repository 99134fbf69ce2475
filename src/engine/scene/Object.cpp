/*
 * Runs the life of engine objects. The store owns each adopted object, while handles reach it
 * through a counted slot that can outlive it. Burying an object empties its slot, so that handles
 * read none, and moves it to a second list, whose memory is released later. Delayed requests wait
 * in a list of their own until EndFrame, which carries out those that are due and then frees the
 * buried.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/ObjectStore.h"

namespace Morvex {
namespace {
int s_lastInstanceId = 0;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search runs backwards from the first '<', so a scope inside template arguments is not
    // taken: "A::B<C::D>" gives "B<C::D>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// The object counts as one handle on its own slot.
Object::Object() : _slot(new ObjectSlot{this, 1}), _instanceId(++s_lastInstanceId) {}

// Gives up the object's own count on the slot. If handles remain, the slot stays behind empty and
// the last of them deletes it.
Object::~Object() {
    _slot->object = nullptr;
    if (--_slot->handles == 0) delete _slot;
}

void Object::Dismantle() {
    Guarded([this] { OnDestroy(); });
    Bury();
}

void Object::Bury() { Service<ObjectStore>().Bury(*this); }

// After both swaps this object has the slot that the old handles point at, and the slot leads
// here. The replaced one has the other slot, leading to itself, so it still counts as alive and
// Bury accepts it.
void Object::TakePlaceOf(Object& replaced) {
    std::swap(_slot, replaced._slot);
    std::swap(_slot->object, replaced._slot->object);
    _instanceId = replaced._instanceId;
    replaced.Bury();
}

void Handle::ThrowNone(const std::type_info& type) const {
    if (_slot) throw Error("The {} has been destroyed", TypeName(type));
    throw Error("A {} is needed, but there is none", TypeName(type));
}

void Adopt(std::unique_ptr<Object> object) { Service<ObjectStore>().Adopt(std::move(object)); }

void Destroy(const Ref<Object>& object, float delay) {
    if (object) Service<ObjectStore>().DestroyLater(object, delay);
}

void DestroyImmediate(const Ref<Object>& object) {
    if (object) Service<ObjectStore>().DestroyNow(*object);
}

ObjectStore::~ObjectStore() { DestroyAll(); }

void ObjectStore::Adopt(std::unique_ptr<Object> object) {
    object->_storeIndex = _objects.size();
    _objects.push_back(std::move(object));
}

void ObjectStore::DestroyLater(const Ref<Object>& object, float delay) {
    _doomed.push_back({object, delay > 0 ? Time::time() + delay : 0});
}

void ObjectStore::DestroyNow(Object& object) {
    // The flag is set before any hook runs, so an OnDestroy that destroys its own object again
    // does not start a second Dismantle.
    if (!std::exchange(object._beingDestroyed, true)) object.Dismantle();
}

void ObjectStore::Bury(Object& object) {
    if (!object.IsAlive()) return;
    object._beingDestroyed = true;
    object._slot->object = nullptr;
    // The last object fills the gap, so it must learn its new index first. If the buried object is
    // itself the last, this line and the swap change nothing.
    _objects.back()->_storeIndex = object._storeIndex;
    std::swap(_objects[object._storeIndex], _objects.back());
    _buried.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

bool ObjectStore::IsDoomed(const Object& object) const {
    return object._beingDestroyed ||
           std::ranges::any_of(_doomed, [&](const Doomed& doomed) { return doomed.object == &object; });
}

void ObjectStore::EndFrame() {
    // By index: destroying one object may doom more.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].object && _doomed[i].time <= Time::time()) DestroyNow(*_doomed[i].object);
    }
    // Drops entries whose object is gone, however it was destroyed; those still waiting for their
    // time stay.
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
    FreeBuried();
}

void ObjectStore::DestroyAll() {
    // Hooks may create objects during the teardown, so the passes go on until a search starts with
    // none left.
    for (FreeBuried(); !_objects.empty(); FreeBuried()) {
        const auto objects = FindAll(ObjectType::Of<Object>());
        std::for_each(objects.rbegin(), objects.rend(), DestroyImmediate);
    }
}

std::vector<Ref<Object>> ObjectStore::FindAll(ObjectType type) const {
    std::vector<Ref<Object>> found;
    for (const auto& object : _objects) {
        if (type.matches(*object)) found.push_back(object.get());
    }
    // Burying swaps entries, so the list is not in order of age; the rising instance IDs restore
    // it.
    std::ranges::sort(found, {}, [](const Ref<Object>& object) { return object->GetInstanceID(); });
    return found;
}

// Each pointer is taken out of the list before its destructor runs, since that may bury more and
// make the vector reallocate.
void ObjectStore::FreeBuried() {
    // By index: a destructor may bury more.
    for (size_t i = 0; i < _buried.size(); ++i) std::exchange(_buried[i], nullptr).reset();
    _buried.clear();
}

}  // namespace Morvex
