#pragma once

#include "engine/graphics/Camera.h"

namespace Tavlo {

/// What the viewing camera's size is divided by. Scenes store the 3.
enum class REFLECTION_TEXTURE_SIZE { s1 = 2, s2 = 3, s4 = 4 };

namespace QmrCommonResource {

/// Makes `rt` unless it is there with this size. Having to replace one is logged as an error.
void CheckRT(const std::string& name, Morvex::Ref<Morvex::RenderTexture>& rt, int width, int height, int depth,
             Morvex::RenderTextureFormat format, bool minMap);
void SafeRelease(Morvex::Ref<Morvex::RenderTexture>& rt);

}  // namespace QmrCommonResource

/// A level reflector such as water. After each frame's updates it draws the scene from below its object, and publishes
/// the texture, which it owns, with the matrix that finds a point of the world in it.
class PlanarReflection : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<PlanarReflection>& fields);

    REFLECTION_TEXTURE_SIZE textureSise = REFLECTION_TEXTURE_SIZE::s2;
    Morvex::Ref<Morvex::Camera> targetCamera;  // the main camera when none
    Morvex::Ref<Morvex::Camera> reflectionCamera;
    Morvex::Ref<Morvex::RenderTexture> rt;
    int cullMark;

protected:
    explicit PlanarReflection(int layers) : cullMark(layers) {}

    /// Makes the reflection camera and its texture ready to render, and publishes them.
    void Prepare(Morvex::RenderTextureFormat format);
    void OnDisable() override;
};

/// The reflector that scripts drive.
class Reflection final : public PlanarReflection {
public:
    /// A service.
    struct Shared {
        /// Without it, every reflector's shader falls back to a plain colour.
        bool enableRef = true;
    };

    Reflection() : PlanarReflection(0) {}

private:
    void OnEnable() override;
    void OnLateUpdate() override;
};

/// The reflector that scenes set up, which also hands its texture to a material.
class ReflectionCurrent final : public PlanarReflection {
public:
    static void Describe(Morvex::Fields<ReflectionCurrent>& fields);
    ReflectionCurrent() : PlanarReflection(-1) {}

    Morvex::Ref<Morvex::Material> mat;

private:
    void OnLateUpdate() override;
};

}  // namespace Tavlo
