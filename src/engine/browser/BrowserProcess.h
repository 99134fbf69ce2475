#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Morvex {

/// A headless Chromium and the pipe over which it is steered, with one text for each message. Nothing here blocks but
/// the destructor, which ends the browser with all its helpers. The browser also ends when this process is killed.
class BrowserProcess {
public:
    /// The path of the browser program that `wanted` names: a path, or a name to look for on the PATH; empty tries the
    /// usual names. Throws when there is none.
    static std::string FindProgram(const std::string& wanted);
    /// The browser's home, where it finds its certificate database besides the system's authorities.
    static std::string HomeFolder(const std::string& profileFolder);

    /// `program` as found above. `home` is the HomeFolder of a profile: this one's own, or that of another that is in
    /// use.
    BrowserProcess(const std::string& program, const std::string& profileFolder, const std::string& home);
    ~BrowserProcess();
    BrowserProcess(const BrowserProcess&) = delete;

    void Send(std::string_view message);
    /// Carries on with sending, and gives the messages that have arrived whole.
    std::vector<std::string> Exchange();
    /// False once the browser has closed the pipe.
    bool isConnected() const { return _connected; }

private:
    void Flush();
    void AwaitExit();

    pid_t _id = -1;
    int _socket = -1;
    bool _connected = true;
    std::string _unsent;
    std::string _received;
};

}  // namespace Morvex
