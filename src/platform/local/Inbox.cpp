#include "platform/local/Inbox.h"

#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace Tavlo {

using namespace Morvex;

Inbox::Inbox(std::string extension)
    : _folder(Path::Combine(Application::persistentDataPath(), "inbox")), _extension(std::move(extension)) {}

std::vector<std::string> Inbox::Take(size_t most) {
    constexpr float kInterval = 0.25f;
    if (Time::unscaledTime() < _nextLook) return {};
    _nextLook = Time::unscaledTime() + kInterval;
    if (!Directory::Exists(_folder)) return {};

    std::vector<std::string> texts;
    try {
        for (const std::string& name : Directory::ListFiles(_folder, false)) {
            if (!name.ends_with(_extension) || texts.size() == most) continue;
            const std::string text = File::ReadAllText(Path::Combine(_folder, name));
            File::Delete(Path::Combine(_folder, name));
            texts.emplace_back(Strings::Trim(text, "\r\n"));
        }
    } catch (const Error& error) {
        if (!std::exchange(_failed, true)) Log::Error("The inbox cannot be emptied: {}", error.what());
    }
    return texts;
}

}  // namespace Tavlo
