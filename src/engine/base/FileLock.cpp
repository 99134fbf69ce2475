/*
 * Holds an exclusive flock through a descriptor that stays open as long as the object, so
 * destruction lets go of this holder's share. Take polls TryTake, which never blocks.
 */
#include "engine/base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/base/Error.h"

namespace Morvex {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);

}  // namespace

FileLock::FileLock(const std::string& path) : _file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (_file < 0) throw Error("{} cannot be opened: {}", path, std::strerror(errno));
}

FileLock::~FileLock() { close(_file); }

bool FileLock::TryTake() {
    while (flock(_file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return false;
        if (errno != EINTR) throw Error("A file cannot be locked: {}", std::strerror(errno));
    }
    return true;
}

bool FileLock::Take(const std::stop_token& stop) {
    while (!TryTake()) {
        // Checked only after a failed try, so a free lock is taken even if a stop was requested.
        if (stop.stop_requested()) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

}  // namespace Morvex
