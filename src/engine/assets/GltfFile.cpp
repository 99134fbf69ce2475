/*
 * Parses a glTF model, as text or in its binary form, into the tinygltf model that this object is,
 * and hands out its contents with the bounds checked. The constructor checks the binary framing
 * and the required extensions before tinygltf sees the bytes. Afterwards View is the way into the
 * buffers for both ImageFile and ReadNumbers, which check places only when they are asked for.
 * Whatever does not fit throws an Error, and `_numbersRead` adds up over the object's life.
 */
#include "engine/assets/GltfFile.h"

#include <bit>

#include "engine/base/Strings.h"

namespace Morvex {
namespace {

/// Bounds the memory that a small file can claim, through accessors without data or by using one many times.
constexpr size_t kMaxNumbers = 64 << 20;
// 12 bytes of file header, then 8 for the length and type of the first chunk.
constexpr size_t kBinaryHeaderSize = 20;  // with that of the JSON chunk

struct ComponentType {
    explicit ComponentType(int code, bool normalized = false) : code(code), normalized(normalized) {
        // Doubles are refused although tinygltf knows their size, since Read has no case for them
        // and would take four of their bytes as an integer.
        if (code == TINYGLTF_COMPONENT_TYPE_DOUBLE || tinygltf::GetComponentSizeInBytes(code) <= 0) {
            throw Error("{} is no component type", code);
        }
    }

    size_t size() const { return tinygltf::GetComponentSizeInBytes(code); }

    // The caller has to make sure that size() bytes are there.
    double Read(const uint8_t* bytes) const {
        switch (code) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadInteger<int8_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadInteger<uint8_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadInteger<int16_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadInteger<uint16_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_FLOAT: break;
            default: return ReadInteger<uint32_t>(bytes);
        }
        const float value = std::bit_cast<float>(LoadLittleEndian<uint32_t>(bytes));
        if (!std::isfinite(value)) throw Error("a number is not finite");
        return value;
    }

    template <class T>
    double ReadInteger(const uint8_t* bytes) const {
        const double value = LoadLittleEndian<T>(bytes);
        // Signed types reach one step further down than up: for int8_t, 127 gives 1 and -128 gives
        // -1.008, which is raised to -1.
        return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
    }

    int code;
    bool normalized;
};

// The last element needs only its own size and not a whole stride: 3 elements of 12 bytes at a
// stride of 16 fit into 2 * 16 + 12 = 44 bytes, but not into 43. Dividing avoids a product that
// could overflow. The stride must not be 0, and a negative count, turned into a huge size_t, is
// refused too.
void RequireRoom(ByteSpan bytes, size_t count, size_t stride, size_t elementSize) {
    if (count > 0 && (bytes.size() < elementSize || (bytes.size() - elementSize) / stride < count - 1)) {
        throw Error("an accessor reaches beyond its buffer view");
    }
}

/// Keeps the file as it is. One inside a buffer is fetched later, since the parser has not checked where it lies.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

/// The model reaches the files of its own bundle, and no others.
tinygltf::FsCallbacks FilesOf(const ImportSource& source) {
    // Turns an Error into a message and false, which is how tinygltf expects a callback to report
    // failure.
    const auto read = [](Bytes* content, std::string* error, const std::string& path, void* user) {
        try {
            *content = static_cast<ImportSource*>(user)->readFile(path.starts_with("./") ? path.substr(2) : path);
            return true;
        } catch (const Error& failure) {
            if (error) *error += failure.what();
            return false;
        }
    };
    // Claims that every file exists, so that a missing one fails in the read, with the reason that
    // readFile gives.
    return {.FileExists = [](const std::string&, void*) { return true; },
            .ExpandFilePath = [](const std::string& path, void*) { return path; },
            .ReadWholeFile = read,
            .user_data = const_cast<ImportSource*>(&source)};
}

}  // namespace

GltfFile::GltfFile(const ImportSource& source) {
    const ByteSpan bytes = source.bytes;
    const bool binary = AsText(bytes).starts_with("glTF");
    ByteSpan text = bytes;
    if (binary) {
        if (bytes.size() < kBinaryHeaderSize) throw Error("the file is cut short");
        const size_t length = LoadLittleEndian<uint32_t>(&bytes[12]);
        // Subtracts instead of adding to the length, which comes from the file. The check above
        // keeps the difference from wrapping.
        if (length > bytes.size() - kBinaryHeaderSize) throw Error("the file is cut short");
        text = bytes.subspan(kBinaryHeaderSize, length);
        // What follows the JSON may be nothing, or a chunk with 8 bytes of header of its own: with
        // 108 bytes left, its length may be 100 at most.
        const ByteSpan rest = bytes.subspan(kBinaryHeaderSize + length);
        if (!rest.empty() && (rest.size() < 8 || LoadLittleEndian<uint32_t>(rest.data()) > rest.size() - 8)) {
            throw Error("the file is cut short");
        }
    }
    // Our own parser goes first, because it refuses nesting that would overflow the stack of the other.
    const Json record = Json::Parse(AsText(text));
    // Looks only at extensions that the file requires; one that it merely uses does not stop it.
    // Quantized meshes need nothing special in ReadNumbers, which turns every component type into
    // doubles.
    for (const Json& extension : record["extensionsRequired"].items()) {
        const std::string& name = extension.AsString();
        if (name != "KHR_materials_unlit" && name != "KHR_mesh_quantization") throw Error("{} is not supported", name);
    }

    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImage, nullptr);
    parser.SetFsCallbacks(FilesOf(source));
    std::string error, warning;
    const bool parsed =
        binary ? parser.LoadBinaryFromMemory(this, &error, &warning, bytes.data(), bytes.size())
               : parser.LoadASCIIFromString(this, &error, &warning, AsText(bytes).data(), bytes.size(), "");
    // The parser's message may span several lines, and is joined into one here.
    if (!parsed) throw Error("{}", Strings::ReplaceAll(Strings::Trim(error), "\n", " "));
}

ByteSpan GltfFile::View(int bufferView, size_t offset) const {
    const tinygltf::BufferView& view = At(bufferViews, bufferView, "buffer view");
    const ByteSpan buffer = At(buffers, view.buffer, "buffer").data;
    // The order matters: the offset is checked first, so that the subtraction cannot wrap. In a
    // buffer of 100 bytes, a view at 40 may be 60 long. An `offset` at the very end gives an empty
    // span.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset ||
        offset > view.byteLength) {
        throw Error("buffer view {} reaches beyond its buffer", bufferView);
    }
    return buffer.subspan(view.byteOffset, view.byteLength).subspan(offset);
}

// Gives the file still encoded. The span points into this model and must not outlive it.
ByteSpan GltfFile::ImageFile(int index) const {
    const tinygltf::Image& image = At(images, index, "image");
    if (image.bufferView >= 0) return View(image.bufferView, 0);
    if (image.image.empty()) throw Error("there is no image \"{}\"", image.uri);
    return image.image;
}

// Returns `width` numbers for each element, whatever the accessor's own component count and type.
std::vector<double> GltfFile::ReadNumbers(int index, size_t width) {
    const tinygltf::Accessor& accessor = At(accessors, index, "accessor");
    const ComponentType type(accessor.componentType, accessor.normalized);
    const size_t components = std::max(tinygltf::GetNumComponentsInType(accessor.type), 1);
    const size_t elementSize = components * type.size();

    ByteSpan data;
    size_t stride = elementSize;
    if (accessor.bufferView >= 0) {
        data = View(accessor.bufferView, accessor.byteOffset);
        // A stride of 0 means tightly packed: three floats then advance by 12, while an
        // interleaved view with a stride of 32 advances by 32.
        stride = std::max(bufferViews[accessor.bufferView].byteStride, elementSize);
        RequireRoom(data, accessor.count, stride, elementSize);
    }
    // Runs before the memory is taken. The count is checked by itself first, which keeps the
    // product small, and reading the same accessor again counts again.
    if (accessor.count > kMaxNumbers || (_numbersRead += accessor.count * width) > kMaxNumbers) {
        throw Error("the model is too large");
    }

    // Components that the file lacks stay 1, so a colour of three read with a width of 4 is
    // opaque. An accessor without a buffer view starts as zeros.
    std::vector<double> numbers(accessor.count * width, data.empty() ? 0 : 1);
    const auto readElement = [&](size_t element, const uint8_t* bytes) {
        // Surplus components are dropped: of four, a width of 3 takes the first three.
        for (size_t i = 0; i < std::min(components, width); ++i) {
            numbers[element * width + i] = type.Read(bytes + i * type.size());
        }
    };
    for (size_t i = 0; i < accessor.count && !data.empty(); ++i) readElement(i, &data[i * stride]);

    // Sparse entries replace single elements of what was read above, or of the zeros when there is
    // no view.
    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        const ComponentType placeType(sparse.indices.componentType);
        const ByteSpan places = View(sparse.indices.bufferView, sparse.indices.byteOffset);
        const ByteSpan values = View(sparse.values.bufferView, sparse.values.byteOffset);
        // Places and values are tightly packed, so the stride is the size of one.
        RequireRoom(places, sparse.count, placeType.size(), placeType.size());
        RequireRoom(values, sparse.count, elementSize, elementSize);
        for (int i = 0; i < sparse.count; ++i) {
            const double place = placeType.Read(&places[i * placeType.size()]);
            // The places come from the file and index `numbers`: with 10 elements, 0 to 9 are
            // allowed.
            if (place < 0 || place >= accessor.count) throw Error("accessor {} has no element {}", index, place);
            readElement(static_cast<size_t>(place), &values[i * elementSize]);
        }
    }
    return numbers;
}

}  // namespace Morvex
