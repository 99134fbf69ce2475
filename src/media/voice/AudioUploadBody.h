#pragma once

#include <cstdint>
#include <string>

namespace Zindle::IM {

/// What the voice server is sent.
struct AudioUploadBody {
    /// Sets `sign` from the other fields.
    void Sign();
    std::string ToJson() const;

    std::string appid = "zlim";
    int64_t userid = 0;
    std::string data;  // the MP3 in Base64
    int64_t timestamp = 0;
    std::string sign;
    std::string format = "MP3";
    std::string toformat = "MP3";
};

}  // namespace Zindle::IM
