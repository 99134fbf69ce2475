#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/MeshEffect.h"

namespace Tavlo {

/// Reveals the image of its object in a circle that grows from the pivot, anew whenever the image's mesh is rebuilt.
/// All transitions share one material, so those that run together show the values written last.
class UIImageTransition final : public Morvex::MeshEffect {
public:
    static constexpr float MAX_RADIUS = 1.4f;  // in fractions of the image

    static void Describe(Morvex::Fields<UIImageTransition>& fields);

    /// In hundredths of the image per second.
    float transitionSpeed() const { return _transitionSpeed; }
    void SetTransitionSpeed(float speed);
    Morvex::Ref<Morvex::Image> image() const;

    void StartTransition();
    void ModifyMesh(Morvex::VertexList&) override { StartTransition(); }

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    float _transitionSpeed = 50;
    float _targetRadius = 0;
};

}  // namespace Tavlo
