/*
 * Checks how object trees are copied and how templates are turned into instances. A clone takes
 * over the registered fields, and each reference in them is either redirected to the matching part
 * of the copy or, if it points outside the copied tree, left on the same object. The tests build
 * an original from JSON or by hand, call Instantiate in its object, component or template-path
 * form, and compare copy and original. Order matters as well: fields and references have to be in
 * place before the copy's Awake runs, which the recorded calls and the values noted by the probes
 * show.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneLoader.h"

using namespace engine;
using namespace scenetest;

namespace {

class InstantiateTest : public SceneFixture {};

TEST_F(InstantiateTest, CloneCopiesRegisteredFieldsAndRemapsReferencesInsideTheTree) {
    // "Root" is cloned from below "Holder", so "Holder/Root" and "Holder/Root/Kid" lie inside the
    // copied tree and "Outside" does not. The probe refers to both sides in each place a reference
    // can stand: single fields, a list, a record, a list of records, and the targets and argument
    // of an event.
    const auto roots = SceneLoader::LoadText(R"([
        {"name": "Outside", "components": [{"type": "SceneProbe", "fields": {"label": "outside"}}]},
        {"name": "Holder", "transform": {"position": [10, 0]}, "children": [
          {"name": "Root", "tag": "Hero", "transform": {"position": [1, 2], "rotation": 30, "scale": 2},
           "components": [{"type": "SceneProbe", "fields": {
               "label": "root", "speed": 4, "tint": "#102030", "mood": "Busy", "numbers": [1, 2],
               "target": "Holder/Root/Kid", "peer": "Holder/Root/Kid", "anyRef": {"path": "Outside", "type": "SceneProbe"},
               "objects": ["Holder/Root/Kid", "Outside", "Holder/Root"],
               "record": {"id": "r", "other": "Holder/Root/Kid"},
               "records": [{"other": "Outside"}, {"other": "Holder/Root"}],
               "onPoke": [{"target": {"path": "Holder/Root/Kid", "type": "SceneProbe"}, "method": "PokeAt", "argument": "Holder/Root/Kid"},
                          {"target": {"path": "Outside", "type": "SceneProbe"}, "method": "Poke"}]}},
             {"type": "SceneUpdater", "enabled": false}],
           "children": [{"name": "Kid", "active": false, "components": [{"type": "SceneProbe", "fields": {"label": "kid"}}]}]}
        ]}
    ])",
                                             "scenes/Clone.json");
    // Fatal, because the lines below index the roots and follow Find without checking for null.
    ASSERT_EQ(ErrorCount(), 0u) << LogText();
    GameObject* outside = roots[0];
    GameObject* original = roots[1]->transform()->Find("Root")->gameObject();
    // Called without a parent, so the copy becomes a root.
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);

    EXPECT_EQ(copy->name(), "Root");
    EXPECT_EQ(copy->tag(), "Hero");
    // "Holder" stands at x 10 and has no rotation or scale of its own, and "Root" stands at local
    // x 1, so the copy has to end up at 10 + 1 = 11.
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    // At the root, the clone stands where the original stands in the world.
    EXPECT_NEAR(copy->transform()->position().x, 11.0f, 1e-5f);
    EXPECT_NEAR(copy->transform()->rotation(), 30.0f, 1e-4f);
    GameObject* kid = copy->transform()->Find("Kid")->gameObject();
    EXPECT_NE(kid, original->transform()->Find("Kid")->gameObject());
    // The inactive state of a child and the disabled state of a component are part of the copy.
    EXPECT_FALSE(kid->activeSelf());
    EXPECT_FALSE(copy->GetComponent<SceneUpdater>()->enabled());

    auto* p = copy->GetComponent<SceneProbe>();
    // Found although its object is inactive; the event below reaches it as well.
    SceneProbe* kidProbe = kid->GetComponent<SceneProbe>();
    EXPECT_EQ(p->label, "root");
    EXPECT_EQ(p->speed, 4.0f);
    EXPECT_EQ(p->mood, Mood::Busy);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(p->tint, original->GetComponent<SceneProbe>()->tint);
    // Inside the tree: the clones; outside: the same objects as before.
    EXPECT_EQ(p->target.Get(), kid);
    EXPECT_EQ(p->peer.Get(), kidProbe);
    EXPECT_EQ(p->anyRef.Get(), outside->GetComponent<SceneProbe>());
    ASSERT_EQ(p->objects.size(), 3u);
    EXPECT_EQ(p->objects[0].Get(), kid);
    EXPECT_EQ(p->objects[1].Get(), outside);
    EXPECT_EQ(p->objects[2].Get(), copy);
    // Remapping goes into records and into lists of records, not only into the component's own
    // fields.
    EXPECT_EQ(p->record.other.Get(), kid);
    EXPECT_EQ(p->records.at(0).other.Get(), outside);
    EXPECT_EQ(p->records.at(1).other.Get(), copy);
    // The references were already set when the clone woke. Both Kids have the same name and label,
    // so which of them is meant is settled by the pointer checks above.
    EXPECT_EQ(p->targetNameInAwake, "Kid");
    EXPECT_EQ(p->peerLabelInAwake, "kid");

    // The copied event has two entries: PokeAt on the Kid with the Kid as its argument, and Poke
    // on "Outside". The first must reach the cloned Kid and leave the original's count at 0, while
    // the second still reaches the one shared object.
    p->onPoke.Invoke();
    EXPECT_EQ(kidProbe->pokes, 1);
    EXPECT_EQ(kidProbe->lastObject, "Kid");
    EXPECT_EQ(original->transform()->Find("Kid")->gameObject()->GetComponent<SceneProbe>()->pokes, 0);
    EXPECT_EQ(outside->GetComponent<SceneProbe>()->pokes, 1);
    // The original's references are untouched.
    EXPECT_EQ(original->GetComponent<SceneProbe>()->target.Get(), original->transform()->Find("Kid")->gameObject());
}

TEST_F(InstantiateTest, CloneUnderAParentKeepsLocalValuesAndSkipsUnregisteredComponents) {
    GameObject* parent = GameObject::Create("Parent");
    // Puts the parent away from the origin so that local and world values differ: the copy keeps
    // local x 1, which is 101 in the world.
    parent->transform()->SetLocalPosition({100, 0, 0});
    GameObject* original = GameObject::Create("Thing");
    original->transform()->SetLocalPosition({1, 2, 0});
    original->AddComponent<SceneUnregistered>();
    original->AddComponent<SceneOrderProbe>()->label = "thing";
    // Drops the calls recorded while the original was set up, so that the list compared below
    // holds only those of the clone.
    Calls().clear();
    GameObject* copy = Instantiate(original, parent->transform());
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 0));
    // The unregistered component is left out with a log line, and the rest of the object is still
    // cloned.
    EXPECT_EQ(copy->GetComponent<SceneUnregistered>(), nullptr);
    EXPECT_EQ(copy->GetComponent<SceneOrderProbe>()->label, "thing");
    EXPECT_TRUE(log.Contains("[Instantiate] \"Thing\": SceneUnregistered is not registered and is not cloned")) << LogText();
    // Awake saw the copied label: fields are copied before the clone wakes.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"thing.Awake", "thing.OnEnable"}));

    auto* probe = original->AddComponent<SceneProbe>();
    // Given a component, Instantiate copies the whole object it sits on and returns the copy's
    // counterpart of that component.
    SceneProbe* cloned = Instantiate(probe);
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, probe);
    EXPECT_NE(cloned->gameObject(), original);
    // The clone has no counterpart for an unregistered component, so the result is null.
    EXPECT_EQ(Instantiate(original->GetComponent<SceneUnregistered>()), nullptr);
}

TEST_F(InstantiateTest, TemplatesInstantiateAwakeUnderTheirParent) {
    GameObject* parent = GameObject::Create("Street");
    // The string form takes a template path instead of an object. Two instances of one template
    // are made to show that they do not share references.
    GameObject* first = Instantiate("Prefabs/Test/Car", parent->transform());
    GameObject* second = Instantiate("Prefabs/Test/Car", parent->transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_EQ(first->tag(), "Vehicle");
    // Each instance's references point into that instance.
    EXPECT_EQ(first->GetComponent<SceneProbe>()->target.Get(), first->transform()->Find("Body/FrontWheel")->gameObject());
    EXPECT_EQ(second->GetComponent<SceneProbe>()->target.Get(), second->transform()->Find("Body/FrontWheel")->gameObject());
    EXPECT_EQ(first->GetComponent<SceneProbe>()->targetNameInAwake, "FrontWheel");

    GameObject* order = Instantiate("Prefabs/Test/Order");
    ASSERT_NE(order, nullptr);
    // Exactly one Awake and one OnEnable: the instance wakes at once, and loading the template
    // adds no calls of its own.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"prefab.Awake", "prefab.OnEnable"}));
    // A clone of an instance keeps the template alive too.
    EXPECT_EQ(Resources::TemplateOf(Instantiate(first)), Resources::TemplateOf(first));

    // An unknown path gives null and a log line, so callers have to check the result.
    EXPECT_EQ(Instantiate("Prefabs/Test/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("[Resources] template \"Prefabs/Test/Nope\" not found")) << LogText();
}

}  // namespace
