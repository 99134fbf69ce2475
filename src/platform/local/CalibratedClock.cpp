#include "platform/local/CalibratedClock.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Tavlo {

using namespace Morvex;

namespace {

using Packet = std::array<uint8_t, 48>;
constexpr size_t kOriginateAt = 24, kReceiveAt = 32, kTransmitAt = 40;
constexpr uint8_t kVersion4 = 4 << 3, kClientMode = 3, kServerMode = 4;

int64_t SystemNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// NTP counts seconds from 1900 in 32 bits, which start over in 2036.
int64_t ReadTime(const uint8_t* field) {
    constexpr uint32_t kSecondsBefore1970 = 2'208'988'800;
    const uint32_t seconds = LoadBigEndian<uint32_t>(field) - kSecondsBefore1970;
    return seconds * int64_t{1000} + (LoadBigEndian<uint32_t>(field + 4) * int64_t{1000} >> 32);
}

/// How far the server's clock is ahead of ours.
std::optional<int64_t> AskOffset(const addrinfo& address) {
    Packet request{kVersion4 | kClientMode}, reply{};
    // The server echoes this field, which tells its answer from a stranger's.
    std::ranges::copy(Random::SecureBytes(8), &request[kTransmitAt]);

    const int peer = socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = 3};
    const int64_t sent = SystemNow();
    const bool answered = setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience)) == 0 &&
                          connect(peer, address.ai_addr, address.ai_addrlen) == 0 &&
                          send(peer, request.data(), request.size(), 0) == std::ssize(request) &&
                          recv(peer, reply.data(), reply.size(), 0) == std::ssize(reply);
    if (peer >= 0) close(peer);

    const bool synchronised = reply[0] >> 6 != 3 && reply[1] != 0;
    const bool echoed = std::equal(request.begin() + kTransmitAt, request.end(), &reply[kOriginateAt]);
    if (!answered || (reply[0] & 7) != kServerMode || !synchronised || !echoed) return std::nullopt;
    return (ReadTime(&reply[kReceiveAt]) - sent + ReadTime(&reply[kTransmitAt]) - SystemNow()) / 2;
}

std::optional<int64_t> AskOffset(const std::string& server) {
    const size_t colon = std::ranges::count(server, ':') == 1 ? server.find(':') : std::string::npos;
    const std::string port = colon == std::string::npos ? "123" : server.substr(colon + 1);
    const addrinfo hints{.ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(server.substr(0, colon).c_str(), port.c_str(), &hints, &first) != 0) return std::nullopt;

    std::optional<int64_t> offset;
    for (const addrinfo* address = first; address && !offset; address = address->ai_next) offset = AskOffset(*address);
    freeaddrinfo(first);
    return offset;
}

}  // namespace

int64_t CalibratedClock::Now() const { return SystemNow() + *_offset; }

void CalibratedClock::Calibrate(int64_t now) {
    constexpr int64_t kYear9000 = 221'845'392'000'000;
    *_offset = std::clamp<int64_t>(now, 0, kYear9000) - SystemNow();
}

void CalibratedClock::CalibrateWithNtp(const std::string& server) {
    // Detached, because a name look-up cannot be interrupted and quitting must not wait for one.
    std::thread([server, wanted = std::weak_ptr(_offset)] {
        const auto answer = AskOffset(server);
        const auto offset = wanted.lock();
        if (offset && answer) *offset = *answer;
        if (offset && !answer) Log::Warning("The time server {} gave no usable answer", server);
    }).detach();
}

}  // namespace Tavlo
