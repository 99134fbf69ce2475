#pragma once

#include <sys/types.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace Testing {

struct ProcessOptions {
    std::string folder;                    // the working folder; empty keeps ours
    std::vector<std::string> environment;  // NAME=value, added to ours
    std::string input;
};

/// Another program, in a process group of its own that is killed when this goes or the test dies.
class Process {
public:
    explicit Process(std::vector<std::string> command, const ProcessOptions& options = {});
    ~Process();

    pid_t id() const { return _id; }
    bool IsRunning();
    void Signal(int signal);
    /// The exit status, or 128 and the signal that ended it. Throws when it takes too long.
    int Wait(double seconds = 120);
    /// Until `text` is in its output or its errors. Throws when it ends or takes too long first.
    void WaitForText(std::string_view text, double seconds = 120);

    /// All that it has written so far.
    std::string output() const;
    std::string errors() const;

private:
    TempFolder _files;
    pid_t _id = 0;
    std::optional<int> _status;
};

struct ProgramResult {
    int status;
    std::string output;
    std::string errors;
};

ProgramResult RunProgram(std::vector<std::string> command, const ProcessOptions& options = {});
/// The output of a program that has to succeed.
std::string OutputOf(std::vector<std::string> command, const ProcessOptions& options = {});

}  // namespace Testing
