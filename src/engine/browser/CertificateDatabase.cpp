#include "engine/browser/CertificateDatabase.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/FileLock.h"
#include "engine/base/Strings.h"
#include "engine/http/CaFile.h"

extern char** environ;

namespace Morvex {
namespace {

/// In the database, the certificates of CaFile that it was made from.
constexpr const char* kMadeFrom = "CaFile.pem";
// Beside the database: the one that is being made, and the one that it replaces.
constexpr const char* kMaking = ".new";
constexpr const char* kReplaced = ".old";

constexpr const char* kLock = ".lock";
// Where the system keeps files in memory. The database is made there, as each certificate that it takes is a
// transaction of its own that waits for the disk, and only its finished files are copied beside the old one.
constexpr const char* kMemoryFolder = "/dev/shm";
constexpr const char* kDatabaseFiles[] = {"cert9.db", "key4.db"};
constexpr auto kPollInterval = std::chrono::milliseconds(10);

/// The path of the program `name` on the PATH.
std::string FindProgram(const std::string& name) {
    const char* searchPath = std::getenv("PATH");
    for (const std::string_view folder : Strings::Split(searchPath ? searchPath : "/usr/bin", ':')) {
        const std::string path = Path::Combine(folder, name);
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    throw Error("{} cannot be run: it is not installed", name);
}

/// What the child does between its fork and its program. Only calls that are safe there.
[[noreturn]] void BecomeProgram(const char* path, char* const* arguments, const char* folder, int lock, pid_t host) {
    // It ends with the host, so that a host killed midway leaves nothing that goes on writing.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != host || chdir(folder) != 0) _exit(EXIT_FAILURE);
    const int input = open("/dev/null", O_RDONLY), output = open("/dev/null", O_WRONLY);
    const int errors = open("errors.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (input < 0 || output < 0 || errors < 0) _exit(EXIT_FAILURE);
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    // It holds the lock too, until it has ended.
    if (lock == STDERR_FILENO + 1) {
        fcntl(lock, F_SETFD, 0);
    } else {
        dup2(lock, STDERR_FILENO + 1);
    }
    closefrom(STDERR_FILENO + 2);
    execve(path, arguments, environ);
    _exit(EXIT_FAILURE);
}

/// Runs a program in `folder` to its end. Throws with what it has written to its error stream if it fails; false when
/// it was stopped first.
bool RunToEnd(const std::vector<std::string>& command, const std::string& folder, int lock,
              const std::stop_token& stop) {
    const std::string errorFile = Path::Combine(folder, "errors.txt");
    const std::string path = FindProgram(command[0]);
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const pid_t host = getpid();
    const pid_t id = fork();
    if (id == 0) BecomeProgram(path.c_str(), arguments.data(), folder.c_str(), lock, host);
    if (id < 0) throw Error("{} cannot be run: {}", command[0], std::strerror(errno));
    int status = 0;
    for (bool stopped = false;;) {
        const pid_t ended = waitpid(id, &status, stopped ? 0 : WNOHANG);
        if (ended == id) break;
        if (ended < 0 && errno != EINTR) throw Error("{} is lost: {}", command[0], std::strerror(errno));
        if (!stopped && stop.stop_requested()) {
            ::kill(id, SIGKILL);
            stopped = true;
        } else if (!stopped) {
            std::this_thread::sleep_for(kPollInterval);
        }
    }
    const std::string errors(Strings::Trim(File::Exists(errorFile) ? File::ReadAllText(errorFile) : ""));
    File::Delete(errorFile);
    if (stop.stop_requested()) return false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Error("{} has failed: {}", command[0], errors);
    return true;
}

/// A folder of this process's own in memory, removed with this; or none, where the system has no such place.
class MemoryFolder {
public:
    MemoryFolder() {
        RemoveLeftovers();
        std::string pattern = Path::Combine(kMemoryFolder, fmt::format("{}{}-XXXXXX", kMemoryPrefix, getpid()));
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~MemoryFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    MemoryFolder(const MemoryFolder&) = delete;

    const std::string& path() const { return _path; }

private:
    static constexpr std::string_view kMemoryPrefix = "tavlo-certificates-";

    /// Those of processes that have gone without removing theirs.
    static void RemoveLeftovers() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(kMemoryFolder, ignored)) {
            const std::string name = entry.path().filename();
            if (!name.starts_with(kMemoryPrefix)) continue;
            const auto owner = Strings::ParseInt(Strings::Split(name.substr(kMemoryPrefix.size()), '-')[0]);
            if (ProcessHasEnded(owner.value_or(0))) {
                std::filesystem::remove_all(entry.path(), ignored);
            }
        }
    }

    std::string _path;
};

/// False when it was stopped first. All the certificates go to one run of `certutil`, from a list of its commands, in
/// `work`.
bool MakeIn(const std::string& work, const std::vector<std::string>& authorities, int lock,
            const std::stop_token& stop) {
    std::string commands;
    for (size_t i = 0; i < authorities.size(); ++i) {
        const std::string name = fmt::format("{}.pem", i + 1);
        File::WriteAllText(Path::Combine(work, name), authorities[i]);
        commands += fmt::format("-A -n \"CaFile {}\" -t C,, -i {}\n", i + 1, name);
    }
    File::WriteAllText(Path::Combine(work, "commands.txt"), commands);
    if (!RunToEnd({"certutil", "-N", "-d", "sql:.", "--empty-password"}, work, lock, stop)) return false;
    if (!authorities.empty() && !RunToEnd({"certutil", "-B", "-i", "commands.txt", "-d", "sql:."}, work, lock, stop)) {
        return false;
    }
    for (size_t i = 0; i < authorities.size(); ++i) File::Delete(Path::Combine(work, fmt::format("{}.pem", i + 1)));
    File::Delete(Path::Combine(work, "commands.txt"));
    return true;
}

/// False when it was stopped first.
bool Make(const std::string& folder, const std::vector<std::string>& authorities, int lock,
          const std::stop_token& stop) {
    Directory::Create(folder);
    if (const MemoryFolder memory; !memory.path().empty()) {
        try {
            if (!MakeIn(memory.path(), authorities, lock, stop)) return false;
            for (const char* file : kDatabaseFiles) {
                File::Copy(Path::Combine(memory.path(), file), Path::Combine(folder, file));
            }
            return true;
        } catch (const Error&) {
            // The folder in memory is full: on the disk it is slower, but made all the same.
            if (stop.stop_requested()) return false;
            Directory::Delete(folder);
            Directory::Create(folder);
        }
    }
    return MakeIn(folder, authorities, lock, stop);
}

}  // namespace

CertificateDatabase::CertificateDatabase(std::string home, std::string caFile)
    : _home(std::move(home)), _caFile(std::move(caFile)), _thread([this](std::stop_token stop) { Run(stop); }) {}

std::string CertificateDatabase::FolderIn(const std::string& home) { return Path::Combine(home, ".pki/nssdb"); }

void CertificateDatabase::Run(const std::stop_token& stop) {
    try {
        Update(stop);
    } catch (const std::exception& error) {
        _failure = error.what();
    }
    _done = true;
}

void CertificateDatabase::Update(const std::stop_token& stop) {
    const std::string database = FolderIn(_home);
    Directory::Create(Path::GetDirectoryName(database));
    // Hosts that share a data folder take turns.
    FileLock lock(database + kLock);
    if (!lock.Take(stop)) return;
    try {
        UpdateUnderLock(lock.descriptor(), stop);
    } catch (const std::exception&) {
        // What cannot be taken whole is trusted not at all. Still under the lock, or this could remove what another
        // host has made since.
        std::error_code ignored;
        std::filesystem::remove_all(database + kMaking, ignored);
        std::filesystem::remove_all(database, ignored);
        throw;
    }
}

void CertificateDatabase::UpdateUnderLock(int lock, const std::stop_token& stop) {
    const std::string database = FolderIn(_home), made = database + kMaking, replaced = database + kReplaced;
    // What a process stopped halfway has left: a whole new database, marked by what it was made from, or the old one.
    if (!Directory::Exists(database)) {
        if (File::Exists(Path::Combine(made, kMadeFrom))) {
            File::Move(made, database);
        } else if (Directory::Exists(replaced)) {
            File::Move(replaced, database);
        }
    }
    Directory::Delete(made);
    Directory::Delete(replaced);
    if (_caFile.empty()) return Directory::Delete(database);
    const std::vector<std::string> authorities = ReadCaFile(_caFile);
    // CaFile may hold a private key beside its authorities, so only they are kept, and for the owner alone.
    std::string certificates;
    for (const std::string& authority : authorities) certificates += authority;
    const std::string madeFrom = Path::Combine(database, kMadeFrom);
    if (File::Exists(madeFrom) && File::ReadAllText(madeFrom) == certificates) return;

    if (!Make(made, authorities, lock, stop)) return Directory::Delete(made);
    // Last, so that a database without it is made again.
    const std::string copy = Path::Combine(made, kMadeFrom);
    File::WriteAllText(copy, certificates);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    if (Directory::Exists(database)) File::Move(database, replaced);
    File::Move(made, database);
    Directory::Delete(replaced);
}

}  // namespace Morvex
