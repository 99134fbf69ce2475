#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Error.h"
#include "engine/base/Geometry.h"
#include "engine/base/Json.h"
#include "engine/scene/Object.h"

namespace Morvex {

/// Gives the object that a stored reference names, or throws. It is not asked about null.
using ReferenceReader = Callback<Ref<Object>(const Json& reference, ObjectType wanted)>;
using ReferenceWriter = Callback<Json(const Object& object)>;
/// Gives the counterpart of an object inside a copied hierarchy, and any other object itself.
using Counterparts = Callback<Ref<Object>(const Ref<Object>& original)>;

/// How values of one type are read, written and copied. Specialise it to give a type a stored form of its own.
template <class T>
struct Stored;

/// The stored fields of one class, with the class's type erased.
class FieldList {
public:
    /// Fields that the record leaves out keep their values. An unknown or unfit one throws an Error that names it.
    void Read(void* owner, const Json& record, const ReferenceReader& references) const;
    Json Write(const void* owner, const ReferenceWriter& references) const;
    void Copy(void* to, const void* from, const Counterparts& counterparts) const;

protected:
    struct Codec {
        void (*read)(void* value, const Json& json, const ReferenceReader&);
        Json (*write)(const void* value, const ReferenceWriter&);
        void (*copy)(void* to, const void* from, const Counterparts&);
    };
    using Locate = Callback<void*(void* owner)>;

    template <class V>
    static constexpr Codec kCodec = {[](void* value, const Json& json, const ReferenceReader& references) {
                                         Stored<V>::Read(*static_cast<V*>(value), json, references);
                                     },
                                     [](const void* value, const ReferenceWriter& references) {
                                         return Stored<V>::Write(*static_cast<const V*>(value), references);
                                     },
                                     [](void* to, const void* from, const Counterparts& counterparts) {
                                         Stored<V>::Copy(*static_cast<V*>(to), *static_cast<const V*>(from),
                                                         counterparts);
                                     }};

    void AddField(std::string name, Locate locate, const Codec& codec);
    void AddFieldsOf(const FieldList& base, void* (*toBase)(void* owner));

private:
    struct Field {
        std::string name;
        Locate locate;
        const Codec* codec;
    };

    std::vector<Field> _fields;
};

template <class T>
const FieldList& FieldsOf();

/// What a class fills in to say which of its fields are authored. Loading, saving and copying all work from it.
///
///     void Door::Describe(Fields<Door>& fields) {  // static; in the .cpp, to keep this header out of others
///         fields.Inherit<Hinge>();                 // when the base has stored fields
///         fields.Add("_angle", &Door::_angle);
///     }
///
/// A field may be a number, flag, enumeration, text, vector, colour, rectangle or Ref; a struct with a Describe of its
/// own; or a vector, array, optional, shared_ptr or text-keyed map of those.
template <class T>
class Fields : public FieldList {
public:
    template <class V, class Owner>
    void Add(std::string name, V Owner::* member) {
        AddField(
            std::move(name), [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); }, kCodec<V>);
    }

    template <class Base>
    void Inherit() {
        AddFieldsOf(FieldsOf<Base>(), [](void* owner) -> void* { return static_cast<Base*>(static_cast<T*>(owner)); });
    }
};

namespace Detail {

/// A class without a Describe of its own has the fields of the base that it inherits one from.
template <class T, class Described>
Fields<T> CollectFields(void (*describe)(Fields<Described>&)) {
    Fields<T> fields;
    if constexpr (std::is_same_v<T, Described>) {
        describe(fields);
    } else {
        fields.template Inherit<Described>();
    }
    return fields;
}

/// Runs `read`, putting `place` in front of the message of its failure.
void ReadAt(std::string_view place, const Callback<void()>& read);
Ref<Object> ReadReference(const Json& json, ObjectType wanted, const ReferenceReader& references);

}  // namespace Detail

template <class T>
const FieldList& FieldsOf() {
    static const Fields<T> fields = Detail::CollectFields<T>(&T::Describe);
    return fields;
}

/// Reads a record, or any other storable value.
template <class T>
void FromJson(T& value, const Json& json, const ReferenceReader& references = {}) {
    Stored<T>::Read(value, json, references);
}

template <class T>
Json ToJson(const T& value, const ReferenceWriter& references = {}) {
    return Stored<T>::Write(value, references);
}

/// Structs and classes with a Describe.
template <class T>
struct Stored {
    static void Read(T& value, const Json& json, const ReferenceReader& references) {
        FieldsOf<T>().Read(&value, json, references);
    }
    static Json Write(const T& value, const ReferenceWriter& references) {
        return FieldsOf<T>().Write(&value, references);
    }
    static void Copy(T& to, const T& from, const Counterparts& counterparts) {
        FieldsOf<T>().Copy(&to, &from, counterparts);
    }
};

/// The base for types that hold no reference.
template <class T>
struct StoredValue {
    static void Copy(T& to, const T& from, const Counterparts&) { to = from; }
};

template <class T, class... Candidates>
concept OneOf = (std::is_same_v<T, Candidates> || ...);
template <class T>
concept BuiltInValue = OneOf<T, bool, float, double, std::string, Json, Vector2, Vector3, Vector4, Quaternion,
                             Matrix4x4, Color, Color32, Rect, RectOffset, Bounds>;

/// Vectors and rectangles are lists of numbers. A rotation is x, y, z, w or three Euler angles; a colour is three or
/// four channels or text such as "#ff8800"; bounds are the centre, then the size; a matrix runs column by column.
template <BuiltInValue T>
struct Stored<T> : StoredValue<T> {
    static void Read(T& value, const Json& json, const ReferenceReader&);
    static Json Write(const T& value, const ReferenceWriter&);
};

/// Enumerations are stored as their numbers.
template <class T>
    requires(std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>))
struct Stored<T> : StoredValue<T> {
    static void Read(T& value, const Json& json, const ReferenceReader&) {
        value = static_cast<T>(json.AsInt64());
        if (static_cast<int64_t>(value) != json.AsInt64()) throw Error("{} is out of range", json.AsInt64());
    }
    static Json Write(const T& value, const ReferenceWriter&) { return static_cast<int64_t>(value); }
};

template <class T>
struct Stored<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, const ReferenceReader& references) {
        value = Detail::ReadReference(json, ObjectType::Of<T>(), references).template As<T>();
    }
    static Json Write(const Ref<T>& value, const ReferenceWriter& references) {
        return value ? references(*value.object()) : Json();
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Counterparts& counterparts) {
        to = counterparts(from.object()).template As<T>();
    }
};

template <class List>
struct StoredList {
    using Item = typename List::value_type;

    static void Read(List& list, const Json& json, const ReferenceReader& references) {
        Reset(list, json.items().size());
        for (size_t i = 0; i < list.size(); ++i) {
            Item item{};
            Detail::ReadAt(std::to_string(i), [&] { Stored<Item>::Read(item, json.items()[i], references); });
            list[i] = std::move(item);
        }
    }
    static Json Write(const List& list, const ReferenceWriter& references) {
        Json json = Json::Array();
        for (const Item& item : list) json.Add(Stored<Item>::Write(item, references));
        return json;
    }
    static void Copy(List& to, const List& from, const Counterparts& counterparts) {
        Reset(to, from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            Item item{};
            Stored<Item>::Copy(item, from[i], counterparts);
            to[i] = std::move(item);
        }
    }

private:
    static void Reset(List& list, size_t size) {
        if constexpr (requires { list.resize(size); }) list.resize(size);
        if (list.size() != size) throw Error("expected {} items, found {}", list.size(), size);
    }
};

template <class T>
struct Stored<std::vector<T>> : StoredList<std::vector<T>> {};
template <class T, size_t kSize>
struct Stored<std::array<T, kSize>> : StoredList<std::array<T, kSize>> {};

template <class T, class Less>
struct Stored<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const Json& json, const ReferenceReader& references) {
        map.clear();
        for (const auto& [key, value] : json.members()) {
            Detail::ReadAt(key, [&] { Stored<T>::Read(map[key], value, references); });
        }
    }
    static Json Write(const Map& map, const ReferenceWriter& references) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) json.Set(key, Stored<T>::Write(value, references));
        return json;
    }
    static void Copy(Map& to, const Map& from, const Counterparts& counterparts) {
        to.clear();
        for (const auto& [key, value] : from) Stored<T>::Copy(to[key], value, counterparts);
    }
};

/// A value that may be null. A copy gets a value of its own, also behind a shared_ptr.
template <class Holder, class T>
struct StoredNullable {
    static void Read(Holder& holder, const Json& json, const ReferenceReader& references) {
        holder.reset();
        if (!json.IsNull()) Stored<T>::Read(Fill(holder), json, references);
    }
    static Json Write(const Holder& holder, const ReferenceWriter& references) {
        return holder ? Stored<T>::Write(*holder, references) : Json();
    }
    static void Copy(Holder& to, const Holder& from, const Counterparts& counterparts) {
        to.reset();
        if (from) Stored<T>::Copy(Fill(to), *from, counterparts);
    }

private:
    static T& Fill(std::optional<T>& holder) { return holder.emplace(); }
    static T& Fill(std::shared_ptr<T>& holder) { return *(holder = std::make_shared<T>()); }
};

template <class T>
struct Stored<std::optional<T>> : StoredNullable<std::optional<T>, T> {};
template <class T>
struct Stored<std::shared_ptr<T>> : StoredNullable<std::shared_ptr<T>, T> {};

}  // namespace Morvex
