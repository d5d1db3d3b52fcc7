/*
 * Feeds JSON text to the scene loader, then inspects the objects it builds and the errors it logs.
 * A load creates the tree and sets its fields, resolves path references across the whole of it,
 * and only then wakes the components. A faulty entry costs one log line naming the file and the
 * object while its neighbours still load, and runaway nesting stops at fixed limits. Log and World
 * are shared, so tests that loop over cases clear the log before each load and reset the World
 * after building objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "SceneTestSupport.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneLoader.h"

using namespace engine;
using namespace scenetest;

namespace {

class SceneLoaderTest : public SceneFixture {
protected:
    // Takes the first root whose name matches the part before the slash and leaves the rest to
    // Transform::Find. It does not go on to a second root of the same name, which the loader's own
    // path lookup does, so it suits scenes with distinct root names. Returns null when nothing
    // matches.
    static GameObject* At(const std::vector<GameObject*>& roots, std::string_view path) {
        const auto slash = path.find('/');
        for (GameObject* root : roots) {
            // Without a slash the position is npos, and substr(0, npos) is the whole path.
            if (root->name() != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return root;
            // For "Canvas/Panel/Button" the root is Canvas and Find gets "Panel/Button".
            Transform* t = root->transform()->Find(path.substr(slash + 1));
            return t ? t->gameObject() : nullptr;
        }
        return nullptr;
    }
    // Null stands both for a missing object and for one that has no SceneProbe.
    static SceneProbe* ProbeAt(const std::vector<GameObject*>& roots, std::string_view path) {
        GameObject* g = At(roots, path);
        return g ? g->GetComponent<SceneProbe>() : nullptr;
    }
};

TEST_F(SceneLoaderTest, BuildsObjectsWithTheirTransformTagActiveFlagAndChildren) {
    const auto roots = SceneLoader::LoadText(R"(
        // comments are allowed
        {"objects": [
          {"name": "Canvas", "tag": "UI",
           "transform": {"position": [1, 2], "rotation": 90, "scale": 2},
           "children": [
             {"name": "Panel", "active": false, "transform": {"position": [0, 1, 5], "scale": [3, 4]},
              "children": [{"name": "Button", "components": [{"type": "SceneUpdater", "enabled": false}]}]}
           ]},
          {"name": "Second"}
        ]})",
                                             "scenes/Tree.json");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(ErrorCount(), 0u) << LogText();
    GameObject* canvas = roots[0];
    EXPECT_EQ(canvas->tag(), "UI");
    // A position given as two numbers gets a z of 0.
    EXPECT_EQ(canvas->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(canvas->transform()->localRotation(), 90.0f);
    // A single number scales x and y and leaves z at 1, and a pair such as [3, 4] also gets a z of
    // 1, so a flat scale never squashes depth to 0.
    EXPECT_EQ(canvas->transform()->localScale(), Vector3(2, 2, 1));
    GameObject* panel = At(roots, "Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(0, 1, 5));
    EXPECT_EQ(panel->transform()->localScale(), Vector3(3, 4, 1));
    GameObject* button = At(roots, "Canvas/Panel/Button");
    ASSERT_NE(button, nullptr);
    // Button has no active flag of its own; it is inactive because its parent Panel is.
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_FALSE(button->GetComponent<SceneUpdater>()->enabled());
    EXPECT_EQ(roots[1]->name(), "Second");
}

TEST_F(SceneLoaderTest, ReferencesAreResolvedForTheWholeTreeBeforeAnyAwake) {
    // The first object refers forwards to objects and components declared after it.
    const auto roots = SceneLoader::LoadText(R"([
        {"name": "First", "components": [
            {"type": "SceneOrderProbe", "fields": {"label": "first"}},
            {"type": "SceneProbe", "fields": {
                "target": "Later/Deep", "peer": "Later", "objects": ["Later", "Later/Deep", null, ""],
                "anyRef": {"path": "Later/Deep", "type": "SceneOrderProbe"}}}]},
        {"name": "Later", "components": [{"type": "SceneProbe", "fields": {"label": "later"}}],
         "children": [{"name": "Deep", "components": [{"type": "SceneOrderProbe", "fields": {"label": "deep"}}]}]}
    ])",
                                             "scenes/Refs.json");
    EXPECT_EQ(ErrorCount(), 0u) << LogText();
    SceneProbe* first = ProbeAt(roots, "First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->target.Get(), At(roots, "Later/Deep"));
    EXPECT_EQ(first->peer.Get(), ProbeAt(roots, "Later"));
    // A null entry keeps its slot as a null reference, so positions in the field match those in
    // the file, and it counts as no error.
    ASSERT_EQ(first->objects.size(), 4u);
    EXPECT_EQ(first->objects[1].Get(), At(roots, "Later/Deep"));
    EXPECT_TRUE(first->objects[2].IsNull());
    EXPECT_TRUE(first->objects[3].IsNull());
    // The field accepts any component, so the path alone would not say which one is meant; the
    // type settles it.
    EXPECT_EQ(first->anyRef.Get(), At(roots, "Later/Deep")->GetComponent<SceneOrderProbe>());
    // Awake saw its references and the fields of the component it refers to.
    EXPECT_EQ(first->targetNameInAwake, "Deep");
    EXPECT_EQ(first->peerLabelInAwake, "later");
    // Labels are fields: an Awake that saw "?" would have run before the fields were set.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first.Awake", "first.OnEnable", "deep.Awake", "deep.OnEnable"}));
    // Awake and OnEnable ran inside LoadText, one object after the other in document order. Start
    // waits for the first frame.
    Frame();
    EXPECT_EQ(Calls().back(), "deep.Start");
}

TEST_F(SceneLoaderTest, ReferenceFaultsLeaveTheFieldNullAndSayWhy) {
    const struct {
        const char* fields;
        // The end of the logged line, after the object's name. For a list field it includes the
        // index of the bad entry, as in objects[1].
        const char* error;
    } cases[] = {
        {R"({"target": "Nowhere/At/All"})", "SceneProbe.target: no object at \"Nowhere/At/All\""},
        {R"({"target": 5})", "SceneProbe.target: expected a path \"Parent/Child\""},
        {R"({"peer": "Plain"})", "SceneProbe.peer: no SceneProbe on \"Plain\""},
        {R"({"peer": {"path": "Plain", "type": "SceneOrderProbe"}})", "SceneProbe.peer: no SceneOrderProbe on \"Plain\""},
        {R"({"peer": {"path": "Ordered", "type": "SceneOrderProbe"}})",
         "SceneProbe.peer: SceneOrderProbe on \"Ordered\" is not a SceneProbe"},
        {R"({"anyRef": "Ordered"})", "SceneProbe.anyRef: a reference to any component needs {\"path\": ..., \"type\": ...}"},
        {R"({"anyRef": {"path": "Ordered", "type": "Nope"}})", "SceneProbe.anyRef: unknown component type \"Nope\""},
        {R"({"objects": ["Plain", "Missing"]})", "SceneProbe.objects[1]: no object at \"Missing\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        log.Clear();
        // Plain has no components and Ordered has only a SceneOrderProbe, so a reference can fail
        // on the object, on the component, or on a component that exists but does not fit the
        // field.
        const auto roots = SceneLoader::LoadText(
            std::string(R"([{"name": "Root", "components": [{"type": "SceneProbe", "fields": )") + c.fields +
                R"(}]}, {"name": "Plain"}, {"name": "Ordered", "components": [{"type": "SceneOrderProbe"}]}])",
            "scenes/Refs.json");
        SceneProbe* probe = ProbeAt(roots, "Root");
        ASSERT_NE(probe, nullptr);
        // One bad entry empties the whole list: "Plain" exists, yet objects does not keep it when
        // "Missing" fails beside it.
        EXPECT_TRUE(probe->target.IsNull() && probe->peer.IsNull() && probe->anyRef.IsNull() && probe->objects.empty());
        EXPECT_EQ(ErrorCount(), 1u) << LogText();
        EXPECT_TRUE(log.Contains(std::string("[SceneLoader] scenes/Refs.json: \"Root\" ") + c.error)) << LogText();
        World::Get().Reset();
    }
}

TEST_F(SceneLoaderTest, AFaultSkipsWhatItSpoilsAndTheRestLoads) {
    // Each row spoils one thing, from a single field up to the whole entry. The numbers 1e39 and
    // -1e300 are valid as doubles but lie outside the range of a float, about 3.4e38, so they are
    // refused before they could turn into infinity in a transform.
    const struct {
        const char* object;  // the faulty entry, loaded between two good objects
        // An entry without a usable name is called by its index: the faulty one is [1] because
        // Before is [0], and a bad first child of Bad is Bad/[0].
        const char* error;
        // A number as a name costs only the name: that object stays, under the default name
        // GameObject.
        const char* survivor;  // a path that must still exist, or null
    } cases[] = {
        {R"({"name": "Bad", "components": [{"type": "NoSuchType"}, {"type": "SceneProbe"}]})",
         "\"Bad\" components[0]: unknown component type \"NoSuchType\"", "Bad"},
        {R"({"name": "Bad", "components": [{"fields": {}}]})", "\"Bad\" components[0]: expected {\"type\"", "Bad"},
        {R"({"name": "Bad", "components": {"type": "SceneProbe"}})", "\"Bad\" components: expected a list", "Bad"},
        {R"({"name": "Bad", "components": [{"type": "SceneProbe", "fields": {"tint": "red"}}]})",
         "\"Bad\" SceneProbe.tint: expected a colour \"#rrggbb\"", "Bad"},
        {R"({"name": "Bad", "components": [{"type": "SceneProbe", "fields": [1]}]})",
         "\"Bad\" SceneProbe.fields: expected {", "Bad"},
        {R"({"name": "Bad", "components": [{"type": "SceneProbe", "colour": 1}]})",
         "\"Bad\" SceneProbe: unknown key \"colour\"", "Bad"},
        {R"({"name": "Bad", "prefab": "Prefabs/Test/Missing"})",
         "\"Bad\" prefab: missing prefab \"Prefabs/Test/Missing\"", nullptr},
        {R"({"name": "Bad", "prefab": 3})", "\"Bad\" prefab: expected a template path", nullptr},
        {R"({"name": "Bad", "transform": {"position": "here"}})", "\"Bad\" transform.position: expected [x, y, z]", "Bad"},
        {R"({"name": "Bad", "transform": {"scale": 1e39}})",
         "\"Bad\" transform.scale: expected a number of at most 3.4e38 either way", "Bad"},
        {R"({"name": "Bad", "transform": {"rotation": -1e300}})",
         "\"Bad\" transform.rotation: expected a number of at most 3.4e38 either way", "Bad"},
        {R"({"name": "Bad", "transform": {"spin": 1}})", "\"Bad\" transform: unknown key \"spin\"", "Bad"},
        {R"({"name": "Bad", "active": "yes"})", "\"Bad\" active: expected true or false", "Bad"},
        {R"({"name": "Bad", "childs": []})", "\"Bad\": unknown key \"childs\"", "Bad"},
        {R"({"name": "Bad", "children": [7, {"name": "Kid"}]})", "\"Bad/[0]\": expected an object", "Bad/Kid"},
        {R"({"name": "Bad", "overrides": {}})", "\"Bad\" overrides: only an object made from a prefab", "Bad"},
        {R"({"name": 12})", "\"[1]\" name: expected a string", "GameObject"},
        {R"("just text")", "\"[1]\": expected an object", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        log.Clear();
        // Before refers to After across the faulty entry, so the case also shows that references
        // are still resolved after a fault.
        const std::string doc = std::string(R"([{"name": "Before", "components": [{"type": "SceneProbe", "fields": {"target": "After"}}]},)") +
                                c.object + R"(, {"name": "After", "components": [{"type": "SceneProbe", "fields": {"label": "ok"}}]}])";
        const auto roots = SceneLoader::LoadText(doc, "scenes/Faults.json");
        // Exactly one line: a fault must not be reported again by the steps that follow it.
        EXPECT_EQ(ErrorCount(), 1u) << LogText();
        EXPECT_TRUE(log.Contains(std::string("[SceneLoader] scenes/Faults.json: ") + c.error)) << LogText();
        ASSERT_NE(ProbeAt(roots, "After"), nullptr);
        EXPECT_EQ(ProbeAt(roots, "After")->label, "ok");
        EXPECT_EQ(ProbeAt(roots, "Before")->target.Get(), At(roots, "After"));
        // A null survivor means that the row makes no claim about what is left of the entry.
        if (c.survivor) {
            EXPECT_NE(At(roots, c.survivor), nullptr);
        }
        World::Get().Reset();
    }
}

TEST_F(SceneLoaderTest, AComponentThatMayExistOnceKeepsTheFirstAndLogsTheRest) {
    const auto roots = SceneLoader::LoadText(R"([{"name": "Root", "components": [
        {"type": "SceneSoloProbe", "fields": {"label": "first"}},
        {"type": "SceneProbe"},
        {"type": "SceneSoloProbe", "fields": {"label": "second"}},
        {"type": "SceneSoloProbeChild", "fields": {"label": "derived"}},
        {"type": "SceneProbe"}]}])",
                                             "scenes/Solo.json");
    ASSERT_EQ(roots.size(), 1u);
    // A search by the base type would also return a SceneSoloProbeChild, so a count of one shows
    // that the derived component was refused as well.
    const auto solos = roots[0]->GetComponents<SceneSoloProbe>();
    ASSERT_EQ(solos.size(), 1u);
    EXPECT_EQ(solos[0]->label, "first");
    EXPECT_EQ(roots[0]->GetComponents<SceneProbe>().size(), 2u) << "others may repeat";
    EXPECT_EQ(ErrorCount(), 2u) << LogText();
    // The index counts all entries of the list, not just those of this type: the second
    // SceneSoloProbe is [2] since the plain SceneProbe before it takes [1].
    EXPECT_TRUE(log.Contains("scenes/Solo.json: \"Root\" components[2]: a second SceneSoloProbe, ignored")) << LogText();
    EXPECT_TRUE(log.Contains("scenes/Solo.json: \"Root\" components[3]: a SceneSoloProbeChild beside a SceneSoloProbe, ignored"))
        << LogText();
}

TEST_F(SceneLoaderTest, MalformedDocumentsLoadNothingAndSaySo) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"([{"name": "A", )", "scenes/Bad.json: malformed JSON"},
        {R"({"objects": 3})", "scenes/Bad.json: expected a list of objects"},
        {R"(42)", "scenes/Bad.json: expected a list of objects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        // No reset is needed in this loop, because a document that fails as a whole must not leave
        // a single object behind, as the count at the end of each round confirms.
        EXPECT_TRUE(SceneLoader::LoadText(c.text, "scenes/Bad.json").empty());
        EXPECT_EQ(ErrorCount(), 1u) << LogText();
        EXPECT_TRUE(log.Contains(c.error)) << LogText();
        EXPECT_EQ(World::Get().objectCount(), 0u);
    }
}

TEST_F(SceneLoaderTest, SurvivesTruncatedAndMangledDocuments) {
    // Covers many features at once, among them nested records, wired calls and a prefab with
    // overrides, so that cuts and edits land in many different parts of the loader.
    const std::string doc = R"([
        {"name": "A", "tag": "T", "transform": {"position": [1, 2], "rotation": 3, "scale": [1, 1]},
         "components": [{"type": "SceneProbe", "fields": {"target": "A/B", "peer": "A/B", "tint": "#aabbcc",
             "numbers": [1, 2], "record": {"id": "x", "other": "A"}, "records": [{"count": 1}],
             "onPoke": [{"target": {"path": "A/B", "type": "SceneProbe"}, "method": "PokeBy", "argument": 1}]}}],
         "children": [{"name": "B", "components": [{"type": "SceneProbe"}]},
                      {"name": "C", "prefab": "Prefabs/Test/Car", "overrides": {"Body": {"active": false}}}]}
    ])";
    // Hundreds of broken loads would flood the output, so it is off for both loops and back on
    // before the exact checks.
    Log::SetOutputEnabled(false);
    // Tries prefixes of 0, 7, 14 and so on characters. Nothing is asserted about the result: the
    // loop passes if loading, one frame and the reset all survive.
    for (std::size_t cut = 0; cut < doc.size(); cut += 7) {
        SceneLoader::LoadText(doc.substr(0, cut), "scenes/Cut.json");
        Frame();
        World::Get().Reset();
    }
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(1234);
    // Mostly characters with a meaning in JSON, which break the structure more often than letters
    // would.
    const char junk[] = "{}[]\":,0x-/ \\";
    for (int round = 0; round < 300; ++round) {
        std::string mangled = doc;
        for (int edits = 0; edits < 3; ++edits) {
            // The size of the array includes the closing zero byte, and the minus one keeps it
            // from being picked. Two edits may hit the same place, so a round changes at most
            // three characters.
            mangled[random() % mangled.size()] = junk[random() % (sizeof junk - 1)];
        }
        for (GameObject* root : SceneLoader::LoadText(mangled, "scenes/Mangled.json")) {
            // Runs whatever calls came through the damage, since a half-wired event must be
            // harmless when invoked and not just when loaded.
            if (auto* probe = root->GetComponent<SceneProbe>()) probe->onPoke.Invoke();
        }
        Frame();
        World::Get().Reset();
    }
    Log::SetOutputEnabled(true);

    // A tree deeper than any scene stops at a fixed depth with one line; a document far deeper
    // than that is refused as a whole before anything walks it.
    const auto nested = [](int levels) {
        std::string text = "[";
        // For two levels the result is [{"name": "N", "children": [{"name": "N", "children":
        // []}]}].
        for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
        for (int i = 0; i < levels; ++i) text += "]}";
        return text + "]";
    };
    log.Clear();
    // Each level adds an object and a list, so 230 levels make 461 nested JSON values with the
    // outer list. That is under the 512 allowed for a document, so the limit on object depth is
    // the one that answers here.
    auto roots = SceneLoader::LoadText(nested(230), "scenes/Deep.json");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(ErrorCount(), 1u) << LogText();
    EXPECT_TRUE(log.Contains("objects nest deeper than")) << LogText();
    // The vector still points at objects of the World being reset, so it is not read again until
    // the next load replaces it.
    World::Get().Reset();
    log.Clear();
    // This makes 200001 nested values, far past 512; a recursive walk over them could exhaust the
    // stack.
    roots = SceneLoader::LoadText(nested(100000), "scenes/Deeper.json");
    EXPECT_TRUE(roots.empty());
    EXPECT_EQ(ErrorCount(), 1u) << LogText();
    EXPECT_TRUE(log.Contains("scenes/Deeper.json: nested deeper than 512 levels")) << LogText();
}

TEST_F(SceneLoaderTest, PathsResolveLikeAWalkByNamesThroughRepeatedNames) {
    // Two roots and two siblings share names; the walk takes the first of a name that leads on.
    const std::string objects = R"(
        {"name": "Room", "children": [{"name": "Desk", "children": [{"name": "Drawer"}]}, {"name": "Desk", "children": [{"name": "Key"}]}]},
        {"name": "Room", "children": [{"name": "Lamp"}, {"name": "Desk", "children": [{"name": "Safe"}]}]})";
    // The lookup goes on to another root when the first of that name leads nowhere: the first Room
    // has no Lamp, so Room/Lamp comes from the second. It does not do so among siblings further
    // down. A leading slash makes no difference.
    const struct {
        const char* path;
        // For example {1, 1, 0} is the second root, its second child, and that one's first child,
        // which is Safe.
        std::vector<std::size_t> expected;  // root index, then child indices; empty: not found
    } cases[] = {
        {"Room", {0}},
        {"Room/Desk", {0, 0}},
        {"/Room/Desk/Drawer", {0, 0, 0}},
        {"Room/Lamp", {1, 0}},
        {"Room/Desk/Safe", {1, 1, 0}},
        // The first Desk has no Key, and the walk tries no second Desk under the same room.
        {"Room/Desk/Key", {}},
        {"Room/Chair", {}},
        {"Hall", {}},
        {"Room/Desk/Drawer/Deeper", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        // The probe is added as the third root, so indices 0 and 1 still mean the two rooms.
        const auto roots = SceneLoader::LoadText(std::string("[") + objects +
                                                     R"(, {"name": "Probe", "components": [{"type": "SceneProbe",
                                                     "fields": {"target": ")" + c.path + R"("}}]}])",
                                                 "scenes/Rooms.json");
        ASSERT_EQ(roots.size(), 3u);
        GameObject* target = ProbeAt(roots, "Probe")->target.Get();
        if (c.expected.empty()) {
            EXPECT_EQ(target, nullptr);
            EXPECT_TRUE(log.Contains(std::string("[SceneLoader] scenes/Rooms.json: \"Probe\" SceneProbe.target: no object at \"") +
                                     c.path + "\""))
                << LogText();
        } else {
            Transform* expected = roots[c.expected[0]]->transform();
            // Starts at 1 because entry 0 has already picked the root.
            for (std::size_t i = 1; i < c.expected.size(); ++i) expected = expected->GetChild(c.expected[i]);
            EXPECT_EQ(target, expected->gameObject());
            EXPECT_EQ(ErrorCount(), 0u) << LogText();
        }
        World::Get().Reset();
    }
}

TEST_F(SceneLoaderTest, PrefabInstancesTakeOverridesAndKeepTheirOwnReferences) {
    // Override keys use the names inside the template: "Body/FrontWheel" still applies although
    // another override renames Body to Chassis. Paths from the scene, such as Watcher's target,
    // use the new name.
    const auto roots = SceneLoader::LoadText(R"([
        {"name": "Garage", "children": [
          {"name": "MyCar", "prefab": "Prefabs/Test/Car", "tag": "Police",
           "transform": {"position": [5, 0]},
           "components": [{"type": "SceneProbe", "fields": {"speed": 9}}, {"type": "SceneUpdater"}],
           "overrides": {
             "Body/FrontWheel": {"active": false, "components": [{"type": "SceneProbe", "fields": {"count": 7}}]},
             "Body": {"name": "Chassis"}
           },
           "children": [{"name": "Siren"}]},
          {"name": "OtherCar", "prefab": "Prefabs/Test/Car"}
        ]},
        {"name": "Watcher", "components": [{"type": "SceneProbe", "fields": {"target": "Garage/MyCar/Chassis/BackWheel", "peer": "Garage/OtherCar"}}]}
    ])",
                                             "scenes/Garage.json");
    EXPECT_EQ(ErrorCount(), 0u) << LogText();
    GameObject* car = At(roots, "Garage/MyCar");
    ASSERT_NE(car, nullptr);
    SceneProbe* probe = car->GetComponent<SceneProbe>();
    // Overridden where the scene says so, the prefab's values elsewhere.
    EXPECT_EQ(probe->speed, 9.0f);
    EXPECT_EQ(probe->label, "car");
    EXPECT_EQ(car->tag(), "Police");
    EXPECT_EQ(car->transform()->localPosition(), Vector3(5, 0, 0));
    // Listing a SceneProbe on the instance changes the one from the prefab and does not add a
    // second beside it.
    EXPECT_EQ(car->GetComponents<SceneProbe>().size(), 1u);
    EXPECT_NE(car->GetComponent<SceneUpdater>(), nullptr);
    EXPECT_NE(At(roots, "Garage/MyCar/Siren"), nullptr);
    GameObject* front = At(roots, "Garage/MyCar/Chassis/FrontWheel");
    ASSERT_NE(front, nullptr);
    EXPECT_FALSE(front->activeSelf());
    EXPECT_EQ(front->GetComponent<SceneProbe>()->count, 7);
    // The override on this wheel set only count, so the label from the template stays.
    EXPECT_EQ(front->GetComponent<SceneProbe>()->label, "front");
    // The template's references point into its own instance.
    EXPECT_EQ(probe->target.Get(), front);
    // Body was renamed in this instance, and the reference to it from inside the template still
    // holds.
    EXPECT_EQ(probe->peer.Get(), At(roots, "Garage/MyCar/Chassis")->GetComponent<SceneProbe>());
    // The second instance must point at its own wheel; sharing the template must not make it point
    // into MyCar.
    EXPECT_EQ(ProbeAt(roots, "Garage/OtherCar")->target.Get(), At(roots, "Garage/OtherCar/Body/FrontWheel"));
    // The scene refers into instances by the names it gave them.
    EXPECT_EQ(ProbeAt(roots, "Watcher")->target.Get(), At(roots, "Garage/MyCar/Chassis/BackWheel"));
    EXPECT_EQ(ProbeAt(roots, "Watcher")->peer.Get(), ProbeAt(roots, "Garage/OtherCar"));
    EXPECT_EQ(Resources::TemplateOf(car)->path(), "Prefabs/Test/Car");
}

TEST_F(SceneLoaderTest, PrefabFaultsNameTheirOwnFile) {
    const auto roots = SceneLoader::LoadText(R"([
        {"name": "Convoy", "prefab": "Prefabs/Test/Convoy"},
        {"name": "Car", "prefab": "Prefabs/Test/Car", "overrides": {"Body/Nope": {"active": false}}},
        {"name": "Loop", "prefab": "Prefabs/Test/Loop"},
        {"name": "Broken", "prefab": "Prefabs/Test/Broken"}
    ])",
                                             "scenes/Prefabs.json");
    // A template inside a template, with its own override.
    ASSERT_NE(At(roots, "Convoy/Lead/Body"), nullptr);
    // This label comes from an override that Convoy itself makes on the Car inside it, not from
    // the scene.
    EXPECT_EQ(At(roots, "Convoy/Lead/Body")->GetComponent<SceneProbe>()->label, "lead body");
    EXPECT_EQ(At(roots, "Convoy/Car")->transform()->localPosition(), Vector3(4, 0, 0));
    EXPECT_TRUE(log.Contains("[SceneLoader] scenes/Prefabs.json: \"Car\" overrides: no child \"Body/Nope\" in the prefab"))
        << LogText();
    // A template that contains itself stops at a fixed depth, once, in its own file.
    EXPECT_EQ(log.Count("Prefabs/Test/Loop.json"), 1u) << LogText();
    EXPECT_TRUE(log.Contains("nests too deep")) << LogText();
    // The copies built before the limit was met are kept.
    EXPECT_NE(At(roots, "Loop/Inner/Inner"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Test/Broken.json: malformed JSON")) << LogText();
    // The broken prefab gives two lines: one for the parse fault in its own file, and this one for
    // the scene entry that wanted it.
    EXPECT_TRUE(log.Contains("[SceneLoader] scenes/Prefabs.json: \"Broken\" prefab: prefab \"Prefabs/Test/Broken\" could not be read"))
        << LogText();
    EXPECT_EQ(At(roots, "Broken"), nullptr);
    // One line for the unknown override, one for the loop and two for the broken prefab; Convoy
    // adds none.
    EXPECT_EQ(ErrorCount(), 4u) << LogText();
}

TEST_F(SceneLoaderTest, ATemplateHoldingItselfManyTimesStopsAtAnObjectLimit) {
    // Six copies of itself at every level would be 6^8 objects by the depth limit alone.
    const auto roots = SceneLoader::LoadText(R"([{"name": "Swarm", "prefab": "Prefabs/Test/Swarm"}])", "scenes/Swarm.json");
    ASSERT_EQ(roots.size(), 1u);
    // Shows that a branch is followed down before its siblings are built. Level by level, the
    // first six levels would take 1 + 6 + 36 + 216 + 1296 + 7776 = 9331 objects, and the remaining
    // 669 would run out on the next level, one short of this object.
    ASSERT_NE(At(roots, "Swarm/S0/S0/S0/S0/S0/S0/S0"), nullptr);
    std::size_t objects = 0;
    // A std::function, because the lambda calls itself and needs a name to capture; the reference
    // capture also lets it add to the shared total.
    const std::function<void(Transform*)> count = [&](Transform* t) {
        ++objects;
        for (std::size_t i = 0; i < t->childCount(); ++i) count(t->GetChild(i));
    };
    count(roots.front()->transform());
    // The limit is exact and includes the root.
    EXPECT_EQ(objects, 10000u);
    // Each limit it meets is one line, however many branches meet it.
    EXPECT_EQ(ErrorCount(), 2u) << LogText();
    // The depth limit gives one of the two lines and the object limit the other.
    EXPECT_EQ(log.Count("nests too deep"), 1u) << LogText();
    EXPECT_TRUE(log.Contains("Prefabs/Test/Swarm.json: \"[0]\": more than 10000 objects in one load")) << LogText();
}

}  // namespace
