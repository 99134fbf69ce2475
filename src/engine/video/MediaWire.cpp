#include "engine/video/MediaWire.h"

#include <sys/socket.h>

#include <cerrno>
#include <cmath>

namespace Morvex::MediaWire {

bool InfoFits(const MediaInfo& info, const MediaTrack& track) {
    if (!std::isfinite(info.seconds) || info.seconds < 0 || !std::isfinite(info.frameRate) || info.frameRate < 0 ||
        info.frameCount < 0) {
        return false;
    }
    if (track.kind == MediaKind::Pictures) {
        return info.width >= 1 && info.height >= 1 && info.width <= Picture::kMaxEdge &&
               info.height <= Picture::kMaxEdge && int64_t{info.width} * info.height <= MediaReader::kMaxPixels;
    }
    const bool frequency = track.frequency > 0 ? info.frequency == track.frequency
                                               : info.frequency >= MediaReader::kMinFrequency &&
                                                     info.frequency <= MediaReader::kMaxFrequency;
    const bool channels =
        track.channels > 0 ? info.channels == track.channels : info.channels == 1 || info.channels == 2;
    return frequency && channels;
}

bool ChunkFits(const MediaInfo& info, MediaKind kind, int width, int height, uint64_t samples) {
    if (kind == MediaKind::Pictures) return width == info.width && height == info.height && samples == 0;
    const uint64_t mostFrames = uint64_t(info.frequency) + MediaReader::kMaxChunkFrames;
    return width == 0 && height == 0 && samples % info.channels == 0 && samples / info.channels <= mostFrames;
}

bool Send(int socket, std::span<const uint8_t> bytes, int fd) {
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
        std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    }
    ssize_t sent = 0;
    do {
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
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t received = 0;
    do {
        received = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    } while (received < 0 && errno == EINTR);
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
            std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
        }
    }
    if (received <= 0) return std::nullopt;
    bytes.resize(static_cast<size_t>(received));
    return bytes;
}

}  // namespace Morvex::MediaWire
