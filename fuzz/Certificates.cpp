// The certificates of CaFile, as every user of it takes them: a text is refused, or gives plain certificate blocks,
// never more than the blocks that it holds.

#include <cstdlib>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/http/CaFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Morvex;
    constexpr std::string_view kEnd = "-----END CERTIFICATE-----";
    const std::string_view text = AsText({data, size});
    try {
        const std::vector<std::string> authorities = AuthoritiesOf(text, "CaFile");
        size_t blocks = 0;
        for (size_t at = text.find("-----BEGIN "); at != text.npos; at = text.find("-----BEGIN ", at + 1)) ++blocks;
        if (authorities.size() > blocks) std::abort();
        for (const std::string& authority : authorities) {
            if (!authority.starts_with("-----BEGIN CERTIFICATE-----") || authority.find(kEnd) == std::string::npos)
                std::abort();
        }
    } catch (const Error&) {
    }
    return 0;
}
