#include "engine/base/Base64.h"

#include <openssl/evp.h>

#include "engine/base/Error.h"

namespace Morvex::Base64 {

std::string Encode(ByteSpan bytes) {
    Bytes encoded((bytes.size() + 2) / 3 * 4 + 1);
    encoded.resize(EVP_EncodeBlock(encoded.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(encoded));
}

Bytes Decode(std::string_view encoded) {
    std::string text(encoded);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (text.empty()) return {};

    const size_t padding = text.size() - std::min(text.find('='), text.size());
    Bytes decoded(text.size() / 4 * 3);
    const bool wellFormed = text.size() % 4 == 0 && padding <= 2 && text.ends_with(std::string(padding, '='));
    if (!wellFormed ||
        EVP_DecodeBlock(decoded.data(), AsBytes(text).data(), static_cast<int>(text.size())) != std::ssize(decoded)) {
        throw Error("The text is not valid Base64");
    }
    decoded.resize(decoded.size() - padding);
    return decoded;
}

}  // namespace Morvex::Base64
