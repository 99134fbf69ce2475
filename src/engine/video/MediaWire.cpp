/*
 * Carries messages between the host and a reader process and checks what the reader says. Send and
 * Receive are the two ends of the socket: one message per call, with at most one descriptor in its
 * control part. The other functions hold no state and judge contents: OneLine cleans texts,
 * InfoFits checks a file's description, and ChunkFits checks a chunk against that description.
 * InfoFits has to pass first, because ChunkFits divides by the number of channels.
 */
#include "engine/video/MediaWire.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <utility>

#include "engine/base/Error.h"

namespace Morvex::MediaWire {

std::string OneLine(std::string_view text) {
    std::string line;
    size_t shown = 0;
    // The limit counts characters and not bytes, so the line may take up to four times `kMaxShown`
    // bytes.
    for (size_t at = 0; at < text.size() && shown < kMaxShown; ++shown) {
        const auto byte = static_cast<uint8_t>(text[at]);
        // A character's length by its first byte, and its code point, where the bytes that follow carry it on.
        const size_t length = byte < 0x80                   ? 1
                              : byte >= 0xc2 && byte < 0xe0 ? 2
                              : byte >= 0xe0 && byte < 0xf0 ? 3
                              : byte >= 0xf0 && byte < 0xf5 ? 4
                                                            : 0;
        // The shift leaves the first byte's payload bits: for 0xc3 0xa9 the length is 2, 0x7f >> 2
        // is 0x1f and the point starts as 3; the second byte then makes it 3 << 6 | 0x29, which is
        // 0xe9.
        char32_t point = length == 1 ? byte : length == 0 ? 0 : byte & (0x7f >> length);
        // A character cut off by the end of the text is not whole, and the loop below then reads
        // nothing past that end.
        bool whole = length > 0 && at + length <= text.size();
        for (size_t i = 1; whole && i < length; ++i) {
            const auto next = static_cast<uint8_t>(text[at + i]);
            whole = (next & 0xc0) == 0x80;
            point = point << 6 | (next & 0x3f);
        }
        // Overlong forms, surrogates and what lies past the last code point are no UTF-8.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        whole = whole && point >= least[length] && point <= 0x10ffff && (point < 0xd800 || point > 0xdfff);
        if (!whole) {
            // Only one byte is passed over, so that a good character right after a bad byte is
            // still found. An encoded surrogate such as 0xed 0xa0 0x80 therefore gives three
            // question marks.
            line += '?';
            ++at;
        } else if (point < 0x20 || (point >= 0x7f && point < 0xa0) || point == 0x2028 || point == 0x2029) {
            // Line breaks, terminal escapes and the other controls, of seven bits and of eight.
            line += ' ';
            at += length;
        } else {
            line.append(text.substr(at, length));
            at += length;
        }
    }
    return line;
}

bool InfoFits(const MediaInfo& info, const MediaTrack& track) {
    // NaN compares false with everything and would slip past the tests for below 0, hence the
    // tests for finite values.
    if (!std::isfinite(info.seconds) || info.seconds < 0 || !std::isfinite(info.frameRate) || info.frameRate < 0 ||
        info.frameCount < 0) {
        return false;
    }
    if (track.kind == MediaKind::Pictures) {
        // Both edges are at least 1 here, and the product is taken in 64 bits so that it cannot
        // overflow an int.
        return info.width >= 1 && info.height >= 1 && info.width <= Picture::kMaxEdge &&
               info.height <= Picture::kMaxEdge && int64_t{info.width} * info.height <= MediaReader::kMaxPixels;
    }
    // A track that names a frequency or a number of channels must get just that; 0 or less leaves
    // the choice to the file, within the reader's range.
    const bool frequency = track.frequency > 0 ? info.frequency == track.frequency
                                               : info.frequency >= MediaReader::kMinFrequency &&
                                                     info.frequency <= MediaReader::kMaxFrequency;
    const bool channels =
        track.channels > 0 ? info.channels == track.channels : info.channels == 1 || info.channels == 2;
    return frequency && channels;
}

bool ChunkFits(const MediaInfo& info, MediaKind kind, int width, int height, uint64_t samples) {
    if (kind == MediaKind::Pictures) return width == info.width && height == info.height && samples == 0;
    // At 48000 Hz this allows 48000 frames and `kMaxChunkFrames` more.
    const uint64_t mostFrames = uint64_t(info.frequency) + MediaReader::kMaxChunkFrames;
    return width == 0 && height == 0 && samples % info.channels == 0 && samples / info.channels <= mostFrames;
}

bool Send(int socket, std::span<const uint8_t> bytes, int fd) {
    // An iovec has no const form; sendmsg only reads through it.
    iovec part{const_cast<uint8_t*>(bytes.data()), bytes.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        // Copied bytewise, since the data of a control header need not be aligned for an int.
        std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    }
    ssize_t sent = 0;
    do {
        // Without MSG_NOSIGNAL, writing to a socket whose other side has closed would raise
        // SIGPIPE and by default end the process; so it is just a failed call.
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(bytes.size());
}

std::optional<std::vector<uint8_t>> Receive(int socket, int& fd) {
    fd = -1;
    std::vector<uint8_t> bytes(kMaxMessage);
    iovec part{bytes.data(), bytes.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    // Room for more descriptors than a message may bring, so that each that comes is seen and can be closed; those
    // past the room are closed by the system, which says so by cutting the control part.
    constexpr size_t kRoom = 8;
    alignas(cmsghdr) char control[CMSG_SPACE(kRoom * sizeof(int))] = {};
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t received = 0;
    do {
        received = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    } while (received < 0 && errno == EINTR);
    std::vector<int> descriptors;
    // After a failed call the control length is still that of the whole room, so headers are
    // walked only when something was received.
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); received >= 0 && header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
        // The header's length counts the header itself: for one descriptor, CMSG_LEN(4) less
        // CMSG_LEN(0) is 4 bytes, and so a count of 1.
        const size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count; ++i) {
            int descriptor = -1;
            std::memcpy(&descriptor, CMSG_DATA(header) + i * sizeof(int), sizeof descriptor);
            descriptors.push_back(descriptor);
        }
    }
    if (received >= 0 && (descriptors.size() > 1 || (message.msg_flags & (MSG_CTRUNC | MSG_TRUNC)))) {
        // Nothing else knows these descriptors yet, so they would stay open for the life of the
        // process if the throw came first.
        for (const int descriptor : descriptors) ::close(descriptor);
        throw Error("The file's reader sent more than a message holds");
    }
    if (!descriptors.empty()) fd = descriptors.front();
    // An error other than an interruption counts as the other side being gone, as does a message
    // of no bytes. `fd` goes back to -1, so the caller has a descriptor to close only when it also
    // gets bytes.
    if (received <= 0) {
        if (fd >= 0) ::close(std::exchange(fd, -1));
        return std::nullopt;
    }
    bytes.resize(static_cast<size_t>(received));
    return bytes;
}

}  // namespace Morvex::MediaWire
