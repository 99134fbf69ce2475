/*
 * Runs the browser as a child process and exchanges messages with it over a socket pair, each
 * message ended by a zero byte. The constructor prepares the arguments and environment, forks, and
 * keeps one end of the pair; the child puts the other where the browser expects its pipes. Send
 * and Exchange never wait: bytes that the socket does not take stay in _unsent, and an incomplete
 * message stays in _received until a later Exchange. The destructor closes the socket, gives the
 * browser a short time to leave, and then kills its whole process group.
 */
#include "engine/browser/BrowserProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"

extern char** environ;

namespace Morvex {
namespace {

// The browser reads its commands from the first and answers on the second.
constexpr int kCommandDescriptor = 3;
constexpr int kReplyDescriptor = 4;

std::vector<std::string> MakeCommand(const std::string& program, const std::string& profileFolder) {
    // The program comes first because BecomeBrowser takes its path from there.
    std::vector<std::string> command = {program,
                                        "--headless",
                                        "--remote-debugging-pipe",
                                        "--user-data-dir=" + profileFolder,
                                        "--no-startup-window",
                                        "--no-first-run",
                                        "--disable-gpu",
                                        "--disable-quic",
                                        "--disable-sync",
                                        "--disable-breakpad",
                                        "--disable-extensions",
                                        "--disable-component-update",
                                        "--disable-background-networking",
                                        "--password-store=basic",
                                        "--hide-scrollbars",
                                        "--autoplay-policy=no-user-gesture-required"};
    if (geteuid() == 0) command.push_back("--no-sandbox");  // it refuses to start as root otherwise
    return command;
}

/// This process's environment, with the browser's own home folder.
std::vector<std::string> MakeEnvironment(const std::string& home) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        // The old HOME is left out, as with two entries it would be unclear which one counts.
        if (!std::string_view(*entry).starts_with("HOME=")) environment.emplace_back(*entry);
    }
    environment.push_back("HOME=" + home);
    return environment;
}

// The pointers lead into `words`, which must outlive them unchanged. The null at the end is how
// execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// In the new process, which may only make system calls: other threads may have held locks at the fork.
[[noreturn]] void BecomeBrowser(char* const* arguments, char* const* environment, int socket) {
    // A group of its own, numbered like the process, lets the destructor reach the browser's
    // helpers as well.
    setpgid(0, 0);
    // The kernel kills the browser when the thread that forked it ends, so it does not outlive a
    // host that was killed. That thread must therefore last as long as the browser is needed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy is numbered 5 or higher, so none of the dup2 calls below can overwrite it, whatever
    // number the socket had.
    const int pipe = fcntl(socket, F_DUPFD, kReplyDescriptor + 1);
    const int nowhere = open("/dev/null", O_RDWR);
    // Done before descriptors 3 and 4 are filled, since `nowhere` may itself be one of them.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
    dup2(pipe, kCommandDescriptor);
    dup2(pipe, kReplyDescriptor);
    // Closes whatever else was inherited from the host. The copies made by dup2 stay open across
    // execve.
    closefrom(kReplyDescriptor + 1);
    execve(arguments[0], arguments, environment);
    // Reached only if execve fails. _exit skips the host's exit handlers and buffers, which the
    // fork has copied. The host learns of it when the socket reports its end.
    _exit(EXIT_FAILURE);
}

}  // namespace

std::string BrowserProcess::FindProgram(const std::string& wanted) {
    const std::vector<std::string> names =
        wanted.empty() ? std::vector<std::string>{"chromium", "chromium-browser"} : std::vector{wanted};
    const char* searchPath = std::getenv("PATH");
    // The name counts before the folder: "chromium" in the last folder is taken before
    // "chromium-browser" in the first. A name with a slash is a path and is not looked up in the
    // folders.
    for (const std::string& name : names) {
        for (const std::string_view folder : Strings::Split(searchPath ? searchPath : "/usr/bin", ':')) {
            const std::string path = name.find('/') == std::string::npos ? Path::Combine(folder, name) : name;
            if (File::Exists(path) && access(path.c_str(), X_OK) == 0) return path;
        }
    }
    throw Error("No browser is installed: \"{}\" was not found. Install Chromium, or name it in the setting Browser",
                names.front());
}

std::string BrowserProcess::HomeFolder(const std::string& profileFolder) {
    return Path::Combine(profileFolder, "Home");
}

BrowserProcess::BrowserProcess(const std::string& program, const std::string& profileFolder, const std::string& home) {
    // All memory is allocated before the fork, because the child may not allocate any.
    std::vector<std::string> command = MakeCommand(program, profileFolder);
    Directory::Create(home);
    std::vector<std::string> environment = MakeEnvironment(home);
    const std::vector<char*> arguments = Pointers(command);
    const std::vector<char*> variables = Pointers(environment);

    int sockets[2];
    // Close-on-exec keeps the ends out of other programs that the host starts; one that held an
    // end would hide its closing.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) throw Error("The browser cannot be started");
    _id = fork();
    if (_id == 0) BecomeBrowser(arguments.data(), variables.data(), sockets[1]);
    // While this copy was open, recv would never report that the browser has gone.
    close(sockets[1]);
    _socket = sockets[0];
    if (_id < 0) {
        // The destructor does not run for a constructor that throws.
        close(_socket);
        throw Error("The browser cannot be started");
    }
    setpgid(_id, _id);  // here too, so that the group exists whichever of the two runs first
}

BrowserProcess::~BrowserProcess() {
    // A closed pipe asks the browser to save its profile and leave.
    close(_socket);
    AwaitExit();
    // The negative number means the group, so helpers that outlived the browser end too. The
    // unreaped process keeps the number taken until waitpid.
    kill(-_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

/// Leaves the process unreaped, so that its number cannot go to another before its group is killed.
void BrowserProcess::AwaitExit() {
    using namespace std::chrono;
    for (const auto limit = steady_clock::now() + seconds(3); steady_clock::now() < limit;) {
        siginfo_t exit{};
        // While the browser runs, waitid succeeds and leaves si_pid at 0. After 3 s the loop gives
        // up, and the destructor goes on to kill.
        if (waitid(P_PID, _id, &exit, WEXITED | WNOHANG | WNOWAIT) != 0 || exit.si_pid != 0) return;
        std::this_thread::sleep_for(milliseconds(5));
    }
}

void BrowserProcess::Send(std::string_view message) {
    _unsent.append(message).push_back('\0');
    Flush();
}

void BrowserProcess::Flush() {
    // Only what was sent is erased: if 6 of 10 bytes are taken, the other 4 are tried next.
    // MSG_NOSIGNAL keeps a closed socket from ending the host with SIGPIPE. Errors just stop the
    // loop, as Exchange finds out whether the connection has ended.
    for (ssize_t count; !_unsent.empty(); _unsent.erase(0, count)) {
        count = send(_socket, _unsent.data(), _unsent.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count <= 0) return;
    }
}

std::vector<std::string> BrowserProcess::Exchange() {
    constexpr int kMaxReads = 64;  // so that a page that never stops talking cannot hold up the frame
    Flush();
    std::vector<std::string> messages;
    char buffer[64 << 10];
    // At 64 KiB a read, one call takes in at most 4 MiB; the rest waits for the next.
    for (int reads = 0; reads < kMaxReads; ++reads) {
        const ssize_t count = recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count <= 0) {
            // A count of 0 means that the other end is closed. EAGAIN only means that nothing more
            // is there yet.
            _connected = count < 0 && (errno == EAGAIN || errno == EINTR);
            break;
        }
        const auto pieces = Strings::Split({buffer, static_cast<size_t>(count)}, '\0');
        for (size_t i = 0; i < pieces.size(); ++i) {
            // Each piece after the first follows a zero byte, so the message before it is
            // complete. With "ab" left over, a read of "c", zero, "de" gives the message "abc" and
            // leaves "de". A read that ends in a zero byte leaves nothing.
            if (i > 0) messages.push_back(std::exchange(_received, {}));
            _received += pieces[i];
        }
    }
    return messages;
}

}  // namespace Morvex
