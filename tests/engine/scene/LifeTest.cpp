/*
 * Follows objects from creation to destruction and checks which hooks run, in what order, and what
 * survives when hooks interfere. Probes write into the Journal service and then call its callback,
 * through which a test can act in the middle of a hook. Reading the journal empties it, so an
 * expectation covers only what happened since the last one. Walker keeps a similar record for
 * coroutines, and further tests cover transforms under new parents and the unloading of assets.
 */
#include <map>
#include <random>

#include "engine/base/Time.h"
#include "engine/scene/Asset.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

struct Journal {
    std::string text;
    Callback<void(Behaviour&, std::string_view hook)> onHook;
};

/// Writes each hook that it gets into the journal.
class Probe final : public Behaviour {
    // The text is written before the callback runs, so a hook is on record even if the callback
    // throws or destroys the probe.
    void Note(std::string_view hook) {
        Service<Journal>().text += fmt::format("{}.{} ", name(), hook);
        Service<Journal>().onHook(*this, hook);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Life : public EngineTest {
protected:
    Life() { Service<Journal>(); }
    // Callbacks may capture locals of a test by reference, and these are gone before the fixture
    // ends, while probes may still be alive to report hooks.
    ~Life() override { OnHook(nullptr); }

    static Ref<Probe> NewProbe(const char* name, const Ref<Transform>& parent = nullptr) {
        return GameObject::New(name, parent)->AddComponent<Probe>();
    }
    static std::string TakeJournal() { return std::exchange(Service<Journal>().text, ""); }
    static void OnHook(decltype(Journal::onHook) callback) { Service<Journal>().onHook = std::move(callback); }
};

TEST_F(Life, HooksComeInOrder) {
    const Ref<GameObject> parent = GameObject::New("parent");
    parent->SetActive(false);
    const Ref<Probe> probe = NewProbe("a", parent->transform());
    Step();
    EXPECT_EQ(TakeJournal(), "");

    parent->SetActive(true);
    Step(2);
    EXPECT_EQ(TakeJournal(), "a.create a.enable a.start a.update a.late a.update a.late ");

    probe->SetEnabled(false);
    Step();
    probe->SetEnabled(true);
    // Destroy is deferred: the probe still gets its update in the next step, and only then disable
    // and destroy.
    Destroy(parent);
    EXPECT_TRUE(probe);
    Step();
    EXPECT_EQ(TakeJournal(), "a.disable a.enable a.update a.late a.disable a.destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THAT(ErrorOf([&] { probe->enabled(); }), HasSubstr("Probe has been destroyed"));
}

TEST_F(Life, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    NewProbe("a");
    NewProbe("b");
    OnHook([](Behaviour& probe, std::string_view hook) {
        if (probe.name() == "a" && hook == "update") throw Error("broken");
    });
    Step();
    EXPECT_THAT(TakeJournal(), HasSubstr("a.update b.update a.late"));
    EXPECT_EQ(TakeLogged(LogType::Exception, "broken"), 1);
}

TEST_F(Life, OnDestroyCanRescueAChild) {
    const Ref<Probe> parent = NewProbe("parent"), child = NewProbe("child", parent->transform());
    OnHook([&](Behaviour& probe, std::string_view hook) {
        // Children are destroyed after the parent's own hook, so a child moved to the root here is
        // spared.
        if (parent == &probe && hook == "destroy") child->transform()->SetParent(nullptr);
    });
    DestroyImmediate(parent->gameObject());
    EXPECT_TRUE(child->isActiveAndEnabled());
}

TEST_F(Life, HooksMayDoAnythingToAnyObject) {
    std::mt19937 random(7);
    std::vector<Ref<Probe>> probes;
    std::map<int, std::string> lastHooks;
    int budget = 0;
    // Acts on random probes. The hooks this sets off call it again, and the budget is what ends
    // that recursion. a and b are copies because a nested call may grow probes and move its
    // elements.
    const auto meddle = [&] {
        const Ref<Probe> a = probes[random() % probes.size()], b = probes[random() % probes.size()];
        if (--budget < 0 || !a || !b) return;
        switch (random() % 7) {
            case 0: return DestroyImmediate(a->gameObject());
            case 1: return DestroyImmediate(a);
            case 2: return a->gameObject()->SetActive(!a->gameObject()->activeSelf());
            case 3: return a->SetEnabled(!a->enabled());
            case 4:
                // Putting a under its own descendant would throw, so such a draw does nothing.
                return b->transform()->IsChildOf(*a->transform()) ? void() : a->transform()->SetParent(b->transform());
            default: ErrorOf([&] { probes.push_back(NewProbe("more", a->transform())); });
        }
    };
    OnHook([&](Behaviour& probe, std::string_view hook) {
        // The new hook is recorded before meddling, since a nested hook of the same probe must be
        // compared with this one. An empty text marks a probe's first hook.
        const std::string last = std::exchange(lastHooks[probe.GetInstanceID()], std::string(hook));
        const bool wasOff = last == "create" || last == "disable";
        EXPECT_EQ(hook == "create", last.empty());
        // An enabled probe has to see disable before destroy: "update then destroy" fails,
        // "disable then destroy" passes.
        EXPECT_EQ(hook == "enable" || hook == "destroy", wasOff) << last << " then " << hook;
        // The first root runs its create hook before it is pushed, when a modulo by the size would
        // divide by zero.
        if (!probes.empty()) meddle();
    });

    const size_t before = (Scene::active(), Service<ObjectStore>().count());
    for (int frame = 0; frame < 400; ++frame) {
        budget = 30;
        std::erase(probes, nullptr);
        probes.push_back(NewProbe("root"));
        Step();
    }
    // Without a budget the hooks no longer create or move anything while the roots are taken down.
    budget = 0;
    for (const Ref<GameObject>& root : Scene::active()->GetRootGameObjects()) DestroyImmediate(root);
    EXPECT_EQ(Service<ObjectStore>().count(), before);
    for (const auto& [id, hook] : lastHooks) EXPECT_EQ(hook, "destroy");
    OnHook(nullptr);
}

TEST_F(Life, AtQuitTheOldestPersistentObjectGoesLast) {
    DontDestroyOnLoad(NewProbe("root")->gameObject());
    DontDestroyOnLoad(NewProbe("helper")->gameObject());
    NewProbe("scene");
    std::string order;
    OnHook([&](Behaviour& probe, std::string_view hook) { order += hook == "destroy" ? probe.name() + " " : ""; });
    Restart();
    EXPECT_EQ(order, "scene helper root ");
}

TEST_F(Life, TransformsKeepTheirPlaceInTheWorldUnderANewParent) {
    const Ref<Transform> parent = GameObject::New()->transform(), child = GameObject::New()->transform();
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vector3(2));
    child->SetPosition({5, 2, 3});

    child->SetParent(parent);
    // The child is 4 away along world x, which is the z axis of the turned parent, and the scale
    // of 2 halves that to 2.
    EXPECT_TRUE(Near(child->localPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(child->lossyScale(), Vector3(1)));
    EXPECT_TRUE(Near(child->forward(), kForward));
    parent->Translate({0, 1, 0});
    EXPECT_TRUE(Near(child->position(), {5, 3, 3}));
    EXPECT_THROW(parent->SetParent(child), Error);
}

TEST_F(Life, ADerivedTransformTakesOverTheRefsOfThePlainOne) {
    class Special final : public Transform {};
    const Ref<Transform> parent = GameObject::New()->transform(), child = GameObject::New("child", parent)->transform();
    parent->SetLocalPosition({1, 0, 0});
    parent->gameObject()->AddComponent<Special>();
    Step();
    EXPECT_TRUE(parent.As<Special>());
    EXPECT_EQ(child->parent(), parent);
    EXPECT_TRUE(Near(child->position(), {1, 0, 0}));
}

TEST_F(Life, UnusedAssetsGoWithThoseThatOnlyTheyHold) {
    struct Link final : Asset {
        Ref<Link> next;
    };
    const Ref<Link> kept = Create<Link>();
    // Nothing refers to the first of these, and only the first holds the second, so both go.
    Create<Link>()->next = Create<Link>();
    kept->next = Create<Link>();
    const size_t before = Service<ObjectStore>().count();
    UnloadUnusedAssets();
    Step(3);
    EXPECT_EQ(Service<ObjectStore>().count(), before - 2);
    EXPECT_TRUE(kept->next);
}

class Walker final : public Behaviour {
public:
    RoutineOf<int> CoCount(bool fail) {
        co_await NextFrame();
        if (fail) throw Error("tripped");
        co_return 7;
    }

    Routine CoWalk() {
        // A shared_ptr runs its deleter even for a null pointer, so this notes when the
        // coroutine's frame is torn down. It writes to steps, so the walker must still exist then.
        const std::shared_ptr<void> guard(nullptr, [this](void*) { steps += "unwound "; });
        steps += fmt::format("{}@{} ", co_await CoCount(false), Time::frameCount());
        co_await WaitForSeconds(0.5f);
        steps += fmt::format("waited@{} ", Time::frameCount());
        onStep();
        co_await CoCount(true);
    }

    std::string steps;
    Callback<void()> onStep;
};

TEST_F(Life, RoutinesWaitNestAndPassExceptionsUp) {
    const Ref<Walker> walker = Spawn<Walker>();
    const RoutineHandle handle = walker->StartRoutine(walker->CoWalk());
    // Disabling the component does not stop its routines; deactivating its object does.
    walker->SetEnabled(false);
    Step(10, 0.1);
    // Frame 1 ends the wait for the next frame, and five more steps of 0.1 make up the 0.5
    // seconds, hence frame 6.
    EXPECT_EQ(walker->steps, "7@1 waited@6 unwound ");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(TakeLogged(LogType::Exception, "tripped"), 1);
}

TEST_F(Life, RoutinesStopWithTheirObjectEvenFromInside) {
    const Ref<Walker> deactivated = Spawn<Walker>(), selfDestroying = Spawn<Walker>();
    deactivated->StartRoutine(deactivated->CoWalk());
    deactivated->gameObject()->SetActive(false);
    EXPECT_EQ(deactivated->steps, "unwound ");

    // Destroys the walker while its own routine is still running further up the stack.
    selfDestroying->onStep = [&] { DestroyImmediate(selfDestroying->gameObject()); };
    selfDestroying->StartRoutine(selfDestroying->CoWalk());
    Step(10, 0.1);
    EXPECT_FALSE(selfDestroying);
}

}  // namespace
}  // namespace Testing
