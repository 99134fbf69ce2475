#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

namespace Morvex {

/// The files behind a bundle. Safe on any thread.
class BundleFiles {
public:
    /// Both throw when there is nothing to open. The archive stays open, so replacing its file does no harm.
    static std::shared_ptr<BundleFiles> OpenArchive(const std::string& path);
    static std::shared_ptr<BundleFiles> OpenFolder(const std::string& path);

    virtual ~BundleFiles() = default;

    /// Sorted.
    const std::vector<std::string>& paths() const { return _paths; }
    bool Contains(const std::string& path) const;
    /// Throws for a file that is missing, damaged or unreasonably large.
    Bytes Read(const std::string& path);

protected:
    std::vector<std::string> _paths;

private:
    virtual Bytes ReadListed(const std::string& path) = 0;
};

}  // namespace Morvex
