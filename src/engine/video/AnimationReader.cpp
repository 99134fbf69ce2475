/*
 * Decodes GIF and WebP files into pictures of the whole canvas, one for each call of Next, and
 * starts again after the last. GifReader walks the file's records with giflib and composes the
 * canvas itself: it gathers the control data, disposes of the last image, then draws the new one.
 * WebPReader leaves composing to libwebp and works out durations from its timestamps. Both own the
 * file's bytes, which their decoders go on reading, and check the canvas size before the canvas is
 * allocated.
 */
#include "engine/video/AnimationReader.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Morvex {
namespace {

using std::chrono::milliseconds;

/// For a frame whose file asks for no pause, or nearly none.
constexpr milliseconds kDefaultDuration{100};

class GifReader final : public AnimationReader {
public:
    explicit GifReader(Bytes file) : _file(std::move(file)) {
        // Opening also reads the header, which gives the size for the next two lines.
        Rewind();
        CheckCanvas(_gif->SWidth, _gif->SHeight);
        _canvas = Picture(_gif->SWidth, _gif->SHeight);
    }

    AnimationFrame Next() override {
        // New for each call, so that one image's delay and transparency do not carry over to the
        // next.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        for (;;) {
            GifRecordType record;
            Check(DGifGetRecordType(_gif.get(), &record));
            if (record == IMAGE_DESC_RECORD_TYPE) break;
            if (record == EXTENSION_RECORD_TYPE) {
                ReadExtension(control);
                continue;
            }
            // Without this, a file with no images would be rewound for ever.
            if (!_hasFrames) throw Error("The GIF has no frames");
            _isFirstRound = false;
            Rewind();
        }
        // Done only now, because the frame given out last had to include that image. After a
        // rewind it applies to the file's last image.
        DisposeOfLastImage();
        DrawImage(control);
        _hasFrames = true;
        // The file counts in hundredths of a second: 5 gives 50 ms, while 0 and 1 give the default
        // of 100 ms. The canvas is copied, as the next image is drawn over it.
        return {_canvas, control.DelayTime > 1 ? milliseconds(control.DelayTime * 10) : kDefaultDuration};
    }

private:
    struct Closer {
        void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
    };

    [[noreturn]] static void Fail(int code) {
        const char* reason = GifErrorString(code);
        throw Error("The GIF is damaged: {}", reason ? reason : "unknown fault");
    }

    void Check(int result) const {
        if (result == GIF_ERROR) Fail(_gif->Error);
    }

    void Rewind() {
        // Starts a new round by opening the file afresh, with the whole of it unread again.
        _unread = _file;
        // Captures nothing, so that it converts to the C function pointer giflib wants. It finds
        // `_unread` through UserData, so the reader must stay at one address. At the end of the
        // file it returns fewer bytes than asked.
        const auto read = [](GifFileType* gif, GifByteType* buffer, int size) {
            ByteSpan& unread = *static_cast<ByteSpan*>(gif->UserData);
            const size_t count = std::min<size_t>(size, unread.size());
            std::copy_n(unread.begin(), count, buffer);
            unread = unread.subspan(count);
            return static_cast<int>(count);
        };
        int code = 0;
        _gif.reset(DGifOpen(&_unread, read, &code));
        if (!_gif) Fail(code);
    }

    void ReadExtension(GraphicsControlBlock& control) {
        int kind;
        GifByteType* block;  // its length, then its bytes
        std::string comment;
        // An extension is a chain of blocks that ends with a null one, and must be read through
        // before the next record.
        for (Check(DGifGetExtension(_gif.get(), &kind, &block)); block;
             Check(DGifGetExtensionNext(_gif.get(), &block))) {
            // giflib refuses a block that is not 4 bytes long and leaves `control` as it was.
            if (kind == GRAPHICS_EXT_FUNC_CODE) DGifExtensionToGCB(block[0], block + 1, &control);
            if (kind == COMMENT_EXT_FUNC_CODE) comment += AsText({block + 1, block[0]});
        }
        // Logged in the first round only, or a looping picture would repeat it.
        if (_isFirstRound && !comment.empty()) Log::Info("{}", comment);
    }

    /// `y` counts from the top, as in the file.
    Color32& PixelAt(int x, int y) { return _canvas.at(x, _canvas.height - 1 - y); }

    void DisposeOfLastImage() {
        // Brings back the canvas that DrawImage saved before drawing.
        if (_lastDisposal == DISPOSE_PREVIOUS) std::swap(_canvas, _underLastImage);
        if (_lastDisposal != DISPOSE_BACKGROUND) return;
        // An image may reach past the canvas: at Left 90 and Width 20 on a canvas 100 wide, 10
        // pixels a row are cleared.
        const int right = std::min(_lastArea.Left + _lastArea.Width, _canvas.width);
        const int bottom = std::min(_lastArea.Top + _lastArea.Height, _canvas.height);
        for (int y = _lastArea.Top; y < bottom && _lastArea.Left < right; ++y) {
            std::fill_n(&PixelAt(_lastArea.Left, y), right - _lastArea.Left, Color32());
        }
    }

    void DrawImage(const GraphicsControlBlock& control) {
        Check(DGifGetImageDesc(_gif.get()));
        // Kept for the disposal in the next call, which needs this area after `_gif->Image` has
        // changed.
        const GifImageDesc& area = _lastArea = _gif->Image;
        CheckCanvas(area.Width, area.Height);
        // An image's own palette goes before the one shared by the file.
        const ColorMapObject* palette = area.ColorMap ? area.ColorMap : _gif->SColorMap;
        if (!palette) Fail(D_GIF_ERR_NO_COLOR_MAP);
        _lastDisposal = control.DisposalMode;
        if (_lastDisposal == DISPOSE_PREVIOUS) _underLastImage = _canvas;

        Bytes line(area.Width);
        const auto drawRows = [&](int first, int step) {
            for (int row = first; row < area.Height; row += step) {
                Check(DGifGetLine(_gif.get(), line.data(), area.Width));
                // Rows below the canvas are still decoded, since the rows after them can only be
                // reached in order.
                if (area.Top + row >= _canvas.height) continue;
                for (int x = 0; x < area.Width && area.Left + x < _canvas.width; ++x) {
                    // Skipped pixels keep what lies beneath. Without a transparent colour the
                    // index is -1, which no byte equals.
                    if (line[x] == control.TransparentColor || line[x] >= palette->ColorCount) continue;
                    const GifColorType& colour = palette->Colors[line[x]];
                    PixelAt(area.Left + x, area.Top + row) = {colour.Red, colour.Green, colour.Blue};
                }
            }
        };
        if (!area.Interlace) return drawRows(0, 1);
        // Interlaced rows come in four passes: a height of 8 arrives as 0, 4, 2, 6, 1, 3, 5, 7.
        for (const auto [first, step] : {std::pair(0, 8), {4, 8}, {2, 4}, {1, 2}}) drawRows(first, step);
    }

    Bytes _file;
    ByteSpan _unread;
    std::unique_ptr<GifFileType, Closer> _gif;
    Picture _canvas;
    Picture _underLastImage;
    GifImageDesc _lastArea{};
    int _lastDisposal = DISPOSAL_UNSPECIFIED;
    bool _hasFrames = false;
    bool _isFirstRound = true;
};

class WebPReader final : public AnimationReader {
public:
    explicit WebPReader(Bytes file) : _file(std::move(file)) {
        // The decoder allocates its canvas at once, so the size is looked at first.
        if (!WebPGetInfo(_file.data(), _file.size(), &_width, &_height)) Fail();
        CheckCanvas(_width, _height);
        const WebPData data{_file.data(), _file.size()};
        // The decoder keeps pointing into `_file`, which must therefore outlive it and stay
        // unchanged.
        _decoder.reset(WebPAnimDecoderNew(&data, nullptr));
        WebPAnimInfo info;
        if (!_decoder || !WebPAnimDecoderGetInfo(_decoder.get(), &info)) Fail();
        _width = static_cast<int>(info.canvas_width);
        _height = static_cast<int>(info.canvas_height);
    }

    AnimationFrame Next() override {
        if (!WebPAnimDecoderHasMoreFrames(_decoder.get())) {
            WebPAnimDecoderReset(_decoder.get());
            // Timestamps start from zero again after a reset, so the last end must too.
            _timestamp = 0;
        }
        const int64_t start = _timestamp;
        uint8_t* canvas;
        if (!WebPAnimDecoderGetNext(_decoder.get(), &canvas, &_timestamp)) Fail();
        Picture picture(_width, _height);
        // The canvas belongs to the decoder, which reuses it for the next frame.
        std::memcpy(picture.pixels.data(), canvas, picture.bytes().size());
        // A timestamp marks a frame's end, so ends of 100 and 250 make the second frame last 150
        // ms.
        return {std::move(picture), _timestamp > start ? milliseconds(_timestamp - start) : kDefaultDuration};
    }

private:
    [[noreturn]] static void Fail() { throw Error("The WebP picture is damaged"); }

    Bytes _file;
    std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> _decoder{nullptr, WebPAnimDecoderDelete};
    int _width = 0;
    int _height = 0;
    int _timestamp = 0;  // milliseconds, at the end of the last frame
};

}  // namespace

std::unique_ptr<AnimationReader> AnimationReader::OpenGif(Bytes file) {
    return std::make_unique<GifReader>(std::move(file));
}

std::unique_ptr<AnimationReader> AnimationReader::OpenWebP(Bytes file) {
    return std::make_unique<WebPReader>(std::move(file));
}

void AnimationReader::CheckCanvas(int width, int height) {
    constexpr int kMaxSide = 4096;
    // Both limits are inclusive: 1 and 4096 pass, 0 and 4097 throw.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        throw Error("An animated picture cannot be {}x{} pixels", width, height);
    }
}

}  // namespace Morvex
