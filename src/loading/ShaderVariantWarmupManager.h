#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Compiles collections of shader variants ahead of their first use, and keeps them loaded for as long as it lives.
class ShaderVariantWarmupManager final : public Morvex::Behaviour {
public:
    void Warmup(const std::string& assetId);

private:
    void OnDestroy() override;

    Morvex::Routine CoWarmup(std::string assetId);

    std::vector<std::string> _variantAssetIds;
};

}  // namespace Tavlo
