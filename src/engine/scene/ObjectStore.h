#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace Morvex {

/// The service that owns every object. Most code only needs Create and Destroy.
class ObjectStore {
public:
    ~ObjectStore();

    void Adopt(std::unique_ptr<Object> object);
    void DestroyLater(const Ref<Object>& object, float delay);
    void DestroyNow(Object& object);
    void Bury(Object& object);
    /// True when its destruction has begun or has been asked for.
    bool IsDoomed(const Object& object) const;

    /// Destroys what is due and frees the destroyed. No hook or script may be running.
    void EndFrame();
    /// Destroys whatever is left, newest first.
    void DestroyAll();

    size_t count() const { return _objects.size(); }
    /// The living objects of a type, oldest first, inactive ones and templates included. Walks all objects.
    std::vector<Ref<Object>> FindAll(ObjectType type) const;
    /// False when nothing holds a Ref to the object: no field, no script value.
    static bool IsReferenced(const Object& object) { return object._slot->handles > 1; }

private:
    struct Doomed {
        Ref<Object> object;
        float time;
    };

    void FreeBuried();

    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<std::unique_ptr<Object>> _buried;
    std::vector<Doomed> _doomed;
};

}  // namespace Morvex
