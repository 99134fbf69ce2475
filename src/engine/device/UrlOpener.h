#pragma once

#include <string>

namespace Morvex::Application {

/// Hands the address to the user's browser, and logs it. A headless run only logs it.
void OpenURL(const std::string& url);

}  // namespace Morvex::Application
