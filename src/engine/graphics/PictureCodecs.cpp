/*
 * Reads and writes PNG and JPEG through libpng and libjpeg. `Picture::Decode` picks a decoder by
 * the first bytes; each decoder reads the header, lets `Allocate` judge the claimed size, and only
 * then unpacks pixels. Both formats start at the top while a Picture starts at the bottom, so rows
 * are turned over on the way in and out. Library errors become an Error, and the wrapper structs
 * release the library's memory when one is thrown.
 */
#include <algorithm>
#include <cstdio>

// clang-format off: each needs the one before it.
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>

#include "engine/base/Error.h"
#include "engine/graphics/Picture.h"

namespace Morvex {
namespace {

/// Neither format packs more pixels than this into a byte, so a header that claims more is lying.
constexpr int64_t kMaxPixelsPerByte = 8256;
/// Each scan of a progressive file walks the whole picture.
constexpr int kMaxJpegScans = 100;

Picture Allocate(int64_t width, int64_t height, ByteSpan file) {
    Picture::CheckSize(width, height);
    // Stops a tiny file from claiming a huge picture before the memory is taken: 4000x4000 pixels
    // need a file of at least 1938 bytes.
    if (width * height > kMaxPixelsPerByte * std::ssize(file)) {
        throw Error("{} bytes cannot hold a picture of {}x{}", file.size(), width, height);
    }
    return Picture(static_cast<int>(width), static_cast<int>(height));
}

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw Error("Bad PNG: {}", message);
    }
    /// Negative, since the file starts at the top.
    int stride() const { return -static_cast<int>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

Picture DecodePng(ByteSpan file) {
    PngImage image;
    image.Check(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    image.format = PNG_FORMAT_RGBA;
    // 16-bit files that do not state their encoding are read as sRGB instead of linear.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Picture picture = Allocate(image.width, image.height, file);
    // With a negative stride libpng still wants the start of the buffer, and puts the top row at
    // its end.
    image.Check(png_image_finish_read(&image, nullptr, picture.pixels.data(), image.stride(), nullptr));
    return picture;
}

// The library relies on its error handler not returning, and the throw sees to that.
void ThrowJpegError(j_common_ptr codec) {
    char message[JMSG_LENGTH_MAX];
    codec->err->format_message(codec, message);
    throw Error("Bad JPEG: {}", message);
}

template <class Codec>
struct Jpeg : Codec {
    // `err` points into this object, so it must not be copied or moved. It is set before the codec
    // is created, because creation can already fail. Zeroed memory lets the destructor run even
    // then.
    Jpeg() : Codec{} {
        this->err = jpeg_std_error(&errors);
        errors.error_exit = ThrowJpegError;
        // The library would fill the rest of a file that was cut short with grey.
        errors.emit_message = [](j_common_ptr codec, int level) {
            // Negative levels are warnings. The others, and all trace messages, are dropped
            // silently.
            if (level < 0 && codec->err->msg_code == JWRN_JPEG_EOF) ThrowJpegError(codec);
        };
    }
    ~Jpeg() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<Codec*>(this))); }

    jpeg_error_mgr errors;
};

Picture DecodeJpeg(ByteSpan file) {
    // Called as the library works through the file, which ends a file with endless scans early. It
    // is declared before the codec so that it outlives it.
    jpeg_progress_mgr progress{[](j_common_ptr codec) {
        if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMaxJpegScans)
            throw Error("Bad JPEG: too many scans");
    }};
    Jpeg<jpeg_decompress_struct> jpeg;
    jpeg_create_decompress(&jpeg);
    // Creating the codec clears the struct except for `err`, so this has to follow it.
    jpeg.progress = &progress;
    jpeg_mem_src(&jpeg, file.data(), file.size());
    jpeg_read_header(&jpeg, TRUE);
    Picture picture = Allocate(jpeg.image_width, jpeg.image_height, file);
    // Reading the header picks a default color space, so this comes after it and before the start.
    // The alpha is filled in as opaque.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    for (int y = picture.height - 1; y >= 0; --y) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&picture.at(0, y));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return picture;
}

/// Collects the encoder's output.
struct JpegOutput : jpeg_destination_mgr {
    JpegOutput() : jpeg_destination_mgr{} {
        init_destination = [](j_compress_ptr jpeg) { Grow(jpeg); };
        empty_output_buffer = Grow;
        term_destination = [](j_compress_ptr) {};
    }

    // Called at the start and whenever the buffer is full, so all present bytes are in use. The
    // size goes from 4096 to 12288 to 28672.
    static boolean Grow(j_compress_ptr jpeg) {
        auto& output = static_cast<JpegOutput&>(*jpeg->dest);
        const size_t used = output.bytes.size();
        output.bytes.resize(used * 2 + 4096);
        output.next_output_byte = output.bytes.data() + used;
        output.free_in_buffer = output.bytes.size() - used;
        return TRUE;
    }

    Bytes bytes;
};

}  // namespace

bool Picture::IsPng(ByteSpan file) { return AsText(file).starts_with("\x89PNG\r\n\x1a\n"); }
bool Picture::IsJpeg(ByteSpan file) { return AsText(file).starts_with("\xff\xd8\xff"); }

Picture Picture::Decode(ByteSpan file) {
    if (IsPng(file)) return DecodePng(file);
    if (IsJpeg(file)) return DecodeJpeg(file);
    throw Error("The picture is neither PNG nor JPEG");
}

Bytes Picture::EncodePng(bool withAlpha) const {
    CheckSize(width, height);
    PngImage image;
    image.width = width;
    image.height = height;
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    Bytes opaque;
    if (!withAlpha) {
        // The format also describes the pixels in memory, so without alpha they are first packed
        // to three bytes each, in the same row order.
        opaque.reserve(pixels.size() * 3);
        for (const Color32 pixel : pixels) opaque.insert(opaque.end(), {pixel.r, pixel.g, pixel.b});
    }
    // An upper bound for the buffer; the call replaces it with the size really written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    image.Check(png_image_write_to_memory(&image, file.data(), &size, 0, withAlpha ? bytes().data() : opaque.data(),
                                          image.stride(), nullptr));
    file.resize(size);
    return file;
}

Bytes Picture::EncodeJpeg(int quality) const {
    CheckSize(width, height);
    JpegOutput output;
    Jpeg<jpeg_compress_struct> jpeg;
    jpeg_create_compress(&jpeg);
    jpeg.dest = &output;
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = 4;
    // The X makes the library skip the fourth byte, so alpha is ignored.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // Needs the input color space, and sets a default quality, so it belongs between the two.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = height - 1; y >= 0; --y) {
        JSAMPROW row = const_cast<JSAMPROW>(bytes().data()) + static_cast<size_t>(y) * width * 4;
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    // The last buffer is rarely full; cuts off what the encoder left unused.
    output.bytes.resize(output.bytes.size() - output.free_in_buffer);
    return std::move(output.bytes);
}

}  // namespace Morvex
