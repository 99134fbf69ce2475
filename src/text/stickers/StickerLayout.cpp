/*
 * Turns a text sticker into a JSON object and back, and a list of such objects into ASCII text and
 * back. `Write` and `Read` must agree on the keys; `Read` goes through `Reader`, which checks for
 * required keys and accepts numbers in text form, and then calls the sticker's setters. Fonts are
 * saved as places in a pool, so saving and loading need the pool in the same order. `Encode` and
 * `Decode` work on the whole list and know nothing of stickers.
 */
#include "text/stickers/StickerLayout.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Tavlo::StickerLayout {

using namespace Morvex;

namespace {

/// A whole number is written without a fraction.
Json Number(float value) {
    // 2.0 truncates to 2, which converts back to the same float, and is written as 2. 2.5 also
    // truncates to 2, differs, and stays a real.
    const int whole = Math::TruncateToInt(value);
    return static_cast<float>(whole) == value ? Json(whole) : Json(value);
}

// Null keeps a missing text apart from an empty one; `Reader::Text` turns it back into none.
Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

/// The four keys of a colour end in `suffix`.
void WriteColor(Json& record, Color color, const std::string& suffix) {
    // With the suffix "o" the keys are ro, go, bo and ao.
    for (int i = 0; i < 4; ++i) record.Set("rgba"[i] + suffix, Number(color.ToVector()[i]));
}

/// Reads values from their text form, so a number may come as a string. What does not parse is 0.
class Reader {
public:
    // Only a reference is kept, so the record must outlive the reader.
    explicit Reader(const Json& record) : _record(record) {
        if (!record.IsObject()) throw Error("a sticker of the layout is not an object");
    }

    bool Has(std::string_view key) const { return _record.Contains(key); }

    const Json& Required(std::string_view key) const {
        if (!Has(key)) throw Error("a sticker of the layout has no \"{}\"", key);
        return _record[key];
    }

    std::string TextForm(std::string_view key) const {
        const Json& value = Required(key);
        if (value.kind() == Json::Kind::Real) return fmt::format("{}", value.AsDouble());
        return value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Dump();
    }

    // The key must be there, but a value that is no string, such as null or 5, gives none instead
    // of an error.
    std::optional<std::string> Text(std::string_view key) const {
        return Required(key).IsString() ? std::optional(TextForm(key)) : std::nullopt;
    }

    int Int(std::string_view key) const { return Strings::ParseInt(TextForm(key)).value_or(0); }

    float Float(std::string_view key) const {
        // An infinity or a NaN also becomes 0, so neither can reach the sticker's transform.
        const float value = Strings::ParseFloat(TextForm(key)).value_or(0);
        return std::isfinite(value) ? value : 0;
    }

    Color ColorOf(const std::string& suffix) const {
        return {Float("r" + suffix), Float("g" + suffix), Float("b" + suffix), Float("a" + suffix)};
    }

private:
    const Json& _record;
};

}  // namespace

Json Write(const UICustomText& sticker, FontPool fonts) {
    Json record = Json::Object();
    if (!sticker.alias.empty()) record.Set("alias", sticker.alias);
    record.Set("text", TextOrNull(sticker.GetText()));
    const auto font = std::ranges::find(fonts, sticker.GetTextFont());
    // A font outside the pool leaves the key out, and `Read` then keeps the font the sticker has.
    // If the pool lists a font twice, its first place is saved.
    if (font != fonts.end()) record.Set("font", font - fonts.begin());
    record.Set("align", static_cast<int>(sticker.GetTextAlign()));
    record.Set("width", Number(sticker.GetWidth()));
    record.Set("scale", Number(sticker.GetScale()));
    record.Set("x", Number(sticker.GetPosition().x));
    record.Set("y", Number(sticker.GetPosition().y));
    record.Set("z", Number(sticker.GetPosition().z));
    record.Set("angle", Number(sticker.GetAngle()));
    record.Set("size", sticker.GetTextSize());
    WriteColor(record, sticker.GetTextColor(), "");
    WriteColor(record, sticker.GetBgColor(), "1");
    record.Set("bg", TextOrNull(sticker.GetBgImage()));
    record.Set("bgA", sticker.GetBgAlpha());

    Color outlineColor;
    Vector2 distance;
    // This call fills `outlineColor` and `distance`, so it must come before they are written. Both
    // are saved even when the outline is off.
    record.Set("outline", sticker.GetTextOutline(&outlineColor, &distance.x, &distance.y));
    WriteColor(record, outlineColor, "o");
    record.Set("ox", Number(distance.x));
    record.Set("oy", Number(distance.y));
    return record;
}

void Read(UICustomText& sticker, const Json& record, FontPool fonts) {
    const Reader in(record);
    sticker.alias = in.Has("alias") ? in.TextForm("alias") : "";
    sticker.SetText(in.Text("text"));
    // With a pool of three fonts only 0 to 2 are applied; -1 stands for a missing key.
    if (const int font = in.Has("font") ? in.Int("font") : -1; font >= 0 && font < std::ssize(fonts))
        sticker.SetTextFont(fonts[font]);
    // The clamp keeps the cast within the enum: -1 becomes 0, and a number past LowerRight becomes
    // LowerRight.
    if (in.Has("align"))
        sticker.SetTextAlign(
            static_cast<TextAnchor>(Math::Clamp(in.Int("align"), 0, static_cast<int>(TextAnchor::LowerRight))));
    // A sticker whose width was never set is saved with 0, and must come back as wide as it was made.
    if (in.Has("width") && in.Float("width") != 0) sticker.SetWidth(in.Float("width"));
    if (in.Has("scale")) sticker.SetScale(in.Float("scale"));
    sticker.SetPosition({in.Float("x"), in.Float("y"), in.Float("z")});
    sticker.SetAngle(in.Float("angle"));
    sticker.SetTextSize(in.Int("size"));
    sticker.SetTextColor(in.ColorOf(""));
    sticker.SetBgColor(in.ColorOf("1"));
    // Must follow the colour, so that bgA decides the opacity drawn. Without bgA the background is
    // opaque, whatever a1 says.
    sticker.SetBgImage(in.Text("bg"), in.Has("bgA") ? in.Int("bgA") : 100);
    // Once this key is present, the outline's colour and both offsets are required too.
    if (!in.Has("outline")) return;
    // A bool is read directly, since its text form is no number. Of numbers, 1 is on and 0 is off.
    const bool outlined = record["outline"].IsBool() ? record["outline"].AsBool() : in.Float("outline") > 0;
    sticker.EnableTextOutline(outlined, in.ColorOf("o"), in.Float("ox"), in.Float("oy"));
}

std::string Encode(const Json& records) {
    std::string ascii;
    for (const char16_t unit : Strings::ToUtf16(records.Dump())) {
        ascii +=
            unit <= u'~' ? std::string(1, static_cast<char>(unit)) : fmt::format("\\u{:04x}", static_cast<int>(unit));
    }
    return ascii;
}

Json Decode(std::string_view text) {
    try {
        Json records = Json::Parse(text);
        // Valid JSON of another kind is turned into null just as broken text is, so a caller has
        // only an array or null to handle.
        return records.IsArray() ? records : Json();
    } catch (const Error&) {
        return {};
    }
}

}  // namespace Tavlo::StickerLayout
