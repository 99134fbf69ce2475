/*
 * Publishes the tweening library to Lua under the global Glide.Tweening, outside the engine
 * module. BindEngineTween registers the enums, then Tween with its two subclasses, then the Tweens
 * functions, and finally the shortcuts that start a tween straight from a transform, canvas group
 * or graphic. Tweens.To is overloaded on the type of the end value, where a plain number means
 * double; 64-bit integers have the separate names ToInteger and ToUnsigned. Delegate names for
 * callbacks, getters and setters complete the set.
 */
#include "bindings/Binding.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

namespace Tavlo {
namespace {

/// As a function of the class Shortcuts, and as a method of its target.
template <class Target, class Function>
void BindShortcut(const Lua::Module& tweening, const char* name, Function function,
                  const Lua::DefaultArguments& defaults = {}) {
    // One function serves both forms because its first parameter is the target:
    // Shortcuts.DOMove(transform, ...) passes it explicitly, and transform:DOMove(...) passes it
    // as self. Defaults fill parameters from the end, so the same list suits both.
    tweening.Table("Shortcuts").Static(name, function, defaults);
    tweening.Extend<Target>().Method(name, function, defaults);
}

void BindShortcuts(const Lua::Module& tweening) {
    BindShortcut<Transform>(tweening, "DOMove", &DOMove);
    BindShortcut<Transform>(tweening, "DOLocalMove", &DOLocalMove);
    BindShortcut<Transform>(tweening, "DOLocalMoveX", &DOLocalMoveX);
    BindShortcut<Transform>(tweening, "DOLocalMoveY", &DOLocalMoveY);
    BindShortcut<Transform>(tweening, "DOLocalMoveZ", &DOLocalMoveZ);
    // DOScale is overloaded, so its bare name cannot settle the Function template parameter; the
    // cast selects one signature. This one takes a Vector3 as end value, with a scale for each
    // axis.
    BindShortcut<Transform>(tweening, "DOScale", static_cast<TweenPtr (*)(Transform&, Vector3, float)>(&DOScale));
    // Registered under the same name as the previous one and told apart by its end value, a single
    // float.
    BindShortcut<Transform>(tweening, "DOScale", static_cast<TweenPtr (*)(Transform&, float, float)>(&DOScale));
    // When a script gives no mode, both rotation shortcuts use RotateMode::Shortest.
    BindShortcut<Transform>(tweening, "DORotate", &DORotate, Defaults(RotateMode::Shortest));
    BindShortcut<Transform>(tweening, "DOLocalRotate", &DOLocalRotate, Defaults(RotateMode::Shortest));
    BindShortcut<RectTransform>(tweening, "DOAnchorPos", &DOAnchorPos);
    BindShortcut<RectTransform>(tweening, "DOSizeDelta", &DOSizeDelta);
    // As methods, the two DOFade functions live on different classes. In the Shortcuts table they
    // share one name, so there the first argument, a CanvasGroup or a Graphic, decides which one
    // runs.
    BindShortcut<CanvasGroup>(tweening, "DOFade", static_cast<TweenPtr (*)(CanvasGroup&, float, float)>(&DOFade));
    BindShortcut<Graphic>(tweening, "DOFade", static_cast<TweenPtr (*)(Graphic&, float, float)>(&DOFade));
    BindShortcut<Graphic>(tweening, "DOColor", &DOColor);
    // Bound on Component so that the classes derived from it, Transform among them, inherit it.
    // Tweens are matched by the address of the component it is called on, so a tween whose target
    // is another component of the same object is not matched. Unless the script passes true,
    // complete is false.
    BindShortcut<Component>(
        tweening, "DOKill", [](Component& target, bool complete) { return Tweens::Kill(&target, complete); },
        Defaults(false));
}

}  // namespace

void BindEngineTween(const Modules& modules) {
    const Lua::Module tweening = modules.globals.Sub("Glide").Sub("Tweening");
    tweening.Enum<Ease>("Ease", {{"Unset", Ease::Unset},           {"Linear", Ease::Linear},
                                 {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                                 {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                                 {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                                 {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                                 {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
                                 {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
                                 {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
                                 {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
                                 {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
                                 {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
                                 {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
                                 {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                                 {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                                 {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
                                 {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
                                 {"Flash", Ease::Flash},           {"InFlash", Ease::InFlash},
                                 {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash}});
    tweening.Enum<LoopType>("LoopType", {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}});
    tweening.Enum<RotateMode>("RotateMode", {{"Shortest", RotateMode::Shortest}, {"Absolute", RotateMode::Absolute}});
    tweening.Enum<TweenClock>("TweenClock", {{"Scaled", TweenClock::Scaled}, {"Unscaled", TweenClock::Unscaled}});
    tweening.Enum<TweenState>("TweenState", {{"Playing", TweenState::Playing},
                                             {"Paused", TweenState::Paused},
                                             {"Completed", TweenState::Completed},
                                             {"Killed", TweenState::Killed}});
    tweening.Table("Easing").Static("Evaluate", &EvaluateEase);

    // No constructor is bound: scripts obtain tweens from Tweens.To, the shortcuts or
    // Sequence.New. SetLoops without a loop type uses Restart, and Kill without an argument passes
    // false.
    tweening.Class<Tween>("Tween")
        .Method("SetEase", &Tween::SetEase)
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetClock", &Tween::SetClock)
        .Method("SetTarget", &Tween::SetTarget)
        .Method("OnUpdate", &Tween::OnUpdate)
        .Method("OnComplete", &Tween::OnComplete)
        .Method("Pause", &Tween::Pause)
        .Method("Play", &Tween::Play)
        .Method("Complete", &Tween::Complete)
        .Method("IsActive", &Tween::IsActive)
        .Property("state", &Tween::state)
        .Property("duration", &Tween::duration)
        .Property("target", &Tween::target)
        .Method("SetLoops", &Tween::SetLoops, Defaults(LoopType::Restart))
        .Method("Kill", &Tween::Kill, Defaults(false));

    // Has no members of its own; it gives scripts the type name and everything inherited from
    // Tween.
    tweening.Class<Tweener, Tween>("Tweener");
    // A sequence is itself a Tween, so easing, loops, callbacks and Kill apply to it as a whole.
    tweening.Class<Sequence, Tween>("Sequence")
        .Static("New", &Sequence::New)
        .Method("Append", &Sequence::Append)
        .Method("Join", &Sequence::Join)
        .Method("Insert", &Sequence::Insert)
        .Method("AppendInterval", &Sequence::AppendInterval)
        .Method("AppendCallback", &Sequence::AppendCallback);

    // The end value picks the overload.
    tweening.Table("Tweens")
        .Static("IsTweening", &Tweens::IsTweening)
        .Static("To", &Tweens::To<double>)
        .Static("To", &Tweens::To<std::string>)
        .Static("To", &Tweens::To<Vector2>)
        .Static("To", &Tweens::To<Vector3>)
        .Static("To", &Tweens::To<Vector4>)
        .Static("To", &Tweens::To<Quaternion>)
        .Static("To", &Tweens::To<Color>)
        .Static("To", &Tweens::To<Rect>)
        .Static("To", &Tweens::To<RectOffset>)
        .Static("ToInteger", &Tweens::To<int64_t>)
        .Static("ToUnsigned", &Tweens::To<uint64_t>)
        .Static("Kill", &Tweens::Kill, Defaults(false))
        .Static("KillAll", &Tweens::KillAll, Defaults(false));

    // Runs after the RotateMode enum is registered, as the rotation shortcuts carry a RotateMode
    // default.
    BindShortcuts(tweening);
    tweening.Delegate("TweenCallback");
    tweening.Delegate("TweenCallback_float");

    const Lua::Module core = tweening.Sub("Core");
    core.Table("TweenRunner").StaticProperty("activeCount", &Tweens::activeCount);
    // Declaring the loop variable as std::string matters: the list holds string literals, and
    // joining "Getter_" to a const char* with + would not compile. To support another value type,
    // add its name here; the matching To overload is a separate entry above.
    for (const std::string type : {"float", "double", "int", "uint", "long", "ulong", "string", "Vector2", "Vector3",
                                   "Vector4", "Quaternion", "Color", "Rect", "RectOffset"}) {
        // Each name yields a pair, for example Getter_float and Setter_float, so the 14 names
        // produce 28 delegates.
        core.Delegate("Getter_" + type);
        core.Delegate("Setter_" + type);
    }
}

}  // namespace Tavlo
