#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace Morvex {

/// An object that lives outside the scenes: a texture, a mesh, a material. Whoever made it destroys it.
class Asset : public Object {
public:
    /// How a stored record refers to this asset; empty for one made at run time.
    const std::string& address() const { return _address; }
    void SetAddress(std::string address) { _address = std::move(address); }

private:
    std::string _address;
};

/// Destroys the assets that no Ref leads to, and then those that only they referred to.
void UnloadUnusedAssets();

}  // namespace Morvex
