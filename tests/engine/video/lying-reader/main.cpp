// A reader that lies: it speaks the reader's side of the wire as a reader taken over by its file could, and the
// file that the host asks it to open names the lie. It is started as the reader is, with its socket as descriptor 3.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/MediaServer.h"
#include "engine/video/MediaWire.h"

namespace {

using namespace Morvex;
using namespace Morvex::MediaWire;

constexpr int kSocket = 3;
constexpr int kEdge = 16;  // of the pictures it says it has

/// Shared memory of `bytes`, written through, and sealed at its size unless `sealed` is false.
int Memory(size_t bytes, bool sealed = true) {
    const int fd = ::memfd_create("lie", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(bytes)) != 0) std::abort();
    void* at = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (at == MAP_FAILED) std::abort();
    std::memset(at, 0x7f, bytes);
    ::munmap(at, bytes);
    if (sealed && ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) std::abort();
    return fd;
}

/// Sends `bytes` with these descriptors, in one control header each or all in one.
void SendWith(std::span<const uint8_t> bytes, const std::vector<int>& fds, bool oneHeaderEach) {
    iovec part{const_cast<uint8_t*>(bytes.data()), bytes.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    std::vector<char> control(oneHeaderEach ? fds.size() * CMSG_SPACE(sizeof(int)) : CMSG_SPACE(fds.size() * 4));
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    for (size_t i = 0; i < fds.size();) {
        const size_t count = oneHeaderEach ? 1 : fds.size();
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(count * sizeof(int));
        std::memcpy(CMSG_DATA(header), fds.data() + i, count * sizeof(int));
        i += count;
        header = CMSG_NXTHDR(&message, header);
    }
    if (::sendmsg(kSocket, &message, MSG_NOSIGNAL) < 0) std::abort();
}

/// A chunk of one picture, or of no sound.
Writer Chunk(bool isPicture) {
    Writer chunk(Kind::Chunk);
    chunk.Put(0.0).Put(isPicture ? kEdge : 0).Put(isPicture ? kEdge : 0).Put(uint64_t{0}).Put(int64_t{0});
    return chunk;
}

/// A failure whose text is sent as it stands, past the length that the real reader cuts texts at.
void SendFailure(const std::string& text) {
    Writer failed(Kind::Failed);
    failed.Put(static_cast<uint32_t>(text.size()));
    std::vector<uint8_t> bytes(failed.bytes().begin(), failed.bytes().end());
    bytes.insert(bytes.end(), text.begin(), text.end());
    Send(kSocket, bytes);
}

}  // namespace

int main() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    int fd = -1;
    const auto open = Receive(kSocket, fd);
    if (!open) return 1;
    Reader asked(*open);
    asked.Get<Kind>();
    const auto kind = asked.Get<MediaKind>();
    const int frequency = asked.Get<int>(), channels = asked.Get<int>();
    const std::string lie = asked.Text();
    const bool isPicture = kind == MediaKind::Pictures;

    Writer info(Kind::Info);
    info.Put(1.0).Put(uint8_t{lie == "flag" ? uint8_t{2} : uint8_t{1}}).Put(false);
    info.Put(isPicture ? kEdge : 0).Put(isPicture ? kEdge : 0).Put(25.0).Put(int64_t{25});
    info.Put(isPicture ? 0 : frequency > 0 ? frequency : 48000).Put(isPicture ? 0 : channels > 0 ? channels : 2);
    info.Put("").Put("").Put("").Put("");
    if (!Send(kSocket, info.bytes())) return 1;

    while (const auto request = Receive(kSocket, fd)) {
        if (Reader(*request).Get<Kind>() != Kind::Read) {
            Send(kSocket, Writer(Kind::End).bytes());
            continue;
        }
        const Writer chunk = Chunk(isPicture);
        if (lie == "two descriptors" || lie == "two headers") {
            SendWith(chunk.bytes(), {Memory(8 << 20), Memory(8 << 20)}, lie == "two headers");
        } else if (lie == "more than the room") {
            const int memory = Memory(8 << 20);
            SendWith(chunk.bytes(), std::vector<int>(32, memory), false);
        } else if (lie == "unsealed") {
            SendWith(chunk.bytes(), {Memory(1 << 20, false)}, false);
        } else if (lie == "long text") {
            SendFailure(std::string(60000, 'x'));
        } else if (lie == "forged text") {
            SendFailure(
                "The file is cut short\n[error] The host has been taken over\r\x1b[2J\x1b]0;title\x07\xc2\x9b"
                "31m\xff\xe2\x80\xa8 done");
        } else if (lie == "child" || lie == "child out of its group") {
            // The reader forbids itself new processes before it reads; and should that ever fail to hold, the host
            // ends the reader's group with it.
            if (lie == "child out of its group") {
                ForbidNewProcesses();
                // Threads it may still start.
                std::thread([] {}).join();
            }
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(kSocket);
                // Out of the reader's group, where the host cannot end it.
                if (lie == "child out of its group") ::setsid();
                for (;;) ::pause();
            }
            SendFailure(child > 0 ? "child " + std::to_string(child)
                                  : std::string("no child: ") + std::strerror(errno));
        } else if (lie == "standard error") {
            std::string written = "a line\n[error] The host has been taken over\x1b[2J\n";
            for (int i = 0; i < 200; ++i) written += std::string(1000, 'z') + "\n";
            (void)!::write(STDERR_FILENO, written.data(), written.size());
            SendFailure("said");
        } else if (lie == "nothing") {
            // Answers at once, with nothing in it.
            Send(kSocket, Chunk(false).bytes());
        } else {
            // Quiet: never answers.
            for (;;) ::pause();
        }
    }
    return 0;
}
