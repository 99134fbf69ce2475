#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Texture2D;
}

namespace Tavlo {

/// Fetches one picture at a time, without a cache. The receiver owns the texture.
class Texture2DLoader final : public Morvex::Behaviour {
public:
    /// Both are none after a failure.
    using LoadCallback =
        Morvex::Callback<void(Morvex::Ref<Morvex::Texture2D> texture, const std::optional<Morvex::Bytes>& bytes)>;

    /// A load that is still running is abandoned and never calls back.
    void LoadUrlImage(const std::string& url, LoadCallback onLoadComplete);

private:
    Morvex::Routine StartLoad(std::string url, LoadCallback callback);
};

}  // namespace Tavlo
