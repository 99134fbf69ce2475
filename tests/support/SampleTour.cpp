/*
 * Walks through the sample app as a user would, by taps alone. The constructor only copies the
 * package and sets options, which Launch's Restart follows. Launch has to come before Visit and
 * SwitchLanguage, and each of these ends with the home page ready again.
 */
#include "support/SampleTour.h"

#include "app/FirstScene.h"
#include "core/utility/Files.h"
#include "engine/base/Error.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollRect.h"

namespace Testing {
namespace {

constexpr int kSlideFrames = 30;

Vector2 CentreOf(const Component& component) {
    const Ref<RectTransform> rectangle = RectTransform::Of(component);
    return rectangle->TransformPoint({rectangle->rect().center(), 0});
}

}  // namespace

SampleTour::SampleTour(Sandbox& sandbox) : _sandbox(sandbox), _user(sandbox) {
    Tavlo::Utility::CopyDirectory(ProgramPath("../sample"), sandbox.options.packagePath, "*");
    sandbox.options.screenWidth = 180;
    sandbox.options.screenHeight = 320;
}

void SampleTour::Launch() {
    _sandbox.Restart();
    Tavlo::LoadFirstScene();
    AwaitPage("home");
}

void SampleTour::Visit(const std::string& page, const Callback<void()>& look) {
    Tap(GameObject::Find("Open " + page));
    const Ref<Transform> body = AwaitPage(page)->transform()->Find("Body");
    look();
    // A tap may destroy or disable buttons later in the list, so each is checked just before its
    // turn.
    for (const Ref<Button>& button : body->GetComponentsInChildren<Button>()) {
        if (button && button->isActiveAndEnabled()) Tap(button->gameObject());
    }
    // The chat gets its frames to slide in before the tap and to slide out after it.
    if (const Ref<GameObject> close = GameObject::Find("CloseChat")) {
        _sandbox.Step(kSlideFrames);
        Tap(close);
        _sandbox.Step(kSlideFrames);
    }
    Tap(GameObject::Find("Bar/Row/Home"));
    // The reference turns null once its object is destroyed, so a body still here means that the
    // page stayed.
    if (body) throw Error("The page \"{}\" could not be left", page);
    AwaitPage("home");
}

void SampleTour::SwitchLanguage() {
    Tap(GameObject::Find("Bar/Row/Language"));
    AwaitPage("home");
}

Ref<GameObject> SampleTour::AwaitPage(const std::string& name) {
    // A page that is still loading says so with a child of that name.
    const auto ready = [&] {
        return GameObject::Find("Page " + name) && !GameObject::Find("Page " + name + "/Loading");
    };
    if (!_sandbox.StepUntil(ready, 120)) throw Error("The page \"{}\" did not appear", name);
    _sandbox.Step(10);
    return GameObject::Find("Page " + name);
}

void SampleTour::Tap(const Ref<GameObject>& object) {
    const Transform& target = *object->transform();
    if (const Ref<ScrollRect> scroll = target.GetComponentInParent<ScrollRect>(); scroll && scroll->vertical) {
        // With the view's centre at y = 160 and the target's at 100, the content moves up by 60.
        // The clamp then keeps it within its ends, so the target may stay off centre and its place
        // is worked out anew for the tap.
        const float below = CentreOf(*scroll).y - CentreOf(target).y;
        scroll->StopMovement();
        scroll->content->SetPosition(scroll->content->position() + Vector3(0, below, 0));
        scroll->SetVerticalNormalizedPosition(Math::Clamp01(scroll->verticalNormalizedPosition()));
    }
    _user.Tap(CentreOf(target));
    _sandbox.Step(4);
}

}  // namespace Testing
