/*
 * Pins down the rules of the object model: when component hooks run, when destroyed objects
 * disappear, what lookups find, how transforms combine and how signals behave while being raised.
 * Recorder writes each hook call to the global g_calls, which tests compare with an expected
 * sequence. The fixture resets the one shared World around each test, and Frame() advances it by a
 * sixtieth of a second. The signal tests use no fixture, so the one that needs objects resets the
 * World itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Signal.h"
#include "platform/object/World.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    std::string label = "r";
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// Overrides no hook, which makes it both a plain marker for lookups and the case of an empty hook
// mask.
class Quiet : public Component {};

// Destroys its own object from inside Update, while the world is still walking the components it
// updates.
class SelfDestroyer : public Component {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        GameObject::Destroy(gameObject());
    }
};

class ObjectModel : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        // Cleared after the reset, so that any hook calls the reset sets off do not leak into the
        // test.
        g_calls.clear();
    }
    void TearDown() override { World::Get().Reset(); }
    static void Frame() { World::Get().RunFrame(1.0f / 60.0f); }
};

TEST_F(ObjectModel, LifeCycleRunsInOrderAndStartPrecedesFirstUpdate) {
    auto* g = GameObject::Create("A");
    g->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame, while Start waits for the
    // first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(ObjectModel, InactiveObjectWakesOnlyWhenSwitchedOn) {
    auto* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    // The child itself is switched on. Only the parent holds it back, so waking has to depend on
    // the whole chain of parents.
    auto* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    // Start is missing because no frame has run since the parent was switched on.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_calls.back(), "r.OnDisable");
}

TEST_F(ObjectModel, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfter) {
    auto* g = GameObject::Create("A");
    auto* child = GameObject::Create("Child", g->transform());
    auto* r = child->AddComponent<Recorder>();
    Ref<GameObject> ref(g);
    Ref<Recorder> compRef(r);
    Frame();
    // Drops the calls of the first frame, so that only those caused by the destruction are
    // compared.
    g_calls.clear();

    GameObject::Destroy(g);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(ref->IsBeingDestroyed());
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    // It was being destroyed during that frame, so it no longer updated.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    // Only g was destroyed explicitly, and the child went with it.
    EXPECT_EQ(World::Get().objectCount(), 0u);
}

TEST_F(ObjectModel, ComponentDestroyLeavesTheObject) {
    auto* g = GameObject::Create("A");
    auto* r = g->AddComponent<Recorder>();
    GameObject::Destroy(r);
    Frame();
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(World::Get().objectCount(), 1u);
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

TEST_F(ObjectModel, ObjectDestroyingItselfInUpdateIsSafe) {
    // Several objects vanish in the same frame, so removing one must not disturb the walk over the
    // others.
    for (int i = 0; i < 10; ++i) GameObject::Create("S")->AddComponent<SelfDestroyer>();
    Frame();
    Frame();
    EXPECT_EQ(World::Get().objectCount(), 0u);
}

TEST_F(ObjectModel, HandlesAreNotReusedForNewObjects) {
    auto* a = GameObject::Create("A");
    Ref<GameObject> old(a);
    // Destroying at once, without waiting for a frame, gives B the chance to take A's place. The
    // old Ref must stay null even then.
    World::Get().DestroyImmediate(a);
    auto* b = GameObject::Create("B");
    EXPECT_FALSE(old);
    EXPECT_EQ(Ref<GameObject>(b)->name(), "B");
}

TEST_F(ObjectModel, LookupsFindInactiveChildrenOnlyWhenAsked) {
    auto* root = GameObject::Create("Root");
    auto* hidden = GameObject::Create("Hidden", root->transform());
    hidden->SetTag("Room");
    hidden->AddComponent<Quiet>();
    hidden->SetActive(false);
    GameObject::Create("Shown", root->transform())->AddComponent<Quiet>();

    // By default only the active child is counted. Passing true adds the inactive one, whereas
    // FindChildrenWithTag and Find see it without being asked.
    EXPECT_EQ(root->GetComponentsInChildren<Quiet>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Quiet>(true).size(), 2u);
    EXPECT_EQ(root->FindChildrenWithTag("Room").size(), 1u);
    EXPECT_EQ(GameObject::FindWithTag("Room"), nullptr);  // the global lookup sees active objects only
    EXPECT_EQ(root->transform()->Find("Hidden"), hidden->transform());
    EXPECT_EQ(hidden->Path(), "Root/Hidden");
}

TEST_F(ObjectModel, WorldTransformFollowsParentAndReparentingKeepsWorldPosition) {
    auto* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalRotation(90);
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("C", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then the parent's position: (1, 0) becomes (2, 0), turns
    // to (0, 2) and lands at (10, 2).
    const Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);

    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(child->transform()->position().y, 2.0f, 1e-4f);
    // Once detached, the child carries the parent's factor of 2 in its own scale, so its size in
    // the world is unchanged too.
    EXPECT_NEAR(child->transform()->localScale().x, 2.0f, 1e-4f);

    child->transform()->SetParent(parent->transform());
    // SetPosition takes world coordinates. Moving the parent from x 10 to 0 afterwards carries the
    // child along, from 0 to -10.
    child->transform()->SetPosition({0, 0, 0});
    parent->transform()->SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(child->transform()->position().x, -10.0f, 1e-3f);
}

TEST_F(ObjectModel, OnlyOverriddenHooksAreWalked) {
    // These are checked at compile time. Recorder overrides seven hooks, but only the two that run
    // every frame appear in its mask.
    static_assert(HookMaskOf<Quiet>() == 0);
    static_assert(HookMaskOf<Recorder>() == (Component::HOOK_UPDATE | Component::HOOK_LATE_UPDATE));
    static_assert(HookMaskOf<SelfDestroyer>() == Component::HOOK_UPDATE);
}

TEST(SignalTest, HandlersMayUnsubscribeAndSubscribeWhileRaised) {
    // A handler added during a raise is first called by the next one. The second raise thus runs
    // "first" and one "late", although "first" subscribes another "late" meanwhile, and it
    // unsubscribes an id that is already gone.
    Signal<int> s;
    std::vector<std::string> calls;
    // Declared ahead and captured by reference, because the id is known only after the first
    // handler has been created.
    SubscriptionId second = 0;
    s.Subscribe([&](int) {
        calls.push_back("first");
        s.Unsubscribe(second);  // removed during the raise: not called any more
        s.Subscribe([&](int) { calls.push_back("late"); });
    });
    second = s.Subscribe([&](int) { calls.push_back("second"); });
    s.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    s.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    Signal<> empty;
    empty.Raise();
}

TEST(SignalTest, OwnedHandlerIsDroppedWithItsOwner) {
    World::Get().Reset();
    Signal<> s;
    int calls = 0;
    auto* owner = GameObject::Create("Owner");
    s.Subscribe(owner, [&] { ++calls; });
    s.Raise();
    // The signal outlives the owner, so the second raise must skip the handler and leave no
    // subscription behind.
    World::Get().DestroyImmediate(owner);
    s.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.Count(), 0u);
    World::Get().Reset();
}

}  // namespace
