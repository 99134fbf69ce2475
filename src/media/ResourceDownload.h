#pragma once

#include "core/ResourceFileDownloadManager.h"

namespace Tavlo {

/// Asks for a resource file that may still be missing. Null when there is nothing to wait for.
inline std::shared_ptr<const LoadTaskBase> RequestResourceFile(std::string_view name) {
    const auto manager = ResourceFileDownloadManager::Instance();
    return manager ? manager->DownloadFile(name) : nullptr;
}

}  // namespace Tavlo
