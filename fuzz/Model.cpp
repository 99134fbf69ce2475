// A model file is read or refused, whatever it holds.

#include "engine/assets/AssetImporters.h"
#include "engine/assets/ModelData.h"

using namespace Morvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        ModelData::FromGltf({.bytes = {data, data + size}});
    } catch (const std::exception&) {
    }
    return 0;
}
