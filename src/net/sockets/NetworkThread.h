#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>

#include <future>
#include <map>
#include <thread>
#include <utility>  // Asio needs it first

#include "engine/base/Callback.h"

namespace Tavlo {

namespace asio = boost::asio;

/// The service whose one thread does everything that happens to the sockets of all connections.
class NetworkThread {
public:
    /// Without addresses, `error` says why.
    struct Resolution {
        std::vector<asio::ip::address> addresses;
        std::string error;
    };

    NetworkThread();
    /// Gives the connections that are closing a moment to send their last bytes.
    ~NetworkThread();

    asio::io_context& context() { return _context; }

    /// On the network thread, where it also answers. The system's lookup can neither be hurried nor cancelled, so each
    /// runs on a thread of its own that nobody waits for.
    void Resolve(const std::string& host, Morvex::Callback<void(Resolution)> onResolved);

private:
    /// How a lookup reaches this service, if it is still there.
    struct Mailbox {
        std::mutex mutex;
        NetworkThread* owner = nullptr;
    };

    asio::io_context _context{1};
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_context.get_executor()};
    std::shared_ptr<Mailbox> _mailbox = std::make_shared<Mailbox>();
    std::map<uint64_t, Morvex::Callback<void(Resolution)>> _lookups;
    uint64_t _lookupCount = 0;
    std::future<void> _running;
};

}  // namespace Tavlo
