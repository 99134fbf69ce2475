#pragma once

#include "engine/canvas/Image.h"

namespace Tavlo {

/// Makes the image of its object, or all those below it, bounce, each with a material on loan from a shared pool.
/// Disabling it also switches the bouncing off.
class UIImageBounce final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UIImageBounce>& fields);

    bool isEnable() const { return _isEnable; }
    void SetIsEnable(bool enable);
    bool isApplyChildren() const { return _isApplyChildren; }
    void SetIsApplyChildren(bool apply) { _isApplyChildren = apply; }

    float cycleTime = 2;  // seconds

private:
    struct Loan {
        Morvex::Ref<Morvex::Image> image;
        Morvex::Ref<Morvex::Material> material;
    };

    void OnEnable() override;
    void OnDisable() override { SetIsEnable(false); }
    void OnDestroy() override { SetIsEnable(false); }

    void EnableBounce();
    void DisableBounce();
    void ApplyMaterial(const Morvex::Ref<Morvex::Image>& image);
    /// The image's place in the space that its vertices reach the shader in.
    static Morvex::Vector4 GetVertexParams(const Morvex::Image& image);

    bool _isEnable = false;
    bool _isApplyChildren = false;
    std::vector<Morvex::Ref<Morvex::Image>> m_AllImages;
    std::vector<Loan> _loans;
};

}  // namespace Tavlo
