/*
 * Drives asynchronous scene loads and unloads through the world's frame loop and checks what has
 * happened at each stage. A request returns a handle at once; the work, the life-cycle hooks and
 * the completion handlers come in later frames, so the tests alternate between requesting, running
 * a frame and inspecting. The hooks of the probe components append to the shared Calls() log,
 * which serves as the record of order. Tests clear that log after their preparatory loads, so that
 * what remains was caused by the step being tested.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/scene/SceneManager.h"

using namespace engine;
using namespace scenetest;

namespace {

class SceneManagerTest : public SceneFixture {
protected:
    static std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (Scene* s : SceneManager::GetLoadedScenes()) names.push_back(s->name());
        return names;
    }
    // Gives up after five frames if the operation is not done, so a load that is held back returns
    // unfinished instead of hanging the test; callers that care check the handle. The extra frame
    // at the end matters for expectations on Calls(): without it a new scene's Start entries would
    // turn up in the middle of the next step.
    static AsyncOperationHandle LoadNow(const char* name, LoadSceneMode mode = LoadSceneMode::Additive) {
        AsyncOperationHandle op = SceneManager::LoadSceneAsync(name, mode);
        for (int i = 0; i < 5 && !op->isDone(); ++i) Frame();
        Frame();  // the new scene's Start
        return op;
    }
};

TEST_F(SceneManagerTest, LoadProgressesAcrossFramesAndWaitsForActivation) {
    AsyncOperationHandle op = SceneManager::LoadSceneAsync("SceneA");
    // Must be cleared before the first frame; otherwise the load would be free to activate before
    // the test has looked at the waiting state.
    op->allowSceneActivation = false;
    int completions = 0;
    op->OnCompleted([&](AsyncOperation& done) {
        ++completions;
        EXPECT_EQ(done.progress(), 1.0f);
        // By the time waiters hear of it, the scene is loaded and awake.
        EXPECT_NE(SceneManager::GetSceneByName("SceneA"), nullptr);
        // Four entries are Awake and OnEnable for A1 and A2. Start is not among them, because it
        // runs in the frame after activation.
        EXPECT_EQ(Calls().size(), 4u);
    });
    // Nothing happens inside the call.
    EXPECT_EQ(op->progress(), 0.0f);
    EXPECT_EQ(SceneManager::sceneCount(), 0u);

    // One frame takes the load as far as it can go without permission. Progress then stops just
    // short of 1, and more frames neither finish it nor create objects.
    Frame();
    EXPECT_GE(op->progress(), 0.98f);
    EXPECT_FALSE(op->isDone());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(SceneManager::sceneCount(), 0u);

    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(completions, 1);
    // Each object is awakened and enabled before the next one is touched, so A2's Awake can
    // already find A1 enabled.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A1.Awake", "A1.OnEnable", "A2.Awake", "A2.OnEnable"}));
    Scene* scene = SceneManager::GetSceneByName("SceneA");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    ASSERT_EQ(scene->GetRootGameObjects().size(), 1u);
    // A child belongs to the scene of its root, not just the root itself.
    EXPECT_EQ(SceneManager::SceneOf(scene->GetRootGameObjects()[0]->transform()->GetChild(0)->gameObject()), scene);
    Frame();
    EXPECT_EQ(Calls().back(), "A2.Start");

    // A handler added after completion is called at once.
    int late = 0;
    op->OnCompleted([&](AsyncOperation&) { ++late; });
    EXPECT_EQ(late, 1);
}

// Activation is a queue: b has permission of its own, yet it waits because a, requested earlier,
// is held. Releasing a lets both finish within one frame, in request order.
TEST_F(SceneManagerTest, LoadsActivateInTheOrderAskedForEvenWhenOneIsHeld) {
    AsyncOperationHandle a = SceneManager::LoadSceneAsync("SceneA");
    AsyncOperationHandle b = SceneManager::LoadSceneAsync("SceneB");
    a->allowSceneActivation = false;
    std::vector<std::string> order;
    // A handler whose owner dies before the operation completes is dropped.
    GameObject* owner = GameObject::Create("Owner");
    a->OnCompleted(owner, [&](AsyncOperation&) { order.push_back("owner"); });
    GameObject::Destroy(owner);
    a->OnCompleted([&](AsyncOperation&) { order.push_back("A"); });
    b->OnCompleted([&](AsyncOperation&) { order.push_back("B"); });
    for (int i = 0; i < 3; ++i) Frame();
    // Loading is not blocked by the held scene, just activation: b is as far along as a waiting
    // load can be.
    EXPECT_GE(b->progress(), 0.98f);
    EXPECT_FALSE(b->isDone());
    a->allowSceneActivation = true;
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"SceneA", "SceneB"}));
    // The first scene loaded stays the active one.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneA");
}

// An unload is deferred like a load. It takes the scene's loaded objects and those that joined it
// at run time, then hands the active role to a scene that is still loaded.
TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsAndTellsWaiters) {
    LoadNow("SceneA");
    LoadNow("SceneB");
    Scene* a = SceneManager::GetSceneByName("SceneA");
    GameObject* runtime = GameObject::Create("MadeAtRunTime");  // joins the active scene, A
    EXPECT_EQ(runtime->scene(), a);
    // Taken while the object is alive. The raw pointer may not be used after the unload, but a
    // handle can still be resolved and then gives null.
    Handle runtimeHandle = runtime->handle();
    Calls().clear();

    AsyncOperationHandle op = SceneManager::UnloadSceneAsync("SceneA");
    bool told = false;
    op->OnCompleted([&](AsyncOperation& done) { told = done.succeeded(); });
    // Still two: the request alone removes nothing.
    EXPECT_EQ(SceneManager::sceneCount(), 2u);
    Frame();
    EXPECT_TRUE(told);
    // All objects are disabled before the first is destroyed, so no OnDestroy runs while a sibling
    // is still enabled.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A1.OnDisable", "A2.OnDisable", "A1.OnDestroy", "A2.OnDestroy"}));
    EXPECT_EQ(ObjectTable::Resolve(runtimeHandle), nullptr);
    EXPECT_FALSE(a->isLoaded());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"SceneB"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneB");
    EXPECT_EQ(GameObject::Create("Next")->scene(), SceneManager::GetSceneByName("SceneB"));

    // By pointer, and twice: the second finds nothing to unload.
    Scene* b = SceneManager::GetSceneByName("SceneB");
    SceneManager::UnloadSceneAsync(b);
    // Both requests are made before a frame runs, while the scene is still loaded. The second
    // fails when its turn comes, after the first has removed the scene, and accounts for the
    // single error in the log.
    AsyncOperationHandle again = SceneManager::UnloadSceneAsync(b);
    Frame();
    EXPECT_TRUE(again->isDone());
    EXPECT_FALSE(again->succeeded());
    EXPECT_EQ(SceneManager::sceneCount(), 0u);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(ErrorCount(), 1u) << LogText();
}

// Failures travel the same way as successes: the handle becomes done, waiters are told, and
// succeeded() tells the two apart. The loads use Single mode on purpose, since a load that removed
// the old scenes before finding its document bad would lose SceneA here.
TEST_F(SceneManagerTest, AFailedOperationCompletesWithOneLineAndChangesNothing) {
    LoadNow("SceneA");
    Calls().clear();
    const struct {
        bool unload;
        const char* scene;
        const char* error;
    } cases[] = {
        {false, "Nowhere", "[SceneManager] Scene \"Nowhere\" does not exist (scenes/Nowhere.json)"},
        {false, "Malformed", "[SceneLoader] scenes/Malformed.json: malformed JSON"},
        {true, "SceneB", "[SceneManager] Cannot unload scene \"SceneB\": it is not loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Cleared for each case, so that the count of one error below belongs to this operation
        // and not to an earlier row.
        log.Clear();
        AsyncOperationHandle op =
            c.unload ? SceneManager::UnloadSceneAsync(c.scene) : SceneManager::LoadSceneAsync(c.scene, LoadSceneMode::Single);
        bool told = false;
        op->OnCompleted([&](AsyncOperation&) { told = true; });
        Frame();
        Frame();
        EXPECT_TRUE(op->isDone());
        EXPECT_FALSE(op->succeeded());
        EXPECT_TRUE(told);
        EXPECT_EQ(ErrorCount(), 1u) << LogText();
        EXPECT_TRUE(log.Contains(c.error)) << LogText();
        EXPECT_EQ(SceneNames(), (std::vector<std::string>{"SceneA"}));
        EXPECT_TRUE(Calls().empty());
    }
}

// The object moved out of SceneB belongs to no scene afterwards, which is why replacing the scenes
// passes it by.
TEST_F(SceneManagerTest, LoadSingleReplacesEverySceneButKeepsDontDestroyOnLoad) {
    LoadNow("SceneA");
    LoadNow("SceneB");
    GameObject* kept = SceneManager::GetSceneByName("SceneB")->GetRootGameObjects().at(0);
    GameObject::DontDestroyOnLoad(kept);
    EXPECT_EQ(SceneManager::SceneOf(kept), nullptr);
    Calls().clear();

    AsyncOperationHandle op = LoadNow("SceneC", LoadSceneMode::Single);
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"SceneC"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneC");
    // The old scenes are torn down completely before the new one awakes, so old and new objects
    // are never enabled side by side. C1.Start is present because LoadNow runs one frame more.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A1.OnDisable", "A2.OnDisable", "A1.OnDestroy", "A2.OnDestroy",
                                                 "C1.Awake", "C1.OnEnable", "C1.Start"}));
    EXPECT_EQ(kept->name(), "B1");
    EXPECT_TRUE(kept->activeInHierarchy());
    // Two objects remain: the kept one and the one that SceneC brought.
    EXPECT_EQ(World::Get().objectCount(), 2u);
    EXPECT_EQ(GameObject::Create("New")->scene(), SceneManager::GetSceneByName("SceneC"));
}

// Resetting the world must also drop requests that have not run yet. The frame afterwards proves
// it: a surviving request would load SceneB into the fresh world.
TEST_F(SceneManagerTest, ResetForgetsEveryScene) {
    LoadNow("SceneA");
    AsyncOperationHandle pending = SceneManager::LoadSceneAsync("SceneB");
    World::Get().Reset();
    EXPECT_EQ(SceneManager::sceneCount(), 0u);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    EXPECT_FALSE(SceneManager::HasPendingOperations());
    Frame();
    EXPECT_EQ(SceneManager::sceneCount(), 0u);
    EXPECT_EQ(GameObject::Create("Free")->scene(), nullptr);
}

}  // namespace
