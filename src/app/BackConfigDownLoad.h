#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/script/LuaValue.h"

namespace Tavlo {

/// Downloads configuration files for the scripts.
class BackConfigDownLoad final : public Morvex::Behaviour {
public:
    using CallBack =
        Morvex::Callback<void(const Morvex::LuaValue& caller, const std::string& fileType, const std::string& text)>;

    /// The one that the scripts have chosen to share, if any.
    struct Shared {
        Morvex::Ref<BackConfigDownLoad> instance;
    };

    /// For the file type "item" the callback gets the body. Any other type is a path in the runtime files folder: the
    /// body is saved there with the extension ".lua", and the callback gets the path as it was given, made absolute.
    /// A failure is logged and calls nothing back.
    void LoadConfigByUrl(const std::string& url, const std::string& fileType, Morvex::LuaValue caller,
                         CallBack callBack);

private:
    static Morvex::Routine LoadSingleConfig(std::string url, std::string fileType, Morvex::LuaValue caller,
                                            CallBack callBack);
};

}  // namespace Tavlo
