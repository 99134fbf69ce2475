/*
 * Runs one io_context on one background thread and looks up host names on detached threads. A
 * finished lookup posts its answer to the context through the shared mailbox. The destructor
 * clears the owner there first, so a late lookup finds nobody instead of a destroyed service.
 */
#include "net/sockets/NetworkThread.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>

#include "engine/base/Log.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::chrono::milliseconds kFarewellTime(250);

NetworkThread::Resolution LookUp(const std::string& host) {
    asio::io_context context;
    boost::system::error_code error;
    NetworkThread::Resolution resolution;
    for (const auto& entry : asio::ip::tcp::resolver(context).resolve(host, "0", error)) {
        resolution.addresses.push_back(entry.endpoint().address());
    }
    resolution.error = fmt::format("Could not resolve \"{}\": {}", host, error.message());
    return resolution;
}

}  // namespace

NetworkThread::NetworkThread() {
    _mailbox->owner = this;
    _running = std::async(std::launch::async, [this] {
        while (!Guarded([this] { _context.run(); })) {
        }
    });
}

NetworkThread::~NetworkThread() {
    {
        const std::lock_guard lock(_mailbox->mutex);
        _mailbox->owner = nullptr;
    }
    // Without the guard, run() returns by itself once nothing is pending; stop() cuts off what
    // takes longer than 250 ms.
    _keepRunning.reset();
    _running.wait_for(kFarewellTime);
    _context.stop();
    _running.wait();
}

void NetworkThread::Resolve(const std::string& host, Callback<void(Resolution)> onResolved) {
    const uint64_t lookup = ++_lookupCount;
    _lookups.emplace(lookup, std::move(onResolved));
    std::thread([host, lookup, mailbox = _mailbox] {
        const Resolution resolution = LookUp(host);
        const std::lock_guard lock(mailbox->mutex);
        if (NetworkThread* owner = mailbox->owner) {
            // Posting leaves _lookups to the network thread alone, and the lock held meanwhile
            // keeps the destructor waiting.
            asio::post(owner->_context, [=] { owner->_lookups.extract(lookup).mapped()(resolution); });
        }
    }).detach();
}

}  // namespace Tavlo
