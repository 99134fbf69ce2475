#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Morvex {

class Transfer;

/// A thread that carries out web requests side by side and keeps their connections for the next ones. The engine has
/// one as a service. Made on the main thread, used on any; destroying it aborts what is in flight.
class WebClient {
public:
    WebClient();
    ~WebClient();

private:
    friend class WebRequest;

    void Send(std::shared_ptr<Transfer> transfer);
    void Run(std::stop_token stop);
    std::vector<std::shared_ptr<Transfer>> TakeNewcomers();

    std::string _certificates;  // those of CaFile, for every exchange
    std::shared_ptr<void> _multi;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Transfer>> _newcomers;
    std::jthread _thread;
};

}  // namespace Morvex
