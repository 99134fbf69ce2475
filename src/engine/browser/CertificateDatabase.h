#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Morvex {

/// Brings the browser's certificate database, in the home folder that the browser is given, up to date with the
/// authorities of the file CaFile, read as every other user of it reads it, on a thread of its own. The database is
/// made again only when those differ from the ones it was made from, which it keeps, by one run of `certutil` for them
/// all, and in a new folder that then takes the place of the old one, so that a stop halfway leaves the old database or
/// the new one, whole. Hosts that share the folder take turns, under a lock. A file that cannot be taken whole leaves
/// no database. Destroying this stops the work at once.
class CertificateDatabase {
public:
    /// With an empty `caFile` there is to be no database.
    CertificateDatabase(std::string home, std::string caFile);

    bool isDone() const { return _done; }
    /// Once it is done: empty, or why the browser trusts none of the certificates of CaFile.
    const std::string& failure() const { return _failure; }

    /// The folder that the database is in, below `home`.
    static std::string FolderIn(const std::string& home);

private:
    void Run(const std::stop_token& stop);
    void Update(const std::stop_token& stop);
    /// With the lock of the folder taken, which `lock` holds, so that the programs run for it hold it too.
    void UpdateUnderLock(int lock, const std::stop_token& stop);

    const std::string _home, _caFile;
    std::string _failure;
    std::atomic<bool> _done = false;
    std::jthread _thread;  // last, so that it ends before what it uses
};

}  // namespace Morvex
