#include "engine/device/UrlOpener.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include <cctype>

#include "engine/base/EngineOptions.h"

namespace Morvex::Application {

void OpenURL(const std::string& url) {
    // The address becomes an argument of the desktop's opener, which must not take it for an option or a file.
    if (url.find(':') == std::string::npos || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return Log::Error("\"{}\" is no address that can be opened", url);
    }
    Log::Info("Opening {}", url);
    if (!options().headless && SDL_OpenURL(url.c_str()) != 0) Log::Error("Could not open {}: {}", url, SDL_GetError());
}

}  // namespace Morvex::Application
