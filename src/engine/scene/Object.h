#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Morvex {

class Object;

/// What every Ref to one object points at. It lasts as long as the last of them.
struct ObjectSlot {
    Object* object;  // null once the object is destroyed
    uint32_t handles;
};

/// "GameObject" for Morvex::GameObject.
std::string TypeName(const std::type_info& type);

/// The base of all that the engine owns: scene objects, their components, and assets.
///
/// An object lives until it is destroyed or the engine ends. Its memory is freed only at the end of a frame, so a
/// pointer or reference (`this` included) stays safe to use within the frame, whatever a callback did meanwhile.
/// Anything that is kept longer is a Ref.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    /// Never 0 and never used again.
    int GetInstanceID() const { return _instanceId; }

    bool IsAlive() const { return _slot->object == this; }
    /// True from the moment its destruction begins.
    bool IsBeingDestroyed() const { return _beingDestroyed; }

protected:
    Object();

    /// The last call an object gets while Refs to it still work.
    virtual void OnDestroy() {}
    /// Carries out the destruction, which ends in Bury.
    virtual void Dismantle();
    /// Makes every Ref read as none; the memory goes at the end of the frame.
    void Bury();
    void MarkBeingDestroyed() { _beingDestroyed = true; }
    /// Makes all Refs to `replaced` lead here, and buries it.
    void TakePlaceOf(Object& replaced);

private:
    friend class Handle;
    friend class ObjectStore;

    ObjectSlot* _slot;
    std::string _name;
    size_t _storeIndex = 0;
    int _instanceId;
    bool _beingDestroyed = false;
};

/// The part of Ref that does not depend on the object's type.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Object* object) : Handle(object ? object->_slot : nullptr) {}
    Handle(const Handle& other) : Handle(other._slot) {}
    Handle(Handle&& other) noexcept : _slot(std::exchange(other._slot, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(_slot, other._slot);
        return *this;
    }
    ~Handle() {
        if (_slot && --_slot->handles == 0) delete _slot;
    }

    Object* object() const { return _slot ? _slot->object : nullptr; }
    explicit operator bool() const { return object() != nullptr; }
    /// Stays the same when the object is destroyed, so Refs can be keys.
    const void* identity() const { return _slot; }

    friend bool operator==(const Handle& a, const Handle& b) { return a._slot == b._slot; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Handle& a, const Object* b) { return a.object() == b; }

protected:
    [[noreturn]] void ThrowNone(const std::type_info& type) const;

private:
    explicit Handle(ObjectSlot* slot) : _slot(slot) {
        if (_slot) ++_slot->handles;
    }

    ObjectSlot* _slot = nullptr;
};

/// A handle on an engine object, or on one through an interface it implements. It does not own the object: once that
/// is destroyed the Ref reads as none, and following a none throws. Main thread only, copying and dropping included.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Handle(AsObject(object)) {}
    template <class Derived>
        requires std::is_convertible_v<Derived*, T*>
    Ref(const Ref<Derived>& other) : Handle(other) {}

    T* get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object());
        } else {
            return dynamic_cast<T*>(object());
        }
    }
    T* operator->() const {
        if (!*this) ThrowNone(typeid(T));
        return get();
    }
    T& operator*() const { return *operator->(); }

    /// None unless the object is an Other.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(object());
    }

private:
    static const Object* AsObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object;
        } else {
            return dynamic_cast<const Object*>(object);
        }
    }
};

/// A class or interface chosen at run time, by a script or a stored record.
struct ObjectType {
    template <class T>
    static ObjectType Of() {
        return {&typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }

    const std::type_info* id = nullptr;
    bool (*matches)(const Object&) = nullptr;
};

/// Hands a new object to the engine.
void Adopt(std::unique_ptr<Object> object);

/// Makes a scene object or an asset. Components are made by GameObject::AddComponent.
template <class T, class... Args>
Ref<T> Create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Object>(object));
    return object;
}

/// At the end of the frame in which `delay` seconds have passed. A none is ignored, by both.
void Destroy(const Ref<Object>& object, float delay = 0);
void DestroyImmediate(const Ref<Object>& object);

}  // namespace Morvex

template <class T>
struct std::hash<Morvex::Ref<T>> {
    size_t operator()(const Morvex::Ref<T>& ref) const { return reinterpret_cast<size_t>(ref.identity()); }
};
