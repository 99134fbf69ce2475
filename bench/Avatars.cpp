/*
 * Changes one avatar's sliders and makeup 50 times between two frames, then reports how many
 * uploads and draws follow, and after that compares the time of a frame with 100 animated avatars
 * to one with 10. The sample avatar has to be installed before the first spawn. The avatar used
 * for the changes is destroyed before the frames are timed, so that it is not one more than the
 * ten.
 */
#include "character/avatar/AvatarBoneAdjustPart.h"
#include "character/avatar/AvatarMakeupRoot.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Texture.h"
#include "support/Measure.h"
#include "support/SampleAvatar.h"

using namespace Tavlo;
using namespace Testing;

namespace {

void MeasureChanges(Sandbox& sandbox, GameObject& pip) {
    const Ref<Texture> textures[] = {LoadAssetNow<Texture>(sandbox, "Lips@avatar"),
                                     LoadAssetNow<Texture>(sandbox, "Rouge@avatar")};
    const auto parts = pip.GetComponentsInChildren<AvatarBoneAdjustPart>();
    const auto uploads = [&] {
        int sum = 0;
        for (const auto& part : parts) sum += part->uploadCount();
        return sum;
    };
    // What the new avatar still has to upload or draw falls into this frame, before the counters
    // are read.
    sandbox.Step();
    const int uploadsBefore = uploads();
    const int64_t passesBefore = Gpu::work().drawCalls;
    for (int i = 1; i <= 50; ++i) {
        // The value differs in each round, from 0.02 to 1, so no call repeats what its slider
        // already has.
        pip.GetComponent<AvatarBoneAdjustRoot>()->SetBoneAdjustControllerValue(i % 2 ? "faceWidth" : "build", i / 50.f);
        // The parts run from 3 to 7 in turn. Five is odd, so a part gets the other texture at its
        // next turn: part 4 has textures[1] at i = 1 and textures[0] at i = 6.
        pip.GetComponent<AvatarMakeupRoot>()->SetPartTexture(static_cast<AvatarMakeupPart>(3 + i % 5), textures[i % 2]);
    }
    sandbox.Step(3);
    ReportAtMost("Uploads for each part after 50 slider changes",
                 static_cast<double>(uploads() - uploadsBefore) / parts.size(), 1);
    ReportAtMost("Composites after 50 makeup changes", Gpu::work().drawCalls - passesBefore, 1);
}

/// With no camera there is no drawing.
double SecondsOfFrames(Sandbox& sandbox, int newAvatars) {
    while (newAvatars-- > 0) SpawnPip(sandbox)->GetComponent<Animator>()->SetFloat("speed", 1);
    double fastest = Math::kInfinity;
    // The fastest round is the one least disturbed by the rest of the machine.
    for (int round = 0; round < 50; ++round) fastest = std::min(fastest, SecondsOf([&] { sandbox.Step(48); }));
    return fastest / 48;
}

}  // namespace

int main() {
    Sandbox sandbox;
    InstallSampleAvatar(sandbox);
    const Ref<GameObject> pip = SpawnPip(sandbox);
    MeasureChanges(sandbox, *pip);
    DestroyImmediate(pip);

    const double ten = SecondsOfFrames(sandbox, 10);
    // The ten from the call before are still in the sandbox, so 90 more make 100. Ten times the
    // avatars may take 12 times as long.
    const double hundred = SecondsOfFrames(sandbox, 90);
    fmt::print("A frame of 100 walking avatars takes {:.2f} ms\n", hundred * 1000);
    ReportAtMost("Frame with 100 animated avatars / with 10", hundred / ten, 12);
}
