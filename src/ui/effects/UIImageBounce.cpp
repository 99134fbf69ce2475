/*
 * Lends materials to images and takes them back. EnableBounce borrows one per image through
 * ApplyMaterial, which writes the image's values into it and records the loan; DisableBounce works
 * from those records alone, so _isApplyChildren may change in between.
 */
#include "ui/effects/UIImageBounce.h"

#include "core/containers/RingBuffer.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/canvas/Canvas.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Fields.h"
#include "ui/effects/EffectTargets.h"

namespace Tavlo {

using namespace Morvex;

namespace {

struct BouncePool {
    Ref<Material> GetMaterial() {
        // An empty queue gives null, and a new material is made. A reused one still holds its last
        // borrower's values, which ApplyMaterial overwrites.
        const Ref<Material> material = s_materialQueue.PopFront();
        return material ? material : Material::New("Tavlo/UI/UIBounce");
    }

    void PutMaterial(const Ref<Material>& material) {
        // The queue takes up to 30 materials; one that it refuses is destroyed.
        if (material && !s_materialQueue.PushBack(material)) Destroy(material);
    }

    RingBuffer<Ref<Material>> s_materialQueue{30};
};

}  // namespace

void UIImageBounce::Describe(Fields<UIImageBounce>& fields) {
    fields.Add("_isEnable", &UIImageBounce::_isEnable);
    fields.Add("_isApplyChildren", &UIImageBounce::_isApplyChildren);
    fields.Add("cycleTime", &UIImageBounce::cycleTime);
}

void UIImageBounce::SetIsEnable(bool enable) {
    if (Change(_isEnable, enable)) enable ? EnableBounce() : DisableBounce();
}

void UIImageBounce::OnEnable() {
    if (_isEnable) EnableBounce();
}

void UIImageBounce::EnableBounce() {
    // Returns earlier loans first, so that enabling twice, as by SetIsEnable and then OnEnable,
    // does not borrow twice for one image.
    DisableBounce();
    if (!_isApplyChildren) return ApplyMaterial(EffectTargets::Own<Image>(*this));
    for (const Ref<Image>& image : EffectTargets::All(*this, m_AllImages, [](Image&) { return true; })) {
        ApplyMaterial(image);
    }
}

void UIImageBounce::DisableBounce() {
    for (const auto& [image, material] : std::exchange(_loans, {})) {
        // An image that was given another material in the meantime keeps it.
        if (image && image->material() == material) image->SetMaterial(nullptr);
        Service<BouncePool>().PutMaterial(material);
    }
}

void UIImageBounce::ApplyMaterial(const Ref<Image>& image) {
    if (!image) return;
    const Ref<Material> material = Service<BouncePool>().GetMaterial();
    material->SetVector("_VertexParams", GetVertexParams(*image));
    material->SetFloat("_CycleTime", cycleTime);
    // A random start within the cycle keeps the images from moving in step.
    material->SetFloat("_DeltaTime", Random::Range(0.f, cycleTime));
    image->SetMaterial(material);
    _loans.push_back({image, material});
}

Vector4 UIImageBounce::GetVertexParams(const Image& image) {
    const auto canvas = image.GetComponentInParent<Canvas>(true);
    if (!canvas) return {};
    return {Vector2(canvas->rootCanvas()->transform()->InverseTransformPoint(image.transform()->position())), 0, 0};
}

}  // namespace Tavlo
