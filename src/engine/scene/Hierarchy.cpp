#include "engine/scene/Hierarchy.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/scene/Asset.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace Morvex {

/// Makes a hierarchy in the dormant scene, and destroys it again unless it was finished.
class HierarchyBuilder {
public:
    ~HierarchyBuilder() { DestroyImmediate(_root); }

    GameObject& AddObject(std::string name, GameObject* parent) {
        return Place(GameObject::NewRootOf(*Scene::dormant(), std::move(name)), parent);
    }

    GameObject& AddCopy(const GameObject& original, GameObject* parent) { return Place(CopyDormant(original), parent); }

    static Component& AddComponent(GameObject& object, const ComponentType& type) {
        return object.Attach(type.create());
    }

    static void AddRequiredComponents(Component& component) {
        component.AddRequiredComponents(*component.gameObject());
    }

    Ref<GameObject> Finish() {
        for (Component* component : _root->CollectComponents(true)) {
            try {
                component->OnFieldsSet();
            } catch (const Error& error) {
                throw Error("{}: {}: {}", component->name(), TypeName(typeid(*component)), error.what());
            }
        }
        return std::exchange(_root, nullptr);
    }

private:
    GameObject& Place(const Ref<GameObject>& object, GameObject* parent) {
        if (parent) {
            object->transform()->SetParent(parent->transform(), false);
        } else {
            _root = object;
        }
        return *object;
    }

    Ref<GameObject> _root;
};

namespace {

const ComponentTypes& types() { return Service<ComponentTypes>(); }

/// The address that a class's field list counts from.
void* Whole(Component& component) { return dynamic_cast<void*>(&component); }

class Copier {
public:
    Ref<GameObject> Copy(const GameObject& original) {
        CopyShape(original, nullptr);
        const Counterparts counterparts = [this](const Ref<Object>& object) {
            const auto counterpart = _counterparts.find(object.get());
            return counterpart == _counterparts.end() ? object : Ref<Object>(counterpart->second);
        };
        for (const auto& [type, from, to] : _components) type->fields().Copy(Whole(*to), Whole(*from), counterparts);
        return _builder.Finish();
    }

private:
    struct Pair {
        const ComponentType* type;
        Component* from;
        Component* to;
    };

    void CopyShape(const GameObject& original, GameObject* parent) {
        GameObject& copy = _builder.AddObject(original.name(), parent);
        copy.SetActive(original.activeSelf());
        copy.SetLayer(original.layer());
        copy.SetTag(original.tag());
        _counterparts[&original] = &copy;

        for (Component* from : original.components()) {
            const ComponentType& type = types().Of(*from);
            Component& to = _builder.AddComponent(copy, type);
            if (auto* behaviour = dynamic_cast<Behaviour*>(from)) {
                static_cast<Behaviour&>(to).SetEnabled(behaviour->enabled());
            }
            _counterparts[from] = &to;
            _components.push_back({&type, from, &to});
        }
        for (const Ref<Transform>& child : original.transform()->children()) CopyShape(*child->gameObject(), &copy);
    }

    HierarchyBuilder _builder;
    std::unordered_map<const Object*, Object*> _counterparts;
    std::vector<Pair> _components;
};

class Loader {
public:
    explicit Loader(ReferenceReader findAsset) : _findAsset(std::move(findAsset)) {}

    Ref<GameObject> Load(const Json& node) {
        LoadShape(node, nullptr, "");
        for (const Entry& entry : _entries) _builder.AddRequiredComponents(*entry.component);

        const ReferenceReader references = [this](const Json& reference, ObjectType wanted) {
            const bool inside = reference.IsString() && reference.AsString().starts_with('#');
            return inside ? FindInside(reference.AsString().substr(1), wanted) : _findAsset(reference, wanted);
        };
        for (const Entry& entry : _entries) {
            Detail::ReadAt(entry.place, [&] { ReadFields(*entry.component, *entry.record, references); });
        }
        return _builder.Finish();
    }

private:
    struct Entry {
        Ref<Component> component;
        const Json* record;
        std::string key;
        std::string place;  // for messages
    };

    void LoadShape(const Json& node, GameObject* parent, std::string path) {
        const std::string name = node["name"].IsString() ? node["name"].AsString() : "";
        path += name;
        GameObject& object = ObjectFor(node, name, parent, path);
        _byName.try_emplace(name, &object);

        Detail::ReadAt(path, [&] {
            if (!node.IsObject()) throw Error("expected an object");
            for (const auto& [key, value] : node.members()) {
                Detail::ReadAt(key, [&] { LoadProperty(object, key, value, path); });
            }
        });
        for (const Json& child : node["children"].items()) LoadShape(child, &object, path + "/");
    }

    /// A new object, a copy of the node's template, or the child of such a copy that the node goes on to change.
    GameObject& ObjectFor(const Json& node, const std::string& name, GameObject* parent, const std::string& path) {
        if (!node.Contains("template")) {
            const Ref<Transform> child = _copied.contains(parent) ? parent->transform()->Find(name) : nullptr;
            const bool changesCopy = child && !name.empty() && _copied.contains(child->gameObject().get());
            return changesCopy ? *child->gameObject() : _builder.AddObject(name, parent);
        }
        Ref<GameObject> original;
        Detail::ReadAt(path + ": template", [&] { FromJson(original, node["template"], _findAsset); });
        GameObject& copy = _builder.AddCopy(*original, parent);
        for (const Ref<Transform>& transform : copy.GetComponentsInChildren<Transform>(true)) {
            _copied.insert(transform->gameObject().get());
            _copiedByName.try_emplace(transform->name(), transform->gameObject().get());
        }
        return copy;
    }

    /// On the copy of a template, a key names the component that is there already, if there is one.
    Component& ComponentFor(GameObject& object, const std::string& key) {
        const size_t mark = key.find('#');
        const ComponentType& type = types().Named(key.substr(0, mark));
        if (_copied.contains(&object)) {
            int place = mark == std::string::npos ? 1 : Strings::ParseInt(key.substr(mark + 1)).value_or(0);
            for (Component* component : object.components()) {
                if (&types().Of(*component) == &type && --place == 0) return *component;
            }
        }
        return _builder.AddComponent(object, type);
    }

    void LoadProperty(GameObject& object, std::string_view key, const Json& value, const std::string& path) {
        if (key == "name") {
            object.SetName(value.AsString());
        } else if (key == "id") {
            if (!_byId.try_emplace(value.AsString(), &object).second) throw Error("is used twice");
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "layer") {
            object.SetLayer(value.IsString() ? Layers::NameToLayer(value.AsString()) : value.AsInt());
        } else if (key == "tag") {
            object.SetTag(value.AsString());
        } else if (key == "components") {
            for (const auto& [name, record] : value.members()) {
                _entries.push_back({&ComponentFor(object, name), &record, name, path + ": " + name});
            }
        } else if (key == "children") {
            value.items();  // read after the object's own properties; here it only has to be a list
        } else if (key != "template") {
            throw Error("unknown field");
        }
    }

    static void ReadFields(Component& component, Json record, const ReferenceReader& references) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component); behaviour && record.Contains("enabled")) {
            behaviour->SetEnabled(record["enabled"].AsBool());
            record.Remove("enabled");
        }
        types().Of(component).fields().Read(Whole(component), record, references);
    }

    /// "Title" is the object with that id or name, or its first fitting component; "Title:Outline#2" picks one by key.
    Ref<Object> FindInside(const std::string& reference, ObjectType wanted) const {
        const size_t colon = reference.find(':');
        const std::string name = reference.substr(0, colon);
        const auto& objects = _byId.contains(name) ? _byId : _byName.contains(name) ? _byName : _copiedByName;
        if (!objects.contains(name)) throw Error("no object is called \"{}\"", name);
        GameObject* object = objects.at(name);

        if (colon == std::string::npos) {
            return wanted.matches(*object) ? static_cast<Object*>(object) : object->FindComponent(wanted);
        }
        for (const Entry& entry : _entries) {
            if (entry.component->gameObject() == object && entry.key == reference.substr(colon + 1))
                return entry.component;
        }
        return nullptr;
    }

    ReferenceReader _findAsset;
    HierarchyBuilder _builder;
    std::vector<Entry> _entries;
    std::unordered_map<std::string, GameObject*> _byId, _byName, _copiedByName;
    std::unordered_set<const GameObject*> _copied;
};

class Saver {
public:
    Json Save(const GameObject& root) {
        Number(root);
        return Write(root);
    }

private:
    void Number(const GameObject& object) {
        const std::string id = std::to_string(++_count);
        _names[&object] = id;
        std::map<std::string, int> seen;
        for (const Component* component : object.components()) {
            const std::string& type = types().Of(*component).name;
            const int place = ++seen[type];
            _names[component] = place == 1 ? fmt::format("{}:{}", id, type) : fmt::format("{}:{}#{}", id, type, place);
        }
        for (const Ref<Transform>& child : object.transform()->children()) Number(*child->gameObject());
    }

    Json Write(const GameObject& object) const {
        const ReferenceWriter references = [this](const Object& target) -> Json {
            if (const auto name = _names.find(&target); name != _names.end()) return "#" + name->second;
            const auto* asset = dynamic_cast<const Asset*>(&target);
            return asset && !asset->address().empty() ? asset->address() : Json();
        };

        Json components, children = Json::Array();
        for (Component* component : object.components()) {
            Json record = types().Of(*component).fields().Write(Whole(*component), references);
            const auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (behaviour && !behaviour->enabled()) record.Set("enabled", false);
            const std::string& name = _names.at(component);
            components.Set(name.substr(name.find(':') + 1), std::move(record));
        }
        for (const Ref<Transform>& child : object.transform()->children()) children.Add(Write(*child->gameObject()));

        Json node = Json::Object({{"name", object.name()},
                                  {"id", _names.at(&object)},
                                  {"active", object.activeSelf()},
                                  {"layer", object.layer()},
                                  {"tag", object.tag()}});
        node.Set("components", std::move(components));
        node.Set("children", std::move(children));
        return node;
    }

    std::unordered_map<const Object*, std::string> _names;
    int _count = 0;
};

}  // namespace

Ref<GameObject> Instantiate(const GameObject& original, const Ref<Transform>& parent) {
    const Ref<GameObject> copy = CopyDormant(original);
    parent ? copy->transform()->SetParent(parent, false) : copy->MoveToScene(*Scene::active());
    return copy;
}

Ref<GameObject> CopyDormant(const GameObject& original) { return Copier().Copy(original); }
Ref<GameObject> LoadHierarchy(const Json& node, const ReferenceReader& findAsset) {
    return Loader(findAsset).Load(node);
}
Json SaveHierarchy(const GameObject& root) { return Saver().Save(root); }

}  // namespace Morvex
