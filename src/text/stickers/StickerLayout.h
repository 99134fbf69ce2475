#pragma once

#include <span>

#include "engine/base/Json.h"
#include "text/stickers/UICustomText.h"

/// The file in which an arrangement of stickers is saved.
namespace Tavlo::StickerLayout {

using FontPool = std::span<const Morvex::Ref<Morvex::Font>>;

Morvex::Json Write(const UICustomText& sticker, FontPool fonts);
/// Applies the keys one by one, and throws at the first that is required and missing.
void Read(UICustomText& sticker, const Morvex::Json& record, FontPool fonts);

/// In plain ASCII.
std::string Encode(const Morvex::Json& records);
/// Null for a text that is no JSON array.
Morvex::Json Decode(std::string_view text);

}  // namespace Tavlo::StickerLayout
