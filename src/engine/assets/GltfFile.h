#pragma once

#include <tiny_gltf.h>

#include <span>

#include "engine/assets/AssetImporters.h"
#include "engine/base/Error.h"

namespace Morvex {

/// A parsed glTF file, with checked access to what the parser takes on trust. For ModelData.cpp alone.
class GltfFile : public tinygltf::Model {
public:
    explicit GltfFile(const ImportSource& source);

    template <class T>
    static const T& At(const std::vector<T>& list, int index, std::string_view what) {
        if (index < 0 || index >= std::ssize(list)) throw Error("there is no {} {}", what, index);
        return list[index];
    }

    ByteSpan ImageFile(int image) const;
    /// The accessor's numbers, `width` to an element. Missing components are 1, and normalised ones are scaled.
    std::vector<double> ReadNumbers(int accessor, size_t width);

private:
    ByteSpan View(int bufferView, size_t offset) const;

    size_t _numbersRead = 0;
};

}  // namespace Morvex
