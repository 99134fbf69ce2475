#include "engine/video/MediaProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/video/MediaBudget.h"
#include "engine/video/MediaWire.h"

extern char** environ;

namespace Morvex {
namespace {

constexpr const char* kProgram = "tavlo-reader";

/// The readers that run, for those who measure what the media cost.
struct Peaks {
    std::mutex mutex;
    std::map<pid_t, bool> running;
};
Peaks& peaks() {
    static Peaks shared;
    return shared;
}

/// Shared memory that the host maps to read chunks from.
struct Mapping {
    Mapping() = default;
    explicit Mapping(int fd) {
        // Memory that the reader could still shrink would fault the host as it reads, so only sealed memory is mapped.
        struct stat about{};
        const int seals = ::fcntl(fd, F_GET_SEALS);
        if (seals >= 0 && (seals & F_SEAL_SHRINK) && ::fstat(fd, &about) == 0 && about.st_size > 0) {
            void* at = ::mmap(nullptr, static_cast<size_t>(about.st_size), PROT_READ, MAP_SHARED, fd, 0);
            if (at != MAP_FAILED) {
                data = static_cast<const uint8_t*>(at);
                size = static_cast<size_t>(about.st_size);
            }
        }
        ::close(fd);
    }
    ~Mapping() {
        if (data) ::munmap(const_cast<uint8_t*>(data), size);
    }
    Mapping(Mapping&& other) noexcept : data(std::exchange(other.data, nullptr)), size(std::exchange(other.size, 0)) {}
    Mapping& operator=(Mapping&& other) noexcept {
        std::swap(data, other.data);
        std::swap(size, other.size);
        return *this;
    }

    const uint8_t* data = nullptr;
    size_t size = 0;
};

/// A file in memory, copied where the reader can map it.
int SharedCopy(ByteSpan bytes) {
    const int fd = ::memfd_create("media-file", MFD_CLOEXEC);
    if (fd < 0) throw Error("The file cannot be handed to its reader: {}", std::strerror(errno));
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            ::close(fd);
            throw Error("The file cannot be handed to its reader: {}", std::strerror(errno));
        }
        done += static_cast<size_t>(written);
    }
    return fd;
}

}  // namespace

/// The reader's process and what the host holds of it.
struct MediaProcess::Child {
    ~Child() {
        End();
        if (socket >= 0) ::close(socket);
    }

    /// Ends the process at once, from any thread; it is reaped by the thread that reads. What it took of the budget
    /// is free as soon as it is killed.
    void Kill() {
        const std::lock_guard lock(mutex);
        if (pid > 0 && !reaped) ::kill(pid, SIGKILL);
        budget.reset();
        moreBudget.reset();
    }

    /// Kills and reaps it, and gives how it ended.
    int End() {
        Kill();
        const std::lock_guard lock(mutex);
        if (pid > 0 && !reaped) {
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) continue;
            reaped = true;
            const std::lock_guard counting(peaks().mutex);
            peaks().running.erase(pid);
        }
        return status;
    }

    std::mutex mutex;
    MediaBudget::Share budget, moreBudget;
    pid_t pid = 0;
    bool reaped = false;
    int status = 0;
    int socket = -1;
    Mapping chunks;
    std::optional<std::stop_callback<std::function<void()>>> stopping;
};

MediaProcess::MediaProcess(const MediaSource& source, MediaTrack track, std::stop_token stop)
    : _child(std::make_unique<Child>()), _kind(track.kind), _stop(std::move(stop)) {
    _megabytes = _kind == MediaKind::Sound ? kSoundMegabytes : kFirstLookMegabytes;
    _child->budget = MediaBudget::Take(int64_t{_megabytes + kStartMegabytes} << 20);
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        throw Error("No reader can be started: {}", std::strerror(errno));
    }
    _child->socket = pair[0];
    const std::string program = Application::ProgramPath(kProgram);
    const std::string megabytes = std::to_string(_megabytes);
    const std::string most = std::to_string(_kind == MediaKind::Sound ? kSoundMegabytes : kPictureMegabytes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 3);
    posix_spawn_file_actions_addclosefrom_np(&actions, 4);
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(megabytes.c_str()),
                         const_cast<char*>(most.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    if (spawned != 0) throw Error("The reader {} cannot be started: {}", program, std::strerror(spawned));
    {
        const std::lock_guard lock(_child->mutex);
        _child->pid = pid;
    }
    {
        const std::lock_guard counting(peaks().mutex);
        peaks().running[pid] = true;
    }
    _child->stopping.emplace(_stop, [child = _child.get()] { child->Kill(); });

    MediaWire::Writer open(MediaWire::Kind::Open);
    open.Put(track.kind).Put(track.frequency).Put(track.channels).Put(source.url).Put(source.caFile);
    const int file = source.url.empty() ? SharedCopy(source.bytes) : -1;
    const bool sent = MediaWire::Send(_child->socket, open.bytes(), file);
    if (file >= 0) ::close(file);
    if (!sent) Fail();

    const std::vector<uint8_t> answer = Answer(kFirstLookSeconds);
    MediaWire::Reader reader(answer);
    reader.Get<MediaWire::Kind>();
    _info = MediaWire::ReadInfo(reader);
    if (!MediaWire::InfoFits(_info, track)) Fail("The file's reader told of a file that it cannot read");

    // Now that the pictures' size is known, the reader gets room for them.
    if (const int wanted = PictureMegabytes(_info.width, _info.height);
        _kind == MediaKind::Pictures && wanted > _megabytes) {
        _child->moreBudget = MediaBudget::Take(int64_t{wanted - _megabytes} << 20);
        MediaWire::Writer limit(MediaWire::Kind::Limit);
        limit.Put(wanted);
        if (!MediaWire::Send(_child->socket, limit.bytes())) Fail();
        Answer();
        _megabytes = wanted;
    }
}

int MediaProcess::PictureMegabytes(int width, int height) {
    const int64_t room = int64_t{kPictureRoom} * std::max(width, 0) * std::max(height, 0) * 4 >> 20;
    return static_cast<int>(std::clamp<int64_t>(kSoundMegabytes + room, kFirstLookMegabytes, kPictureMegabytes));
}

MediaProcess::~MediaProcess() = default;

std::vector<uint8_t> MediaProcess::Answer(std::optional<double> seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds.value_or(0)));
    for (;;) {
        pollfd waiting{_child->socket, POLLIN, 0};
        int timeout = -1;
        if (seconds) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            timeout = static_cast<int>(std::max<int64_t>(left.count(), 0));
        }
        const int ready = ::poll(&waiting, 1, timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) Fail("The file took too long to read");
        break;
    }
    int fd = -1;
    std::optional<std::vector<uint8_t>> answer = MediaWire::Receive(_child->socket, fd);
    if (fd >= 0) _child->chunks = Mapping(fd);
    if (!answer || answer->empty()) Fail();
    MediaWire::Reader reader(*answer);
    if (reader.Get<MediaWire::Kind>() == MediaWire::Kind::Failed) Fail(reader.Text());
    return *std::move(answer);
}

void MediaProcess::Fail(std::string why) {
    const int status = _child->End();
    if (!why.empty()) throw Error("{}", why);
    if (_stop.stop_requested()) throw Error("The file's reader was stopped");
    if (WIFEXITED(status) && WEXITSTATUS(status) == MediaWire::kExitLimit) {
        throw Error("{}", MediaWire::LimitText(_megabytes));
    }
    if (WIFSIGNALED(status)) throw Error("The file's reader failed ({})", ::strsignal(WTERMSIG(status)));
    throw Error("The file's reader ended before it was done");
}

std::optional<MediaChunk> MediaProcess::Read() {
    if (_stop.stop_requested()) return std::nullopt;
    if (!MediaWire::Send(_child->socket, MediaWire::Writer(MediaWire::Kind::Read).bytes())) {
        if (_stop.stop_requested()) return std::nullopt;
        Fail();
    }
    std::vector<uint8_t> answer;
    try {
        answer = Answer();
    } catch (const Error&) {
        if (_stop.stop_requested()) return std::nullopt;
        throw;
    }
    MediaWire::Reader reader(answer);
    if (reader.Get<MediaWire::Kind>() == MediaWire::Kind::End) return std::nullopt;
    MediaChunk chunk{.time = reader.Get<double>()};
    const int width = reader.Get<int>(), height = reader.Get<int>();
    const uint64_t samples = reader.Get<uint64_t>();
    chunk.frame = std::max<int64_t>(reader.Get<int64_t>(), 0);
    const Mapping& shared = _child->chunks;
    // The reader is not trusted to keep within what it shares, nor within the pictures and sound of its file, by
    // which the host budgets what it queues.
    const bool isPicture = _kind == MediaKind::Pictures;
    const uint64_t bytes = isPicture ? uint64_t{4} * width * height : samples * sizeof(float);
    if (!MediaWire::ChunkFits(_info, _kind, width, height, samples) || bytes > shared.size) {
        Fail("The file's reader gave a chunk that it did not share");
    }
    if (isPicture) {
        chunk.picture = Picture(width, height);
        std::memcpy(chunk.picture.pixels.data(), shared.data, bytes);
    } else {
        chunk.samples.resize(samples);
        std::memcpy(chunk.samples.data(), shared.data, bytes);
    }
    return chunk;
}

void MediaProcess::Seek(double seconds, int64_t frame) {
    if (_stop.stop_requested()) return;
    MediaWire::Writer seek(MediaWire::Kind::Seek);
    seek.Put(seconds).Put(frame);
    if (!MediaWire::Send(_child->socket, seek.bytes())) Fail();
    Answer();
}

}  // namespace Morvex

namespace Morvex {

std::vector<int> MediaProcess::Running() {
    const std::lock_guard lock(peaks().mutex);
    std::vector<int> pids;
    for (const auto& [pid, running] : peaks().running) pids.push_back(pid);
    return pids;
}

}  // namespace Morvex
