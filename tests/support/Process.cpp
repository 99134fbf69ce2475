/*
 * Runs a program by fork and exec, with its standard streams bound to files in a temporary folder,
 * so that output can be read at any moment and no pipe can fill up. IsRunning collects the exit
 * status and keeps it in _status, and the waiting methods poll it through Await. RunProgram and
 * OutputOf wrap this for programs that run to their end.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/base/Callback.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"

namespace Testing {

using namespace Morvex;

namespace {

bool Await(const Callback<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace

Process::Process(std::vector<std::string> command, const ProcessOptions& options) {
    command.insert(command.begin(), options.environment.begin(), options.environment.end());
    // env takes the NAME=value words first, then finds the program along PATH.
    command.insert(command.begin(), "/usr/bin/env");
    std::vector<char*> arguments;
    // These point into the strings of `command`, which must not change from here on.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string streams[] = {_files.Write("in", options.input), _files.Write("out", ""), _files.Write("err", "")};

    _id = fork();
    if (_id < 0) throw Error("Could not start a process");
    if (_id > 0) return;
    setpgid(0, 0);
    // Linux sends this when the thread that forked ends, so that thread has to outlive the
    // program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int stream = 0; stream < 3; ++stream) dup2(open(streams[stream].c_str(), O_RDWR | O_APPEND), stream);
    closefrom(3);
    if (options.folder.empty() || chdir(options.folder.c_str()) == 0) execv(arguments[0], arguments.data());
    // Reached only if chdir or execv failed. _exit skips the exit handlers copied from the parent.
    _exit(127);
}

Process::~Process() {
    if (!IsRunning()) return;
    // The group takes the program's own children along. The second kill covers a child that has
    // not reached setpgid yet.
    kill(-_id, SIGKILL);
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

bool Process::IsRunning() {
    if (int status; !_status && waitpid(_id, &status, WNOHANG) == _id) {
        // Death by SIGKILL, signal 9, gives 137. Once this is set, waitpid is not called again for
        // the id.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !_status;
}

void Process::Signal(int signal) {
    if (IsRunning()) kill(_id, signal);
}

int Process::Wait(double seconds) {
    if (!Await([this] { return !IsRunning(); }, seconds))
        throw Error("The program did not end:\n{}{}", output(), errors());
    return *_status;
}

void Process::WaitForText(std::string_view text, double seconds) {
    const auto seen = [&] { return (output() + errors()).find(text) != std::string::npos; };
    Await([&] { return seen() || !IsRunning(); }, seconds);
    // Looks once more, since the text may have come just before the program ended.
    if (!seen()) throw Error("The program never wrote \"{}\":\n{}{}", text, output(), errors());
}

std::string Process::output() const { return std::string(AsText(File::ReadAllBytes(_files / "out"))); }
std::string Process::errors() const { return std::string(AsText(File::ReadAllBytes(_files / "err"))); }

ProgramResult RunProgram(std::vector<std::string> command, const ProcessOptions& options) {
    Process process(std::move(command), options);
    return {process.Wait(), process.output(), process.errors()};
}

std::string OutputOf(std::vector<std::string> command, const ProcessOptions& options) {
    const ProgramResult result = RunProgram(command, options);
    if (result.status != 0)
        throw Error("{} ended with status {}:\n{}{}", command[0], result.status, result.output, result.errors);
    return result.output;
}

}  // namespace Testing
