/*
 * Checks that object trees written as JSON can be loaded as templates, copied and saved without
 * losing their references. The Switch in kRoom points at a Lamp on a child, so each of these
 * operations has a link inside the tree to resolve; a link to an object outside it is added by
 * hand. The component types have to be registered by name before anything is loaded.
 */
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class Lamp : public Behaviour {
public:
    static void Describe(Fields<Lamp>& fields) { fields.Add("tint", &Lamp::tint); }

    Color tint = Colors::kWhite;
};

class Switch final : public Lamp {
public:
    struct Wire {
        static void Describe(Fields<Wire>& fields) {
            fields.Add("lamp", &Wire::lamp);
            fields.Add("volts", &Wire::volts);
        }

        Ref<Lamp> lamp;
        uint8_t volts = 12;
    };

    static void Describe(Fields<Switch>& fields) {
        // Without this "tint" would be an unknown field of Switch, and kRoom sets it there.
        fields.Inherit<Lamp>();
        fields.Add("wires", &Switch::wires);
        fields.Add("outside", &Switch::outside);
    }

    // Throws if the wires are not filled in yet, and would see a white lamp if the lamp's own
    // fields came later than this hook.
    void OnCreate() override { tintSeenAtCreation = wires.at(0).lamp->tint; }

    std::vector<Wire> wires;
    Ref<GameObject> outside;
    Color tintSeenAtCreation;
};

// "#Ceiling:Lamp#2" means the second Lamp on the object Ceiling, which stands later in the text
// than the reference to it.
constexpr std::string_view kRoom = R"({
    "name": "Room", "layer": "UI",
    "components": {"Switch": {"tint": "#f00", "wires": [{"lamp": "#Ceiling:Lamp#2", "volts": 5}]}},
    "children": [{
        "name": "Ceiling",
        "components": {
            "Transform": {"localPosition": [0, 3, 0], "localRotation": [0, 90, 0]},
            "Lamp": {}, "Lamp#2": {"tint": [0, 0, 1], "enabled": false}}}]})";

class Hierarchy : public EngineTest {
protected:
    Hierarchy() {
        Service<ComponentTypes>().Add<Lamp>("Lamp");
        Service<ComponentTypes>().Add<Switch>("Switch");
    }
};

TEST_F(Hierarchy, ACopyOfATemplateRefersToItsOwnObjects) {
    const Ref<GameObject> room = LoadHierarchy(Json::Parse(kRoom)), street = GameObject::New("Street");
    room->GetComponent<Switch>()->outside = street;
    EXPECT_FALSE(room->activeInHierarchy());

    const Ref<Switch> copy = Instantiate(*room)->GetComponent<Switch>();
    const Ref<Transform> ceiling = copy->transform()->Find("Ceiling");
    EXPECT_EQ(copy->wires[0].lamp, ceiling->GetComponents<Lamp>().at(1));
    EXPECT_FALSE(copy->wires[0].lamp->enabled());
    // The street lies outside the template, so the copy shares it.
    EXPECT_EQ(copy->outside, street);
    EXPECT_EQ(copy->tint, Colors::kRed);
    EXPECT_EQ(copy->tintSeenAtCreation, Colors::kBlue);
    // A quarter turn about y takes forward (0, 0, 1) to (1, 0, 0), and the ceiling's height adds 3
    // to y.
    EXPECT_TRUE(Near(ceiling->TransformPoint(kForward), {1, 3, 0}));
}

TEST_F(Hierarchy, WhatIsSavedLoadsAgain) {
    const std::string saved = SaveHierarchy(*LoadHierarchy(Json::Parse(kRoom))).Dump();
    const Ref<GameObject> room = LoadHierarchy(Json::Parse(saved));
    EXPECT_EQ(room->GetComponent<Switch>()->wires.at(0).lamp->tint, Colors::kBlue);
    EXPECT_EQ(room->GetComponent<Switch>()->wires.at(0).volts, 5);
    EXPECT_EQ(room->layer(), 5);
}

TEST_F(Hierarchy, ABadRecordNamesItsPlaceAndLeavesNothingBehind) {
    // Messages lead through component, field and index to the mistake; 300 does not fit the
    // uint8_t of volts, which ends at 255.
    const std::pair<const char*, const char*> kCases[] = {
        {R"("Toaster": {})", "A: components: unknown component \"Toaster\""},
        {R"("Lamp": {"hue": 1})", "A: Lamp: unknown field \"hue\""},
        {R"("Switch": {"wires": [{"volts": 300}]})", "A: Switch: wires: 0: volts: 300 is out of range"},
        {R"("Switch": {"wires": [{"lamp": "#B"}]})", "lamp: no object is called \"B\""},
        {R"("Switch": {"outside": "x@y.ab"})", "outside: \"x@y.ab\" is no GameObject"}};
    // Asked for before the count, so that anything made on its first use is not taken for a
    // leftover.
    Scene::dormant();
    const size_t before = Service<ObjectStore>().count();
    for (const auto& [component, message] : kCases) {
        const Json node = Json::Parse(fmt::format(R"({{"name": "A", "components": {{{}}}}})", component));
        EXPECT_THAT(ErrorOf([&] { LoadHierarchy(node); }), HasSubstr(message));
    }
    EXPECT_EQ(Service<ObjectStore>().count(), before);
}

}  // namespace
}  // namespace Testing
