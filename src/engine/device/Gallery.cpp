/*
 * Keeps the gallery as plain files in one folder, from which the newest is picked and to which
 * files are written or copied. Both ways of saving go through Store, which finds a free name, runs
 * the given writing step and reports the outcome. Results are queued with Answer and handed out
 * when the frame reaches its Devices phase, so a callback does not run inside the call that asked
 * for it.
 */
#include "engine/device/Gallery.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/device/UrlOpener.h"
#include "engine/scene/Frame.h"

namespace Morvex::Gallery {
namespace {

struct Answers {
    std::vector<Callback<void()>> waiting;
    Subscription frames = Frame::On(FramePhase::Devices).Subscribe([this] {
        // The list is emptied before the calls, so a callback may ask for something new: that
        // joins the fresh list, to be answered in a later frame, and does not disturb this loop.
        for (const auto& answer : std::exchange(waiting, {})) Guarded(answer);
    });
};

void Answer(const PathCallback& callback, const std::optional<std::string>& path) {
    // The callback and the path are copied, as the caller's own may be gone by the time of the
    // answer.
    Service<Answers>().waiting.push_back([callback, path] { callback(path); });
}

std::string Folder() {
    const std::string folder = Application::SettingPath("Gallery");
    return folder.empty() ? Path::Combine(Application::persistentDataPath(), "Gallery") : folder;
}

bool IsOfType(const std::string& name, MediaType type) {
    constexpr std::string_view kImages[] = {".png", ".jpg", ".jpeg"};
    constexpr std::string_view kVideos[] = {".mp4", ".m4v", ".mov", ".3gp", ".webm", ".mkv", ".avi"};
    // Lower case lets "IMG.JPG" match ".jpg".
    const std::string extension = Strings::ToLower(Path::GetExtension(name));
    return (type == MediaType::Image ? std::ranges::count(kImages, extension)
                                     : std::ranges::count(kVideos, extension)) > 0;
}

std::optional<std::string> Newest(MediaType type) {
    const std::string folder = Folder();
    if (!Directory::Exists(folder)) return std::nullopt;
    std::optional<std::string> newest;
    auto newestTime = std::filesystem::file_time_type::min();
    for (const std::string& name : Directory::ListFiles(folder)) {
        if (!IsOfType(name, type)) continue;
        std::string path = Path::Combine(folder, name);
        std::error_code gone;
        const auto time = std::filesystem::last_write_time(path, gone);
        // A file that vanished after the listing is skipped. Of two equally new files the one
        // listed later wins.
        if (gone || time < newestTime) continue;
        newest = std::move(path);
        newestTime = time;
    }
    return newest;
}

std::string FreePath(const std::string& album, const std::string& fileName) {
    // Names that would lead out of the gallery are refused. An empty album means the gallery's own
    // folder.
    if (!Path::StaysInside(fileName) || (!album.empty() && !Path::StaysInside(album))) {
        throw Error("that is no place in the gallery");
    }
    const std::string wanted = Path::Combine(Path::Combine(Folder(), album), fileName);
    const std::string extension = Path::GetExtension(wanted);
    std::string path = wanted;
    for (int copy = 1; File::Exists(path); ++copy) {
        // Each try starts from the wanted name, so a taken "Cat.png" leads to "Cat (1).png" and
        // then "Cat (2).png", not to a chain of numbers.
        path = fmt::format("{} ({}){}", wanted.substr(0, wanted.size() - extension.size()), copy, extension);
    }
    return path;
}

// The writing step runs before this returns, so it may hold references to the caller's arguments.
// An Error is logged and answered with no path, while other exceptions pass on to the caller.
void Store(const std::string& album, const std::string& fileName, const PathCallback& callback,
           const Callback<void(const std::string&)>& write) {
    try {
        const std::string path = FreePath(album, fileName);
        write(path);
        Answer(callback, path);
    } catch (const Error& error) {
        Log::Error("\"{}\" cannot be saved in the album \"{}\": {}", fileName, album, error.what());
        Answer(callback, std::nullopt);
    }
}

}  // namespace

Access RequestAccess() {
    const std::string folder = Folder();
    // A folder that does not exist yet counts as granted, and Pick then answers that there is
    // nothing. The reason has to be read right after the failed check, before another call changes
    // errno.
    const bool isMissing = access(folder.c_str(), F_OK) != 0 && errno == ENOENT;
    // Listing needs the right to read, and reaching the files inside needs the right to enter.
    const bool canList = Directory::Exists(folder) && access(folder.c_str(), R_OK | X_OK) == 0;
    return isMissing || canList ? Access::Granted : Access::Denied;
}

void OpenSettings() { Application::OpenURL("file://" + Folder()); }

Access Pick(MediaType type, PathCallback callback) {
    const Access access = RequestAccess();
    if (access == Access::Granted) Answer(callback, Newest(type));
    return access;
}

void Save(ByteSpan content, const std::string& album, const std::string& fileName, PathCallback callback) {
    Store(album, fileName, callback, [&](const std::string& path) { File::WriteAllBytes(path, content); });
}

void SaveCopy(const std::string& sourcePath, const std::string& album, const std::string& fileName,
              PathCallback callback) {
    Store(album, fileName, callback, [&](const std::string& path) { File::Copy(sourcePath, path); });
}

}  // namespace Morvex::Gallery
