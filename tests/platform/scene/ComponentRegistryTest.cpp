/*
 * Checks the registry that maps type names in scene documents to component types, and the reading
 * of their fields from JSON. Some tests ask the registry directly for types, fields, methods and
 * hook masks; others load a small document through SceneLoader and look at the component that
 * comes out. The field table covers good and bad values alike: a bad value must leave its default
 * in place and produce exactly one error line naming the field. The registry is shared by the
 * whole process, while the objects made from it live in the World, which has to be reset between
 * loads.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SceneTestSupport.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"

using namespace engine;
using namespace scenetest;

namespace {

class ComponentRegistryTest : public SceneFixture {
protected:
    // A probe on "Root" with the given fields; "Other" stands beside it for references.
    SceneProbe* LoadProbe(const std::string& fields) {
        // The argument is pasted in unquoted as the value of "fields", so it must be a complete
        // JSON object. {"flag": true} gives a "Root" whose single component is {"type":
        // "SceneProbe", "fields": {"flag": true}}.
        const std::string doc = R"([{"name": "Root", "components": [{"type": "SceneProbe", "fields": )" + fields +
                                R"(}]}, {"name": "Other"}])";
        // The second argument is the name that the loader puts into its error lines; the field
        // test below expects exactly this one.
        const auto roots = SceneLoader::LoadText(doc, "scenes/Fields.json");
        // "Root" comes first in the document and so is roots[0]. The probe outlives the local list
        // but must not be used once the world has been reset.
        return roots.empty() ? nullptr : roots[0]->GetComponent<SceneProbe>();
    }
};

TEST_F(ComponentRegistryTest, FindsTypesByDocumentName) {
    ComponentRegistry& registry = ComponentRegistry::Get();
    // FindComponent answers only for component types, while Find answers for records as well,
    // which is why the two are compared on the same record name below.
    const TypeInfo* probe = registry.FindComponent("SceneProbe");
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->isComponent());
    // Records are found by name but are no components.
    ASSERT_NE(registry.Find("SceneProbeRecord"), nullptr);
    EXPECT_FALSE(registry.Find("SceneProbeRecord")->isComponent());
    EXPECT_EQ(registry.FindComponent("SceneProbeRecord"), nullptr);
    // A namespace-qualified registration is known by its class name alone.
    EXPECT_NE(registry.FindComponent("SceneProbeChild"), nullptr);
    EXPECT_EQ(registry.Find("scenetest::SceneProbeChild"), nullptr);

    // Compared for equality, so the type must have the update hook in its mask and no other.
    EXPECT_EQ(registry.FindComponent("SceneUpdater")->hookMask(), Component::HOOK_UPDATE);
    EXPECT_EQ(probe->hookMask(), 0u);

    GameObject* g = GameObject::Create("G");
    auto* child = g->AddComponent<SceneProbeChild>();
    // AddComponent accepts a type the registry does not know. Only the name lookup shows the
    // difference, and it answers with an empty string.
    auto* unregistered = g->AddComponent<SceneUnregistered>();
    EXPECT_EQ(registry.TypeNameOf(child), "SceneProbeChild");
    EXPECT_EQ(registry.TypeNameOf(unregistered), "");
}

TEST_F(ComponentRegistryTest, CreatesThroughAttachComponentSoHooksRun) {
    GameObject* g = GameObject::Create("G");
    // AddTo creates the component from its registry entry alone, without the C++ type being named,
    // and returns it as the base class.
    Component* c = ComponentRegistry::Get().FindComponent("SceneUpdater")->AddTo(g);
    // Proves the real type first, which the static_cast below depends on.
    ASSERT_NE(dynamic_cast<SceneUpdater*>(c), nullptr);
    Frame();
    Frame();
    // Two frames give two updates, so the component is already updated in the first frame after it
    // was attached.
    EXPECT_EQ(static_cast<SceneUpdater*>(c)->updates, 2);
}

TEST_F(ComponentRegistryTest, DerivedTypeInheritsFieldsAndMethodsOfItsBase) {
    const TypeInfo* child = ComponentRegistry::Get().FindComponent("SceneProbeChild");
    const TypeInfo* declaring = nullptr;
    // The optional second argument receives the type that declares the field: here the base,
    // although the search began at the derived type. An unknown name gives null, as the check for
    // "nothing" shows.
    ASSERT_NE(child->FindField("label", &declaring), nullptr);
    EXPECT_EQ(declaring->name(), "SceneProbe");
    EXPECT_NE(child->FindMethod("PokeBy"), nullptr);
    EXPECT_EQ(child->FindField("nothing"), nullptr);

    // Inherited and own fields stand side by side in one "fields" object: "label" belongs to the
    // base and "extra" to the derived type.
    const auto roots = SceneLoader::LoadText(
        R"([{"name": "C", "components": [{"type": "SceneProbeChild", "fields": {"label": "kid", "extra": 4}}]}])",
        "scenes/Child.json");
    // at() throws if the load returned nothing, which fails the test instead of reading past the
    // end.
    auto* probe = roots.at(0)->GetComponent<SceneProbeChild>();
    EXPECT_EQ(probe->label, "kid");
    EXPECT_EQ(probe->extra, 4);
}

TEST_F(ComponentRegistryTest, SecondRegistrationOfANameIsRefused) {
    // Tries to put another class under a name that is already taken.
    const bool added = ComponentRegistry::RegisterComponent<SceneUnregistered>("SceneProbe", [](auto&) {});
    EXPECT_FALSE(added);
    EXPECT_TRUE(log.Contains("[ComponentRegistry] \"SceneProbe\" is registered twice"));
    // The refused class stays wholly unknown: looking it up by an instance finds nothing either,
    // so a refusal leaves no half-made entry behind.
    EXPECT_EQ(ComponentRegistry::Get().TypeOf(GameObject::Create("G")->AddComponent<SceneUnregistered>()), nullptr);
}

// One row of the field test: the JSON to load, a predicate on the resulting probe, and the
// expected error. The predicate runs for bad rows too, where it states what the field must still
// hold.
struct FieldCase {
    const char* fields;
    std::function<bool(const SceneProbe&)> check;
    const char* error;  // what the one error line says after the object path, or null
};

// A refused value is never clamped or rounded: 256 for "small" leaves 0 and not 255, and 2.5 for
// "count" leaves 0 and not 2. A list with one bad element stays empty as a whole, so [1, "x"] does
// not keep the 1, whereas in a record or among the component's fields the good neighbours are
// kept. Both number fields share the 3.4e38 limit, even "precise", which is compared as a double.
TEST_F(ComponentRegistryTest, ReadsEveryValueTypeAndNamesTheFaultyField) {
    // In colours each pair of hex digits is divided by 255: "#ff8000" gives 1, 128/255 and 0 with
    // alpha 1, and a fourth pair sets the alpha, so "80" there is 128/255. A vector written as an
    // object may leave out axes, which then stay 0. A number for "mood" is the value of the
    // enumerator and not its position: 5 is Sleepy, while 2 matches none of the three and is
    // refused.
    const FieldCase cases[] = {
        {R"({"flag": true})", [](const SceneProbe& p) { return p.flag; }, nullptr},
        {R"({"flag": 1})", [](const SceneProbe& p) { return !p.flag; }, "SceneProbe.flag: expected true or false"},
        {R"({"count": -7})", [](const SceneProbe& p) { return p.count == -7; }, nullptr},
        {R"({"count": 2.0})", [](const SceneProbe& p) { return p.count == 2; }, nullptr},
        {R"({"count": 2.5})", [](const SceneProbe& p) { return p.count == 0; }, "SceneProbe.count: expected a whole number"},
        {R"({"count": 3000000000})", [](const SceneProbe& p) { return p.count == 0; },
         "SceneProbe.count: expected a whole number from -2147483648 to 2147483647"},
        {R"({"small": 255})", [](const SceneProbe& p) { return p.small == 255; }, nullptr},
        {R"({"small": 256})", [](const SceneProbe& p) { return p.small == 0; },
         "SceneProbe.small: expected a whole number from 0 to 255"},
        {R"({"small": -1})", [](const SceneProbe& p) { return p.small == 0; },
         "SceneProbe.small: expected a whole number from 0 to 255"},
        {R"({"speed": 1.5, "precise": 7})", [](const SceneProbe& p) { return p.speed == 1.5f && p.precise == 7.0; }, nullptr},
        {R"({"speed": "fast"})", [](const SceneProbe& p) { return p.speed == 0.0f; }, "SceneProbe.speed: expected a number"},
        // Numbers beyond a float would turn into infinity and spoil every sum they enter.
        {R"({"speed": 3.4e38})", [](const SceneProbe& p) { return p.speed == 3.4e38f; }, nullptr},
        {R"({"speed": 3.5e38})", [](const SceneProbe& p) { return p.speed == 0.0f; },
         "SceneProbe.speed: expected a number of at most 3.4e38 either way, not the number 3.5e+38"},
        {R"({"precise": -1e300})", [](const SceneProbe& p) { return p.precise == 0.0; },
         "SceneProbe.precise: expected a number of at most 3.4e38"},
        {R"({"offset": [1e39, 2]})", [](const SceneProbe& p) { return p.offset == Vector2(); },
         "SceneProbe.offset: expected [x, y] of numbers of at most 3.4e38 either way"},
        {R"({"point": {"z": 1e300}})", [](const SceneProbe& p) { return p.point == Vector3(); },
         "SceneProbe.point: expected [x, y, z] of numbers of at most 3.4e38 either way"},
        {R"({"tint": [1e300, 0, 0]})", [](const SceneProbe& p) { return p.tint == Color(); },
         "SceneProbe.tint: expected a colour \"#rrggbb\" of numbers of at most 3.4e38 either way"},
        {R"({"label": "hi"})", [](const SceneProbe& p) { return p.label == "hi"; }, nullptr},
        {R"({"label": 3})", [](const SceneProbe& p) { return p.label.empty(); }, "SceneProbe.label: expected a string"},
        {R"({"offset": [1, 2]})", [](const SceneProbe& p) { return p.offset == Vector2(1, 2); }, nullptr},
        {R"({"offset": {"y": 4}})", [](const SceneProbe& p) { return p.offset == Vector2(0, 4); }, nullptr},
        {R"({"offset": [1]})", [](const SceneProbe& p) { return p.offset == Vector2(); }, "SceneProbe.offset: expected [x, y]"},
        {R"({"point": [1, 2, 3]})", [](const SceneProbe& p) { return p.point == Vector3(1, 2, 3); }, nullptr},
        {R"({"point": {"x": 1, "w": 2}})", [](const SceneProbe& p) { return p.point == Vector3(); },
         "SceneProbe.point: expected [x, y, z]"},
        {R"({"tint": "#ff8000"})", [](const SceneProbe& p) { return p.tint == Color(1, 128 / 255.0f, 0, 1); }, nullptr},
        {R"({"tint": "#FF800080"})", [](const SceneProbe& p) { return p.tint.a == 128 / 255.0f && p.tint.r == 1; }, nullptr},
        {R"({"tint": [0, 0.5, 1]})", [](const SceneProbe& p) { return p.tint == Color(0, 0.5f, 1, 1); }, nullptr},
        {R"({"tint": "#ff80zz"})", [](const SceneProbe& p) { return p.tint == Color(); },
         "SceneProbe.tint: expected a colour \"#rrggbb\""},
        {R"({"mood": "Busy"})", [](const SceneProbe& p) { return p.mood == Mood::Busy; }, nullptr},
        {R"({"mood": 5})", [](const SceneProbe& p) { return p.mood == Mood::Sleepy; }, nullptr},
        {R"({"mood": 2})", [](const SceneProbe& p) { return p.mood == Mood::Calm; },
         "SceneProbe.mood: expected one of \"Calm\", \"Busy\", \"Sleepy\""},
        {R"({"mood": "Angry"})", [](const SceneProbe& p) { return p.mood == Mood::Calm; },
         "SceneProbe.mood: expected one of \"Calm\", \"Busy\", \"Sleepy\", not \"Angry\""},
        {R"({"numbers": [1, 2, 3]})", [](const SceneProbe& p) { return p.numbers == std::vector<int>{1, 2, 3}; }, nullptr},
        {R"({"numbers": [1, "x"]})", [](const SceneProbe& p) { return p.numbers.empty(); },
         "SceneProbe.numbers[1]: expected a whole number"},
        {R"({"numbers": 4})", [](const SceneProbe& p) { return p.numbers.empty(); }, "SceneProbe.numbers: expected a list"},
        {R"({"record": {"id": "a", "count": 3, "other": "Other"}})",
         [](const SceneProbe& p) { return p.record.id == "a" && p.record.count == 3 && p.record.other->name() == "Other"; },
         nullptr},
        // A bad member of a record spoils only that member.
        {R"({"record": {"id": "a", "count": "many"}})",
         [](const SceneProbe& p) { return p.record.id == "a" && p.record.count == 0; },
         "SceneProbe.record.count: expected a whole number"},
        {R"({"record": {"nope": 1}})", [](const SceneProbe&) { return true; },
         "SceneProbe.record.nope: unknown field of SceneProbeRecord"},
        {R"({"record": [1]})", [](const SceneProbe&) { return true; }, "SceneProbe.record: expected an object of SceneProbeRecord"},
        {R"({"records": [{"id": "a"}, {"id": "b", "count": 2}]})",
         [](const SceneProbe& p) { return p.records.size() == 2 && p.records[1].id == "b" && p.records[1].count == 2; },
         nullptr},
        {R"({"speeed": 1, "label": "kept"})", [](const SceneProbe& p) { return p.label == "kept"; },
         "SceneProbe.speeed: unknown field"},
    };
    for (const FieldCase& c : cases) {
        // Adds the row's JSON to every failure message in this pass, since the checks below look
        // the same for all rows.
        SCOPED_TRACE(c.fields);
        // Without this the error count would include lines from earlier rows.
        log.Clear();
        SceneProbe* probe = LoadProbe(c.fields);
        // Also a rule for the bad rows: a faulty field costs that field and not the component.
        ASSERT_NE(probe, nullptr);
        EXPECT_TRUE(c.check(*probe));
        if (c.error) {
            // Exactly one, so a single bad value must not set off follow-up errors. The next check
            // then looks for the document name, the object path and the field in that line.
            EXPECT_EQ(ErrorCount(), 1u) << LogText();
            EXPECT_TRUE(log.Contains(std::string("[SceneLoader] scenes/Fields.json: \"Root\" ") + c.error)) << LogText();
        } else {
            EXPECT_EQ(ErrorCount(), 0u) << LogText();
        }
        // Removes "Root" and "Other" before the next row loads objects of the same names;
        // otherwise a reference to "Other" would no longer name a single object. The probe pointer
        // is not used after this.
        World::Get().Reset();
    }
}

}  // namespace
