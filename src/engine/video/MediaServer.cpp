#include "engine/video/MediaServer.h"

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#include "engine/base/Error.h"
#include "engine/video/Ffmpeg.h"
#include "engine/video/MediaWire.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MORVEX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MORVEX_SANITIZED 1
#endif
#endif

namespace Morvex {
namespace {

using namespace MediaWire;

/// A field of /proc/self/statm, in bytes, read without allocating, so that it may be read in a signal handler.
int64_t StatmBytes(int field) {
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[256] = {};
    const ssize_t read = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (read <= 0) return 0;
    const char* at = text;
    for (int i = 0; i < field && at; ++i) {
        at = std::strchr(at, ' ');
        if (at) ++at;
    }
    int64_t pages = 0;
    for (; at && *at >= '0' && *at <= '9'; ++at) pages = pages * 10 + (*at - '0');
    return pages * ::sysconf(_SC_PAGESIZE);
}

[[maybe_unused]] constexpr int kAddressSpace = 0, kResident = 1;
// Within this of its limit, a reader that crashes has most likely crashed on memory it could not have.
[[maybe_unused]] constexpr int64_t kNearLimit = 16 << 20;
int64_t gAddressLimit = 0;

[[maybe_unused]] void OnCrash(int signal) {
    if (gAddressLimit > 0 && StatmBytes(kAddressSpace) + kNearLimit >= gAddressLimit) ::_exit(kExitLimit);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

/// Limits the process to `megabytes` more than it holds now. The system refuses what passes the limit; where a
/// sanitizer reserves address space for itself, the resident memory is watched instead.
void LimitMemory(int megabytes) {
    const int64_t more = int64_t{megabytes} << 20;
#if defined(MORVEX_SANITIZED)
    const int64_t most = StatmBytes(kResident) + more;
    std::thread([most] {
        for (;;) {
            if (StatmBytes(kResident) > most) ::_exit(kExitLimit);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }).detach();
#else
    // One arena: a thread of a library would otherwise reserve one of its own, out of the limit.
    ::mallopt(M_ARENA_MAX, 1);
    gAddressLimit = StatmBytes(kAddressSpace) + more;
    const rlimit limit{static_cast<rlim_t>(gAddressLimit), static_cast<rlim_t>(gAddressLimit)};
    ::setrlimit(RLIMIT_AS, &limit);
    static char alternate[64 << 10];
    const stack_t stack{.ss_sp = alternate, .ss_flags = 0, .ss_size = sizeof alternate};
    ::sigaltstack(&stack, nullptr);
    struct sigaction crash{};
    crash.sa_handler = &OnCrash;
    crash.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE}) ::sigaction(signal, &crash, nullptr);
#endif
}

/// Memory shared with the host, into which chunks are written. It grows as they do, and the host is handed each new
/// one.
class Shared {
public:
    ~Shared() {
        if (_data) ::munmap(_data, _size);
    }

    /// Room for that many bytes, and the descriptor to hand over when it is new (or -1).
    uint8_t* Room(size_t bytes, int& handOver) {
        handOver = -1;
        if (bytes <= _size && _data) return _data;
        const size_t size = std::max<size_t>((bytes + (1 << 20) - 1) & ~size_t{(1 << 20) - 1}, 1 << 20);
        const int fd = ::memfd_create("media-chunks", MFD_CLOEXEC);
        if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) throw std::bad_alloc();
        void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (at == MAP_FAILED) {
            ::close(fd);
            throw std::bad_alloc();
        }
        if (_data) ::munmap(_data, _size);
        _data = static_cast<uint8_t*>(at);
        _size = size;
        handOver = fd;
        return _data;
    }

private:
    uint8_t* _data = nullptr;
    size_t _size = 0;
};

/// A file in memory that the host handed over.
struct HandedFile {
    explicit HandedFile(int fd) {
        struct stat about{};
        if (fd >= 0 && ::fstat(fd, &about) == 0 && about.st_size > 0) {
            size = static_cast<size_t>(about.st_size);
            void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            data = at == MAP_FAILED ? nullptr : static_cast<const uint8_t*>(at);
        }
        if (fd >= 0) ::close(fd);
        if (!data) size = 0;
    }
    ~HandedFile() {
        if (data) ::munmap(const_cast<uint8_t*>(data), size);
    }
    HandedFile(const HandedFile&) = delete;

    const uint8_t* data = nullptr;
    size_t size = 0;
};

void Serve(int socket) {
    int fd = -1;
    std::optional<std::vector<uint8_t>> request = Receive(socket, fd);
    if (!request) return;
    const HandedFile file(fd);
    Reader open(*request);
    if (open.Get<Kind>() != Kind::Open) throw Error("The host asked for no file");
    MediaTrack track;
    track.kind = open.Get<MediaKind>();
    track.frequency = open.Get<int>();
    track.channels = open.Get<int>();
    MediaSource source;
    source.url = open.Text();
    source.caFile = open.Text();
    if (source.url.empty()) source.bytes = {file.data, file.size};

    MediaReader reader(source, track);
    Writer info(Kind::Info);
    info << reader.info();
    if (!Send(socket, info.bytes())) return;

    Shared shared;
    while ((request = Receive(socket, fd))) {
        if (fd >= 0) ::close(fd);
        Reader asked(*request);
        const Kind kind = asked.Get<Kind>();
        if (kind == Kind::Seek) {
            reader.Seek(asked.Get<double>());
            if (!Send(socket, Writer(Kind::End).bytes())) return;
            continue;
        }
        if (kind != Kind::Read) throw Error("The host asked for what is not read");
        std::optional<MediaChunk> chunk = reader.Read();
        if (!chunk) {
            if (!Send(socket, Writer(Kind::End).bytes())) return;
            continue;
        }
        const Picture& picture = chunk->picture;
        const bool isPicture = !picture.pixels.empty();
        const size_t bytes =
            isPicture ? picture.pixels.size() * sizeof(Color32) : chunk->samples.size() * sizeof(float);
        int handOver = -1;
        uint8_t* room = shared.Room(bytes, handOver);
        std::memcpy(room, isPicture ? static_cast<const void*>(picture.pixels.data()) : chunk->samples.data(), bytes);
        Writer answer(Kind::Chunk);
        answer.Put(chunk->time)
            .Put(isPicture ? picture.width : 0)
            .Put(isPicture ? picture.height : 0)
            .Put(static_cast<uint64_t>(chunk->samples.size()));
        const bool sent = Send(socket, answer.bytes(), handOver);
        if (handOver >= 0) ::close(handOver);
        if (!sent) return;
    }
}

}  // namespace

int ServeMedia(int socket, int megabytes) {
    std::string failure;
    try {
        // The libraries are loaded before the limit is set, so that it counts only what the file costs.
        Ffmpeg::Get();
        LimitMemory(megabytes);
        Serve(socket);
        return 0;
    } catch (const std::bad_alloc&) {
        failure = LimitText(megabytes);
    } catch (const std::exception& exception) {
        // The libraries say so when they could not allocate, which within the limit means that it was passed.
        failure = exception.what() == std::string_view(std::strerror(ENOMEM)) ? LimitText(megabytes) : exception.what();
    }
    Writer failed(Kind::Failed);
    failed.Put(failure);
    Send(socket, failed.bytes());
    return 1;
}

}  // namespace Morvex
