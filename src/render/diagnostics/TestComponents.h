#pragma once

#include "engine/base/Color.h"
#include "engine/physics/Collider.h"
#include "engine/timeline/PlayableDirector.h"

namespace Morvex {
class Animator;
class Texture2D;
}  // namespace Morvex

/// Components that authors put into test scenes.
namespace Tavlo {

/// Lifts an actor to the surface of the water that it touches, once that is deep enough to swim in.
class SwimTest final : public Morvex::Behaviour, public Morvex::ITriggerListener {
public:
    static void Describe(Morvex::Fields<SwimTest>& fields);

    void OnTriggerEnter(Morvex::Collider& other) override;
    void OnTriggerStay(Morvex::Collider& other) override;
    void OnTriggerExit(Morvex::Collider& other) override;

    Morvex::Ref<Morvex::Animator> animator;

private:
    void SetLift(float lift);
};

/// Makes the camera beside it draw a depth texture.
class CameraDepthOnOffTest final : public Morvex::Behaviour {
private:
    void OnStart() override;
};

/// Turns its object while the left mouse button drags.
class CameraRotControllerTest final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<CameraRotControllerTest>& fields);

    float scale = 0.1f;  // degrees for each pixel

private:
    void OnUpdate() override;

    Morvex::Vector3 pressPos;
};

/// Only holds values, to try out authoring tools on.
class LabelDemo final : public Morvex::Behaviour {
public:
    enum class TestEnum { A, B, C };

    static void Describe(Morvex::Fields<LabelDemo>& fields);

    TestEnum enum1 = TestEnum::A;
    bool fog01 = true;
    float fogDensity = 0.02f, fogHeightFalloff = 0.2f, fogHeight = 0;
    bool fog02 = true;
    float fogDensity2 = 0.02f, fogHeightFalloff2 = 0.2f, fogHeight2 = 0;
    Morvex::Color fogInscatteringColor{0.447f, 0.639f, 1, 1};
    bool op = true;
    float val = 1;
    Morvex::Ref<Morvex::Texture2D> fishMap;
};

/// Removes its object once the authoring tool's object that it serves is gone.
class MakeEditorWindowUpdate final : public Morvex::Behaviour {
public:
    static inline Morvex::Ref<Morvex::Object> global;

private:
    void OnUpdate() override;
};

/// A timeline clip that refuses to be played.
class MyPlayableAsset final : public Morvex::PlayableAsset {
public:
    static void Describe(Morvex::Fields<MyPlayableAsset>&) {}

    Playable CreatePlayable(Morvex::GameObject& owner) override;
};

}  // namespace Tavlo
