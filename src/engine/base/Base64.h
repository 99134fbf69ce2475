#pragma once

#include <string>

#include "engine/base/Bytes.h"

/// The standard alphabet, with padding. Safe on any thread.
namespace Morvex::Base64 {

std::string Encode(ByteSpan bytes);
/// White space is skipped; anything else that is not Base64 throws.
Bytes Decode(std::string_view encoded);

}  // namespace Morvex::Base64
