#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tavlo {

/// The files of one kind that somebody drops into "inbox" in the persistent-data folder, in place of what a phone would
/// deliver. A file should be written elsewhere and moved in, so that it is never taken half written.
class Inbox {
public:
    explicit Inbox(std::string extension);

    /// The texts of the files in the order of their names; the files are deleted. It looks only a few times a second.
    std::vector<std::string> Take(size_t most = SIZE_MAX);

private:
    std::string _folder;
    std::string _extension;
    float _nextLook = 0;
    bool _failed = false;
};

}  // namespace Tavlo
