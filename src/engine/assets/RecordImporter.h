#pragma once

#include "engine/assets/AssetImporters.h"
#include "engine/base/Service.h"
#include "engine/scene/Fields.h"

namespace Morvex {

/// The importer of an asset class that has a Describe, or a Stored of its own. A public OnFieldsSet runs after the
/// fields are read, and may throw.
template <class T>
ImportStep ImportRecord(ImportSource& source) {
    return [record = std::move(source.record)](ImportContext& context) -> Ref<Object> {
        const Ref<T> asset = context.Make<T>("");
        FromJson(*asset, record, context.references());
        if constexpr (requires { asset->OnFieldsSet(); }) asset->OnFieldsSet();
        return asset;
    };
}

}  // namespace Morvex
