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
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/video/MediaBudget.h"
#include "engine/video/MediaWire.h"
#include "engine/video/Sanitized.h"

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

/// The program that readers run, when it is not the one beside the host.
struct Program {
    std::mutex mutex;
    std::string path;
};
Program& program() {
    static Program shared;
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
    /// Of what a reader writes to its standard error, which is logged when it has ended.
    static constexpr int kLoggedLines = 64;

    ~Child() {
        End();
        if (socket >= 0) ::close(socket);
        if (errors >= 0) ::close(errors);
    }

    /// Ends the process at once, from any thread; it is reaped by the thread that reads. What it took of the budget
    /// is free as soon as it is killed. It leads a process group of its own, which goes with it, and so does any
    /// process that it started there; until it is reaped its number, and so its group's, cannot be taken by another.
    /// The process itself is killed apart, should it have left the group.
    void Kill() {
        const std::lock_guard lock(mutex);
        if (pid > 0 && !reaped) {
            ::kill(pid, SIGKILL);
            ::kill(-pid, SIGKILL);
        }
        killed = true;
        budget.clear();
    }

    /// Keeps a share of the budget for the reader, unless it has been killed meanwhile, which gives it back at once.
    void Hold(MediaBudget::Share share, int64_t bytes) {
        const std::lock_guard lock(mutex);
        if (killed) return;
        budget.push_back(std::move(share));
        drawn += bytes;
    }

    /// Kills and reaps it, and gives how it ended.
    int End() {
        Kill();
        const std::lock_guard lock(mutex);
        if (pid > 0 && !reaped) {
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) continue;
            reaped = true;
            {
                const std::lock_guard counting(peaks().mutex);
                peaks().running.erase(pid);
            }
            LogErrors();
        }
        return status;
    }

    /// What the reader wrote to its standard error, as much as its pipe held: a line at a time, each as the host
    /// takes a reader's text, so that a reader can write no line of the host's log.
    void LogErrors() const {
        if (errors < 0) return;
        std::string written(64 << 10, '\0');
        ssize_t got = 0;
        do {
            got = ::read(errors, written.data(), written.size());
        } while (got < 0 && errno == EINTR);
        written.resize(static_cast<size_t>(std::max<ssize_t>(got, 0)));
        int lines = 0;
        for (const std::string_view line : Strings::Split(written, '\n')) {
            if (line.empty()) continue;
            if (++lines > kLoggedLines) break;
            Log::Warning("The file's reader said: {}", MediaWire::OneLine(line));
        }
    }

    std::mutex mutex;
    std::vector<MediaBudget::Share> budget;
    int64_t drawn = 0;  // of the budget, for the reader
    bool killed = false;
    pid_t pid = 0;
    bool reaped = false;
    int status = 0;
    int socket = -1;
    int errors = -1;  // the pipe of the reader's standard error
    Mapping chunks;
    std::optional<std::stop_callback<std::function<void()>>> stopping;
};

MediaProcess::MediaProcess(const MediaSource& source, MediaTrack track, std::stop_token stop,
                           std::shared_ptr<MediaBudget::Room> room)
    : _child(std::make_unique<Child>()), _kind(track.kind), _stop(std::move(stop)), _room(std::move(room)) {
    _megabytes = _kind == MediaKind::Sound ? kSoundMegabytes : kFirstLookMegabytes;
    if (!_room) _room = MediaBudget::Room::Take(0);
    const int64_t share = ShareBytes(_kind);
    MediaBudget::Share first = _room->Draw(share);
    if (!first) throw MediaBudget::Refused(share);
    _child->Hold(std::move(first), share);
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        throw Error("No reader can be started: {}", std::strerror(errno));
    }
    _child->socket = pair[0];
    // Its standard error is not the host's, where it could write what the host did not say. Neither side waits on it:
    // a reader that writes more than the pipe holds loses the rest.
    int errors[2];
    if (::pipe2(errors, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(pair[1]);
        throw Error("No reader can be started: {}", std::strerror(errno));
    }
    _child->errors = errors[0];
    const std::string program = [] {
        const std::lock_guard lock(Morvex::program().mutex);
        return Morvex::program().path.empty() ? Application::ProgramPath(kProgram) : Morvex::program().path;
    }();
    const std::string megabytes = std::to_string(_megabytes);
    const std::string most = std::to_string(_kind == MediaKind::Sound ? kSoundMegabytes : kPictureMegabytes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 3);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
    // Nor are its standard input and output the host's, which it has no need of.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 4);
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(megabytes.c_str()),
                         const_cast<char*>(most.c_str()), nullptr};
    // In a process group of its own, which is ended with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    ::close(errors[1]);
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
    if (reader.broken() || !MediaWire::InfoFits(_info, track)) {
        Fail("The file's reader told of a file that it cannot read");
    }

    // Now that the pictures' size is known, the reader is counted for them, and gets room for them.
    if (_kind == MediaKind::Pictures) {
        const int64_t more = ShareBytes(_kind, _info.width, _info.height) - share;
        MediaBudget::Share pictures = _room->Draw(more);
        if (!pictures) Refuse(more);
        _child->Hold(std::move(pictures), more);
    }
    CountHeld();
    if (const int wanted = PictureMegabytes(_info.width, _info.height);
        _kind == MediaKind::Pictures && wanted > _megabytes) {
        MediaWire::Writer limit(MediaWire::Kind::Limit);
        limit.Put(wanted);
        // Its answer is waited for from now, not from the start of the first look.
        _asked = std::chrono::steady_clock::now();
        if (!MediaWire::Send(_child->socket, limit.bytes())) Fail();
        Answer();
        _megabytes = wanted;
    }
}

int64_t MediaProcess::ShareBytes(MediaKind kind, int width, int height) {
    if (kind == MediaKind::Sound) return int64_t{kSoundShareMegabytes} << 20;
    // The reader keeps what its first look took.
    const int64_t pictures = int64_t{kPictureShare} * std::max(width, 0) * std::max(height, 0) * 4;
    return std::max((int64_t{kStartMegabytes} << 20) + pictures, int64_t{kFirstLookShareMegabytes} << 20);
}

void MediaProcess::CountHeld() {
#if !defined(MORVEX_SANITIZED)
    // The reader's own memory, and what it shares with the host, which is its too. The pages of the libraries are
    // the same for every reader.
    const std::string statm = [&] {
        try {
            return File::ReadAllText(fmt::format("/proc/{}/statm", _child->pid));
        } catch (const std::exception&) {
            return std::string();
        }
    }();
    const std::vector<std::string_view> pages = Strings::Split(statm, ' ');
    if (pages.size() < 3) return;
    const int64_t own =
        (std::stoll(std::string(pages[1])) - std::stoll(std::string(pages[2]))) * ::sysconf(_SC_PAGESIZE);
    const int64_t held = own + static_cast<int64_t>(_child->chunks.size);
    int64_t drawn;
    {
        const std::lock_guard lock(_child->mutex);
        drawn = _child->drawn;
    }
    if (held <= drawn) return;
    // In steps, so that a reader that grows by a little at a time does not draw at every chunk.
    constexpr int64_t kStep = 4 << 20;
    const int64_t more = (held - drawn + kStep - 1) / kStep * kStep;
    MediaBudget::Share share = _room->Draw(more);
    if (!share) Refuse(drawn + more);
    _child->Hold(std::move(share), more);
#endif
}

int MediaProcess::PictureMegabytes(int width, int height) {
    const int64_t room = int64_t{kPictureRoom} * std::max(width, 0) * std::max(height, 0) * 4 >> 20;
    return static_cast<int>(std::clamp<int64_t>(kSoundMegabytes + room, kFirstLookMegabytes, kPictureMegabytes));
}

MediaProcess::~MediaProcess() = default;

std::vector<uint8_t> MediaProcess::Answer(std::optional<double> seconds) {
    using Clock = std::chrono::steady_clock;
    // The first look has a time of its own; after it, the time that the reader keeps the host waiting adds up until
    // it gives something.
    const Clock::time_point start = Clock::now();
    const double allowed =
        seconds.value_or(kQuietSeconds - _quiet - std::chrono::duration<double>(start - _asked).count());
    const Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(allowed, 0.0)));
    for (;;) {
        pollfd waiting{_child->socket, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready = ::poll(&waiting, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            Fail(seconds ? "The file took too long to read"
                         : fmt::format("The file gave nothing to play for {} s", kQuietSeconds));
        }
        break;
    }
    int fd = -1;
    std::optional<std::vector<uint8_t>> answer;
    try {
        answer = MediaWire::Receive(_child->socket, fd);
    } catch (const Error& error) {
        Fail(error.what());
    }
    if (fd >= 0) _child->chunks = Mapping(fd);
    if (!answer || answer->empty()) Fail();
    MediaWire::Reader reader(*answer);
    if (reader.Get<MediaWire::Kind>() == MediaWire::Kind::Failed) Fail(MediaWire::OneLine(reader.Text()));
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

void MediaProcess::Refuse(int64_t bytes) {
    _child->End();
    throw MediaBudget::Refused(bytes);
}

std::optional<MediaChunk> MediaProcess::Read() {
    if (_stop.stop_requested()) return std::nullopt;
    _asked = std::chrono::steady_clock::now();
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
    if (reader.Get<MediaWire::Kind>() == MediaWire::Kind::End) {
        _quiet = 0;
        return std::nullopt;
    }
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
    CountHeld();
    if (isPicture) {
        chunk.picture = Picture(width, height);
        std::memcpy(chunk.picture.pixels.data(), shared.data, bytes);
    } else if (bytes > 0) {
        chunk.samples.resize(samples);
        std::memcpy(chunk.samples.data(), shared.data, bytes);
    }
    // A stretch of no sound is not something given, and needs no memory shared.
    _quiet = bytes > 0 ? 0 : _quiet + std::chrono::duration<double>(std::chrono::steady_clock::now() - _asked).count();
    return chunk;
}

void MediaProcess::Seek(double seconds, int64_t frame) {
    if (_stop.stop_requested()) return;
    MediaWire::Writer seek(MediaWire::Kind::Seek);
    seek.Put(seconds).Put(frame);
    _asked = std::chrono::steady_clock::now();
    if (!MediaWire::Send(_child->socket, seek.bytes())) Fail();
    Answer();
    _quiet = 0;
}

}  // namespace Morvex

namespace Morvex {

std::vector<int> MediaProcess::Running() {
    const std::lock_guard lock(peaks().mutex);
    std::vector<int> pids;
    for (const auto& [pid, running] : peaks().running) pids.push_back(pid);
    return pids;
}

void MediaProcess::UseProgram(std::string path) {
    const std::lock_guard lock(program().mutex);
    program().path = std::move(path);
}

}  // namespace Morvex
