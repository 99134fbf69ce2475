#pragma once

#include <optional>
#include <string>

#include "engine/base/Background.h"
#include "engine/graphics/Picture.h"
#include "engine/http/WebRequest.h"

namespace Tavlo {

/// Fetches a PNG or JPEG file and decodes it, both off the main thread. Dropping it abandons it.
class PictureRequest {
public:
    struct Result {
        Morvex::Picture picture;
        Morvex::Bytes file;
    };

    /// With a `savePath`, a file that has decoded is also stored there.
    explicit PictureRequest(std::string url, std::string savePath = "");

    /// Tells whether it is done.
    bool Update();
    /// Once it is done: none after a failure, which `error` then describes.
    std::optional<Result>& result() { return _result; }
    const std::string& error() const { return _error; }

private:
    Morvex::WebRequest _request;
    std::string _savePath;
    Morvex::Pending<Result> _decoding;
    std::optional<Result> _result;
    std::string _error;
    bool _done = false;
};

}  // namespace Tavlo
