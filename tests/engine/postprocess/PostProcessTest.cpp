/*
 * Renders single frames and reads one pixel to check when a volume changes a camera's picture: by
 * its layer, and by how near the trigger is to its collider.
 */
#include "engine/physics/Collider.h"
#include "engine/postprocess/PostProcessLayer.h"
#include "engine/postprocess/PostProcessVolume.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

TEST_F(PixelTest, VolumesExposeThePictureByLayerAndNearness) {
    const auto camera = SpawnCamera(true, Color32(60, 60, 60));
    const auto layer = camera->gameObject()->AddComponent<PostProcessLayer>();
    layer->volumeTrigger = camera->transform();
    const auto shared = Create<PostProcessProfile>();
    shared->colorGrading = std::make_shared<ColorGrading>();
    const auto volume = Spawn<PostProcessVolume>();
    volume->sharedProfile = shared;
    volume->isGlobal = true;
    // Editing through profile() leaves the exposure of the shared profile at 0.
    volume->profile()->colorGrading->postExposure = 4.4f;
    const auto gray = [&] { return static_cast<int>(DrawFrame().at(5, 5).r); };

    EXPECT_EQ(shared->colorGrading->postExposure, 0);
    EXPECT_EQ(gray(), 60);
    layer->volumeLayer = 1;
    EXPECT_NEAR(gray(), 240, 1);

    volume->isGlobal = false;
    volume->gameObject()->AddComponent<BoxCollider>()->SetSize(Vector3(10));
    EXPECT_EQ(gray(), 60);
    volume->blendDistance = 10;
    // At half weight the exposure is 2.2 instead of 4.4, which doubles the gray of 60 instead of
    // quadrupling it.
    EXPECT_NEAR(gray(), 120, 1);
}

}  // namespace
}  // namespace Testing
