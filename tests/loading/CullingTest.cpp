/*
 * Drives a culling manager with proxies that record their hooks as text, "+" for shown and "-" for
 * hidden, so one string checks both the number and the order of calls. Positions or registrations
 * change first, and Step then lets the manager act on them. The last test goes through Lua, where
 * a component reports to script callbacks.
 */
#include "loading/CullingManager.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Tavlo;

struct Proxy final : CullingBase {
    Vector3 GetPosition() const override { return position; }
    float GetRadius() const override { return 0; }
    void OnVisible() override {
        calls += "+";
        // Runs after the "+" is recorded, so a hook that removes its own proxy leaves "+-".
        onVisible();
    }
    void OnInvisible() override { calls += "-"; }

    Vector3 position;
    std::string calls;
    Callback<void()> onVisible;
};

class Culling : public PixelTest {
protected:
    Culling() {
        _manager.SetMainCamera(_camera);
        // Two bounds make three bands: 0 up to 15, 1 up to 30, and 2 beyond.
        _manager.SetBoundingDistances({15, 30});
    }

    Ref<Camera> _camera = SpawnCamera(false);
    CullingManager _manager;
};

TEST_F(Culling, AProxyShowsInViewAndWithinItsBand) {
    Proxy proxy;
    proxy.position.z = 10;
    _manager.AddCullingProxy(proxy);
    Step();
    EXPECT_EQ(proxy.calls, "");
    EXPECT_TRUE(_manager.IsVisible(0));
    _manager.UpdateBoundSpherePosition(0, {0, 0, 50});
    Step();
    EXPECT_TRUE(_manager.IsVisible(0));  // the limit on the distance is the proxy's own
    EXPECT_EQ(_manager.GetDistance(0), 2);
    // 0 shows the proxy, 1 changes nothing, -20 hides it and 0 shows it again; the removal below
    // adds the last "-".
    for (const float z : {0, 1, -20, 0}) {
        _manager.UpdateBoundSpherePosition(0, {0, 0, z});
        Step();
    }
    _manager.RemoveCullingProxy(proxy);
    EXPECT_EQ(proxy.calls, "+-+-");
    _manager.RemoveCullingProxy(proxy);
    EXPECT_EQ(TakeLogged(LogType::Error, "RemoveCullingProxy: no such proxy!!cullingIndex = -1"), 1);
}

TEST_F(Culling, HooksMayAddAndRemoveProxies) {
    Proxy a, b, c, late;
    auto doomed = std::make_unique<Proxy>();
    for (Proxy* proxy : {&a, &b, doomed.get(), &c}) _manager.AddCullingProxy(*proxy);
    a.onVisible = [&] {
        _manager.RemoveCullingProxy(a);
        // The last proxy fills the freed slot: c moves from 3 to 0 during the walk, and must still
        // be shown exactly once.
        EXPECT_EQ(c.GetCullingIndex(), 0);
        doomed.reset();
        _manager.AddCullingProxy(late);
    };
    Step(2);
    EXPECT_EQ(a.calls + b.calls + c.calls + late.calls, "+-+++");
    // Four, less a and the destroyed one, plus late.
    EXPECT_EQ(_manager.sphereCount(), 3);
}

TEST_F(Culling, AFullManagerRefuses) {
    // Sized at once, so that no proxy moves after the manager has been given it.
    std::vector<Proxy> proxies(CullingManager::MAX_SPHERE_COUNT + 1);
    for (Proxy& proxy : proxies) _manager.AddCullingProxy(proxy);
    EXPECT_EQ(TakeLogged(LogType::Error, "no room"), 1);
    EXPECT_EQ(proxies.back().GetCullingIndex(), -1);
}

TEST_F(Culling, ScriptsFollowAMovingObject) {
    RunLua(R"(
        events = ""
        manager = Tavlo.CullingManager.New()
        manager:SetMainCamera(Morvex.Camera.main)
        manager:SetBoundingDistances({15, 30})
        proxy = Morvex.GameObject.New("Proxy"):AddComponent(Tavlo.CullingBehaviour)
        proxy:StartCulling()
        for _, name in ipairs({"Visible", "Invisible", "DistanceChanged"}) do
            proxy["on" .. name .. "Callback"] = function(_, band) events = events .. name .. band .. " " end
        end
        proxy.cullingManager, proxy.dynamic = manager, true
        proxy:StartCulling()
        proxy.transform.position = Morvex.Vector3.New(0, 0, 10))");
    // The object moved after StartCulling, so band 1 shows that a dynamic proxy's position is
    // followed.
    Step();
    DestroyImmediate(GameObject::Find("Proxy"));
    EXPECT_EQ(RunLua("return events"), "Visible1 DistanceChanged1 Invisible0 ");
    EXPECT_THAT(LuaError("manager:UpdateBoundSpherePosition(0, Morvex.Vector3.zero)"), HasSubstr("no sphere"));
    EXPECT_THAT(LuaError("manager:Destroy() manager:Enable() manager:IsVisible(0)"), HasSubstr("destroyed"));
}

}  // namespace
}  // namespace Testing
