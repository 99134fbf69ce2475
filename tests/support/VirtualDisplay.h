#pragma once

#include <thread>

#include "engine/base/Strings.h"
#include "support/Process.h"

namespace Testing {

/// An X server of 800x800 pixels without a monitor, for tests of the real window.
class VirtualDisplay {
public:
    VirtualDisplay() {
        _server.WaitForText("\n");
        // That line may have been a warning.
        while (_server.output().empty() && _server.IsRunning()) std::this_thread::yield();
    }

    std::string name() const { return ":" + std::string(Morvex::Strings::Trim(_server.output())); }
    /// For a program that is to use it.
    ProcessOptions options() const { return {.environment = {"DISPLAY=" + name()}}; }
    /// The id of the window that a process shows, once it does.
    std::string WindowOf(const Process& process) const {
        return std::string(Morvex::Strings::Trim(OutputOf(
            {"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(process.id())}, options())));
    }

private:
    Process _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"}};
};

}  // namespace Testing
