/*
 * Holds six pictures until upload, then hands them to the driver as the sides of a cube map and
 * drops them.
 */
#include "engine/graphics/Cubemap.h"

#include <GLES3/gl3.h>

#include "engine/base/Error.h"

namespace Morvex {

Cubemap::Cubemap(std::array<Picture, 6> faces, bool mipChain)
    : Texture(faces[0].width, faces[0].height, mipChain), _faces(std::move(faces)) {
    for (const Picture& face : _faces) {
        // Both sides are held against the first face's width, so the first face is itself proved
        // square.
        if (face.width != width() || face.height != width())
            throw Error("The faces of a cube map must be equal squares");
    }
    SetWrapMode(TextureWrapMode::Clamp);
}

void Cubemap::Upload() {
    for (GLenum side = GL_TEXTURE_CUBE_MAP_POSITIVE_X; Picture & face : _faces) {
        face.FlipVertically();  // unlike flat textures, faces start at the top
        glTexImage2D(side++, 0, GL_RGBA8, width(), width(), 0, GL_RGBA, GL_UNSIGNED_BYTE, face.pixels.data());
    }
    // A full mip chain adds about a third, and 6 faces * 4/3 make 8.
    _gpuTexture.SetBytes(_faces[0].bytes().size() * (mipmapCount() > 1 ? 8 : 6));
    _faces = {};
}

}  // namespace Morvex
