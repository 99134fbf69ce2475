// tavlo-emoji FOLDER [TEXT]
// Draws emoji from the installed colour font, one picture for each tag key: those of TEXT, or else all of Unicode's but
// for most skin tones, which would double the atlas.

#include <hb-ot.h>

#include <cstdio>
#include <memory>
#include <set>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Picture.h"
#include "text/EmojiParser.h"
#include "text/Patterns.h"

using namespace Morvex;

namespace {

constexpr char kFont[] = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr char kEmojiList[] = "/usr/share/unicode/emoji/emoji-test.txt";
constexpr int kEdge = 48;

// Frees a HarfBuzz object with its own destroy function, also when an exception passes.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// HarfBuzz counts references: the font keeps the face and the face keeps the file data, so both
// local owners may let go on return.
Owned<hb_font_t> OpenFont() {
    const Owned<hb_blob_t> file(hb_blob_create_from_file_or_fail(kFont), hb_blob_destroy);
    if (!file) throw Error("cannot read {}", kFont);
    const Owned<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
    return {hb_font_create(face.get()), hb_font_destroy};
}

/// Each line of the list has the emoji itself in its comment.
std::string UsualEmoji() {
    const std::string list = File::ReadAllText(kEmojiList);
    std::string text;
    for (const std::string_view line : Strings::SplitLines(list)) {
        // Headings start with "# " and blank lines lack it, so both are skipped below. From an
        // entry's comment on, the first part is the "#" itself and the second the emoji.
        const size_t comment = line.find("# ");
        const bool skipped = line.find("skin tone") != line.npos && line.find("thumbs") == line.npos;
        if (comment == 0 || comment == line.npos || skipped) continue;
        // The space keeps an emoji from joining with the next into one sequence.
        text.append(Strings::Split(line.substr(comment), ' ')[1]) += ' ';
    }
    return text;
}

/// None when the font has no single picture for the key.
std::optional<Picture> Draw(hb_font_t* font, std::string_view key) {
    // A key is hexadecimal code points joined by hyphens: 1f44d-1f3fd gives 0x1F44D and 0x1F3FD.
    std::vector<uint32_t> codePoints;
    for (const std::string_view element : Strings::Split(key, '-'))
        codePoints.push_back(std::stoul(std::string(element), nullptr, 16));
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), codePoints.data(), codePoints.size(), 0, -1);
    // Variation selectors and joiners that are left over would otherwise count as glyphs in the
    // length test below.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);
    // More than one glyph means that the font draws the sequence in pieces.
    if (hb_buffer_get_length(buffer.get()) != 1) return std::nullopt;

    const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    const Owned<hb_blob_t> png(hb_ot_color_glyph_reference_png(font, glyph), hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(png.get(), &size);
    if (size == 0) return std::nullopt;
    const Picture picture = Picture::Decode(AsBytes({bytes, size}));
    // The middle square is kept so that scaling does not distort: a picture of 136 by 128 loses 4
    // columns on each side.
    const int edge = std::min(picture.width, picture.height);
    return picture.Cropped((picture.width - edge) / 2, (picture.height - edge) / 2, edge, edge).Resized(kEdge, kEdge);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2 || argc > 3) throw Error("usage: tavlo-emoji FOLDER [TEXT]");
        const std::u16string tagged =
            Tavlo::EmojiParser::ToRichText(Strings::ToUtf16(argc == 3 ? argv[2] : UsualEmoji()));
        // The keys come from the tags that EmojiParser writes, and the set makes a repeated emoji
        // be drawn once.
        std::set<std::string> keys;
        for (const auto& tag : Tavlo::Patterns::Emojis(tagged)) keys.insert(Strings::ToUtf8(tag.first));

        const Owned<hb_font_t> font = OpenFont();
        for (const std::string& key : keys) {
            const std::optional<Picture> picture = Draw(font.get(), key);
            // A key without a picture is passed over in silence, and the exit code is still 0.
            if (!picture) continue;
            FileWriter file(Path::Combine(argv[1], key + ".png"));
            file.Write(picture->EncodePng());
            file.Commit(FileWriter::Flush::Later);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavlo-emoji: %s\n", error.what());
        return 2;
    }
}
