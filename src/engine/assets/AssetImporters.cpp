/*
 * Looks up importers by file suffix and code-made assets by name, with an empty result where
 * nothing is registered.
 */
#include "engine/assets/AssetImporters.h"

#include "engine/base/Strings.h"

namespace Morvex {

AssetImporters::Match AssetImporters::Find(std::string_view fileName) const {
    const std::string name = Strings::ToLower(fileName);
    // Going from the first dot rightwards tries longer suffixes first: "hero.clip.json" asks for
    // ".clip.json" before ".json".
    for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
        const auto found = _importers.find(std::string_view(name).substr(dot));
        if (found != _importers.end()) return {found->second.importer, found->first.size(), found->second.fromDisk};
    }
    return {};
}

Ref<Object> AssetImporters::FindBuiltIn(const std::string& name) const {
    const auto found = _builtIns.find(name);
    return found == _builtIns.end() ? nullptr : found->second();
}

}  // namespace Morvex
