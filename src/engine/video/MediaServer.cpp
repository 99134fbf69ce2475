#include "engine/video/MediaServer.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <malloc.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "engine/video/Ffmpeg.h"
#include "engine/video/MediaWire.h"
#include "engine/video/Sanitized.h"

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

#if defined(MORVEX_SANITIZED)
// A sanitizer's shadow, red zones and hold of freed memory come on top of what the libraries take: about as much again
// and more, with the hold kept small.
constexpr int64_t kSanitizerShare = 3;
#endif

// What the process held when the limit was set, and how much more it may hold now.
int64_t gStart = 0;
std::atomic<int> gMegabytes = 0;

/// Limits the process to `megabytes` more than it holds now, which `RaiseLimit` may raise up to `most`. The system
/// refuses what passes the limit; where a sanitizer reserves address space for itself, the resident memory is watched
/// instead.
void LimitMemory(int megabytes, int most) {
    gMegabytes = megabytes;
#if defined(MORVEX_SANITIZED)
    (void)most;
    gStart = StatmBytes(kResident);
    std::thread([] {
        for (;;) {
            if (StatmBytes(kResident) > gStart + kSanitizerShare * (int64_t{gMegabytes} << 20)) ::_exit(kExitLimit);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }).detach();
#else
    // One arena: a thread of a library would otherwise reserve one of its own, out of the limit.
    ::mallopt(M_ARENA_MAX, 1);
    gStart = StatmBytes(kAddressSpace);
    gAddressLimit = gStart + (int64_t{megabytes} << 20);
    const rlimit limit{static_cast<rlim_t>(gAddressLimit), static_cast<rlim_t>(gStart + (int64_t{most} << 20))};
    // A reader without its limit reads nothing.
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
        throw Error("The file's reader cannot be held to its memory: {}", std::strerror(errno));
    }
    static char alternate[64 << 10];
    const stack_t stack{.ss_sp = alternate, .ss_flags = 0, .ss_size = sizeof alternate};
    ::sigaltstack(&stack, nullptr);
    struct sigaction crash{};
    crash.sa_handler = &OnCrash;
    crash.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE}) ::sigaction(signal, &crash, nullptr);
#endif
}

/// Within what the process was started with; false where the system keeps the limit where it was.
bool RaiseLimit(int megabytes) {
#if !defined(MORVEX_SANITIZED)
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0) return false;
    const int64_t wanted = gStart + (int64_t{megabytes} << 20);
    if (wanted > static_cast<int64_t>(limit.rlim_max)) return false;
    limit.rlim_cur = static_cast<rlim_t>(wanted);
    if (::setrlimit(RLIMIT_AS, &limit) != 0) return false;
    gAddressLimit = wanted;
#endif
    gMegabytes = megabytes;
    return true;
}

#if defined(__x86_64__)
constexpr uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "The reader's filter of calls knows the numbering of no other architecture"
#endif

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
        // Sealed at its size, which the host checks, so that the host can read all of it for as long as it maps it.
        const int fd = ::memfd_create("media-chunks", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0 ||
            ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
            if (fd >= 0) ::close(fd);
            throw std::bad_alloc();
        }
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

/// Adds to a stretch of sound what follows on from it, up to a second, so that the host asks for sound a second at a
/// time rather than a frame of its codec at a time. What does not follow on is kept in `pending`.
void Gather(MediaReader& reader, MediaChunk& chunk, std::optional<MediaChunk>& pending) {
    constexpr double kGathered = 1;  // seconds
    constexpr double kGap = 1e-3;    // seconds that may lie between two stretches that follow on
    const MediaInfo& info = reader.info();
    const auto seconds = [&] { return static_cast<double>(chunk.samples.size() / info.channels) / info.frequency; };
    while (seconds() < kGathered) {
        std::optional<MediaChunk> more = reader.Read();
        if (!more) return;
        if (std::abs(more->time - (chunk.time + seconds())) > kGap) {
            pending = std::move(more);
            return;
        }
        chunk.samples.insert(chunk.samples.end(), more->samples.begin(), more->samples.end());
    }
}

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
    // Read after a stretch of sound that it does not follow on from, for the next answer.
    std::optional<MediaChunk> pending;
    while ((request = Receive(socket, fd))) {
        if (fd >= 0) ::close(fd);
        Reader asked(*request);
        const Kind kind = asked.Get<Kind>();
        if (kind == Kind::Limit) {
            const int megabytes = asked.Get<int>();
            if (!RaiseLimit(megabytes)) {
                throw Error("The file's reader cannot be given the {} MB that its pictures need", megabytes);
            }
            if (!Send(socket, Writer(Kind::End).bytes())) return;
            continue;
        }
        if (kind == Kind::Seek) {
            pending.reset();
            const double seconds = asked.Get<double>();
            if (const auto frame = asked.Get<int64_t>(); frame >= 0) {
                reader.SeekFrame(frame);
            } else {
                reader.Seek(seconds);
            }
            if (!Send(socket, Writer(Kind::End).bytes())) return;
            continue;
        }
        if (kind != Kind::Read) throw Error("The host asked for what is not read");
        std::optional<MediaChunk> chunk = pending ? std::exchange(pending, std::nullopt) : reader.Read();
        if (chunk && track.kind == MediaKind::Sound) Gather(reader, *chunk, pending);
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
            .Put(static_cast<uint64_t>(chunk->samples.size()))
            .Put(chunk->frame);
        const bool sent = Send(socket, answer.bytes(), handOver);
        if (handOver >= 0) ::close(handOver);
        if (!sent) return;
    }
}

}  // namespace

void ForbidNewProcesses() {
    // A filter of calls in the system's own instructions: each call is looked at by its number, a `clone` by its
    // flags. A jump skips `yes` instructions where its test holds, and `no` where it does not.
    const auto load = [](uint32_t offset) { return sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset); };
    const auto jump = [](uint16_t test, uint32_t value, uint8_t yes, uint8_t no) {
        return sock_filter BPF_JUMP(BPF_JMP | test | BPF_K, value, yes, no);
    };
    const auto give = [](uint32_t action) { return sock_filter BPF_STMT(BPF_RET | BPF_K, action); };
    const uint32_t refuse = SECCOMP_RET_ERRNO | EPERM, allow = SECCOMP_RET_ALLOW;
    const auto refused = [&](long call) { return std::array{jump(BPF_JEQ, call, 0, 1), give(refuse)}; };
    std::vector<sock_filter> program = {
        // Calls of another architecture's numbering, as 32-bit calls on a 64-bit system, are refused whole.
        load(offsetof(seccomp_data, arch)),
        jump(BPF_JEQ, kArchitecture, 1, 0),
        give(refuse),
        load(offsetof(seccomp_data, nr)),
#if defined(__x86_64__)
        // And so are those of the x32 numbering, which shares the architecture.
        jump(BPF_JGE, __X32_SYSCALL_BIT, 0, 1),
        give(refuse),
#endif
        // The newer `clone` passes its flags where no filter can see them, so it is said to be missing, and the C
        // library falls back on the older one, as on a system that lacks it. That one may start threads only.
        jump(BPF_JEQ, SYS_clone3, 0, 1),
        give(SECCOMP_RET_ERRNO | ENOSYS),
        jump(BPF_JEQ, SYS_clone, 0, 4),
        load(offsetof(seccomp_data, args[0])),
        jump(BPF_JSET, CLONE_THREAD, 0, 1),
        give(allow),
        give(refuse),
    };
    for (const long call : {
#if defined(SYS_fork)
             long{SYS_fork}, long{SYS_vfork},
#endif
             long{SYS_execve}, long{SYS_execveat}}) {
        for (const sock_filter& step : refused(call)) program.push_back(step);
    }
    program.push_back(give(allow));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) != 0) {
        throw Error("The file's reader cannot be kept from starting programs: {}", std::strerror(errno));
    }
}

int ServeMedia(int socket, int megabytes, int most) {
    std::string failure;
    try {
        // The libraries are loaded before the limit is set, so that it counts only what the file costs.
        Ffmpeg::Get();
        LimitMemory(megabytes, most);
        ForbidNewProcesses();
        Serve(socket);
        return 0;
    } catch (const std::bad_alloc&) {
        failure = LimitText(gMegabytes);
    } catch (const std::exception& exception) {
        // The libraries say so when they could not allocate, which within the limit means that it was passed.
        failure =
            exception.what() == std::string_view(std::strerror(ENOMEM)) ? LimitText(gMegabytes) : exception.what();
    }
    Writer failed(Kind::Failed);
    failed.Put(failure);
    Send(socket, failed.bytes());
    return 1;
}

}  // namespace Morvex
