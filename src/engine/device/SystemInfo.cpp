/*
 * Answers questions about a Linux machine from small text files under /sys, /proc and /etc, and
 * from uname, sysconf, environment variables and the interface list. One helper finds a value in a
 * text file and turns an unreadable file into an empty string, so that callers can put a fallback
 * in its place. Another walks the network interfaces for the two functions that need them. Only
 * the device identifier is stored; the rest is asked for on each call.
 */
#include "engine/device/SystemInfo.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Morvex::SystemInfo {
namespace {

/// What follows `key` on the first line of the file that begins with it; empty when there is none.
std::string ReadValue(const std::string& path, std::string_view key = "") {
    try {
        const std::string text = File::ReadAllText(path);
        for (const std::string_view line : Strings::SplitLines(text)) {
            // The empty default key matches at once, so the first line itself is the value.
            // Otherwise the trim takes off separators and quotes: VERSION_ID="12" gives 12.
            if (line.starts_with(key)) return std::string(Strings::Trim(line.substr(key.size()), " \t:=\""));
        }
    } catch (const Error&) {
        // Machines differ in which of these files they have.
    }
    return "";
}

utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

/// The addresses of all network interfaces but the loopback.
void ForEachAddress(const Callback<void(const ifaddrs&)>& visit) {
    ifaddrs* first = nullptr;
    // On failure nothing is visited, so callers end up with no interfaces and with NotReachable.
    if (getifaddrs(&first) != 0) return;
    // Frees the list even when a visitor throws. Entries are valid only during the visit, so
    // visitors copy what they keep.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may come without an address, and the visitors read the address family
        // without a test of their own.
        if (entry->ifa_addr && !(entry->ifa_flags & IFF_LOOPBACK)) visit(*entry);
    }
}

}  // namespace

std::string deviceModel() {
    const std::string model =
        ReadValue("/sys/class/dmi/id/sys_vendor") + " " + ReadValue("/sys/class/dmi/id/product_name");
    // When both files are missing, only the joining space is left.
    return model == " " ? fmt::format("{} computer", Kernel().machine) : std::string(Strings::Trim(model));
}

std::string deviceName() { return Kernel().nodename; }
DeviceType deviceType() { return Application::isMobilePlatform() ? DeviceType::Handheld : DeviceType::Desktop; }

std::string deviceUniqueIdentifier() {
    constexpr std::string_view kKey = "system.deviceUniqueIdentifier";
    if (!Preferences::HasKey(kKey)) Preferences::SetString(kKey, Strings::ToHex(Random::SecureBytes(16)));
    return Preferences::GetString(kKey);
}

std::string operatingSystem() {
    return std::string(Strings::Trim(
        fmt::format("{} {} {}", Kernel().sysname, Kernel().release, ReadValue("/etc/os-release", "PRETTY_NAME"))));
}

std::string operatingSystemVersion() {
    const std::string version = ReadValue("/etc/os-release", "VERSION_ID");
    return version.empty() ? Kernel().release : version;
}

std::string processorType() { return ReadValue("/proc/cpuinfo", "model name"); }
int processorCount() { return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)); }
// The product is shifted before it is narrowed to int: 4194304 pages of 4096 bytes give 16384.
int systemMemorySize() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

float batteryLevel() {
    // The fallback of -100 goes through the same division and comes out as -1, while a capacity of
    // 57 gives 0.57.
    return Strings::ParseFloat(ReadValue("/sys/class/power_supply/BAT0/capacity")).value_or(-100) / 100;
}

std::string country() {
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
        const char* value = std::getenv(variable);
        const auto pieces = Strings::Split(value ? value : "", '_');
        // "de_AT.UTF-8" splits into "de" and "AT.UTF-8", which gives "AT". An unset variable or
        // plain "C" has no second piece, so the next variable is tried.
        if (pieces.size() > 1 && pieces[1].size() >= 2) return std::string(pieces[1].substr(0, 2));
    }
    return "US";
}

std::vector<NetworkInterface> networkInterfaces() {
    std::vector<NetworkInterface> interfaces;
    ForEachAddress([&](const ifaddrs& entry) {
        // An interface is listed once for each of its addresses; the link-layer entry is the one
        // that carries the hardware address.
        if (entry.ifa_addr->sa_family != AF_PACKET) return;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
        std::string address = link.sll_halen == 6 ? Strings::ToHex({link.sll_addr, 6}) : "";
        std::ranges::transform(address, address.begin(), ::toupper);
        interfaces.push_back({entry.ifa_name, address});
    });
    return interfaces;
}

NetworkReachability internetReachability() {
    using enum NetworkReachability;
    NetworkReachability best = NotReachable;
    ForEachAddress([&](const ifaddrs& entry) {
        const int family = entry.ifa_addr->sa_family;
        if ((family != AF_INET && family != AF_INET6) || !(entry.ifa_flags & IFF_RUNNING)) return;
        const bool cellular = std::string_view(entry.ifa_name).starts_with("ww");
        // Relies on the order of the enumerators: a local network outranks a carrier's, and either
        // outranks none.
        best = std::max(best, cellular ? ReachableViaCarrierDataNetwork : ReachableViaLocalAreaNetwork);
    });
    return best;
}

}  // namespace Morvex::SystemInfo
