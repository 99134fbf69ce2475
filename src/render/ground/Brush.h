#pragma once

#include "engine/graphics/Camera.h"
#include "engine/scene/Layers.h"

/// What the painters share.
namespace Tavlo {

/// One splash of paint, thrown along a ray.
struct BrushStroke {
    /// Gives a brush material what "brush.glsl" reads.
    void ApplyTo(Morvex::Material& material) const;

    Morvex::Color color;
    Morvex::Vector3 origin;
    Morvex::Vector3 direction;
    Morvex::Vector3 normal;  // of the surface that was hit
    float size = 1;          // across, in the world
    Morvex::Ref<Morvex::Texture> brush;
};

struct SingleMorvexLayer {
    static void Describe(Morvex::Fields<SingleMorvexLayer>& fields);

    int LayerIndex() const { return m_LayerIndex; }
    int Mask() const { return Morvex::Layers::MaskOf(m_LayerIndex & (Morvex::Layers::kCount - 1)); }

    int m_LayerIndex = 0;
};

namespace LayerMaskExt {

/// Layers count modulo 32.
inline bool Contains(int mask, int layer) { return (mask & SingleMorvexLayer{layer}.Mask()) != 0; }

}  // namespace LayerMaskExt

namespace CameraCommon {

/// A shared camera that renders only when told to. Each user sets it up anew.
Morvex::Ref<Morvex::Camera> GetCmpCamera();

}  // namespace CameraCommon
}  // namespace Tavlo
