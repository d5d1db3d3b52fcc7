/*
 * Checks two ways in which decorations pass something on: a trigger relay that hands the entering
 * collider to wired calls, and a water stream that takes drops from a pool and sends them to a
 * finger's position. A recorder component notes the arguments of scene-event calls in order. The
 * stream test needs a drop template on disk, and its pool, follower and spawn point wired before
 * the hose is switched on; frames are then run by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/pool/TemplateInstancePool.h"
#include "platform/audio/AudioTestFiles.h"
#include "decorations/TouchFollower.h"
#include "decorations/TriggerEnterRelay.h"
#include "decorations/WaterController.h"
#include "decorations/WaterParticle.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Resources.h"

using namespace kelvaro;

namespace relays_test {

// Records what a scene event hands it.
class ColliderRecorder : public engine::Component {
public:
    std::vector<std::string> seen;
    // An empty reference is written down as null instead of being followed, so a relay that passed
    // on the stored argument would show up in seen.
    void OnCollider(engine::Ref<engine::Collider2D> collider) {
        seen.push_back(collider ? collider->gameObject()->name() : "null");
    }
    void OnName(std::string name) { seen.push_back("name:" + name); }
};

// AddCall names its target method by a string, so both methods have to be registered under these
// names.
ENGINE_REGISTER_COMPONENT(ColliderRecorder, [](auto& type) {
    type.Method("OnCollider", &ColliderRecorder::OnCollider).Method("OnName", &ColliderRecorder::OnName);
});

namespace {

class RelaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        const std::string drop = R"({"objects": [{"name": "Drop", "components": [{"type": "WaterParticle"}]}]})";
        folder.Write("assets/Prefabs/Test/Drop.json", audio_test::Bytes(drop.begin(), drop.end()));
        engine::Resources::SetRoots((folder.path() / "data").string(), (folder.path() / "assets").string());
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Resources::UseDefaultRoots();
    }
    audio_test::TempFolder folder;
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine::World::Get().RunFrame(0.1f);
    }
};

TEST_F(RelaysTest, ATriggerEnterRelayHandsTheOtherColliderToCallsThatTakeOneAndKeepsOtherArguments) {
    engine::GameObject* gate = engine::GameObject::Create("Gate");
    auto* relay = gate->AddComponent<TriggerEnterRelay>();
    auto* recorder = gate->AddComponent<ColliderRecorder>();
    // The stored argument is an empty reference; seeing Car in its place proves that the relay
    // puts in the collider that entered. The string in the next call has another type and must
    // arrive unchanged.
    ASSERT_TRUE(relay->onTriggerEnter.AddCall(recorder, "OnCollider", engine::Ref<engine::Collider2D>()));
    ASSERT_TRUE(relay->onTriggerEnter.AddCall(recorder, "OnName", std::string("wired")));
    engine::Collider2D* fromCode = nullptr;
    const auto subscription = relay->onTriggerEntered.Connect([&](engine::Collider2D* c) { fromCode = c; });
    engine::GameObject* car = engine::GameObject::Create("Car");
    auto* carCollider = car->AddComponent<engine::BoxCollider2D>();

    // Called directly with the object, so no physics step is involved; the relay has to find the
    // collider on it by itself.
    relay->OnTriggerEnter2D(car);
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"Car", "name:wired"}));
    EXPECT_EQ(fromCode, carCollider);
}

TEST_F(RelaysTest, TheWaterStreamFliesDropsFromItsSpawnPointToTheFingerAndRecyclesThem) {
    engine::GameObject* poolObject = engine::GameObject::Create("Pool");
    auto* pool = poolObject->AddComponent<TemplateInstancePool>();
    pool->shouldUpdateName = false;
    pool->sourceTemplate = engine::Resources::LoadTemplate("Prefabs/Test/Drop");

    engine::GameObject* hose = engine::GameObject::Create("Hose");
    hose->SetActive(false);
    engine::GameObject* nozzle = engine::GameObject::Create("Nozzle");
    nozzle->transform()->SetPosition({-4.0f, 0.0f, 0.0f});
    engine::GameObject* fire = engine::GameObject::Create("Fire");
    auto* follower = fire->AddComponent<TouchFollower>();
    follower->position = {3.0f, 2.0f};
    auto* stream = hose->AddComponent<WaterController>();
    stream->emissionRate = 2.0f;
    stream->duration = 1.0f;
    stream->targetFollower = follower;
    stream->spawnPoint = nozzle->transform();
    stream->pool = pool;
    hose->SetActive(true);
    Run(1);
    std::vector<WaterParticle*> drops = nozzle->GetComponentsInChildren<WaterParticle>();
    ASSERT_EQ(drops.size(), 1u);
    // Followed frame by frame until it goes back to the pool: it gets to the finger, never past it.
    WaterParticle* first = drops.front();
    float furthest = first->transform()->position().x;
    EXPECT_NEAR(furthest, -4.0f, 0.05f);  // one frame into its flight, which starts slowly
    // 200 frames of 1/60 s bound the wait at about 3.3 s. The second check inside skips the frame
    // in which the drop is returned, because the pool moves and resets it and its position no
    // longer belongs to the flight.
    for (int i = 0; i < 200 && first->gameObject()->activeSelf(); ++i) {
        engine::World::Get().RunFrame(1.0f / 60.0f);
        if (first->gameObject()->activeSelf()) furthest = std::max(furthest, first->transform()->position().x);
    }
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_NEAR(furthest, 3.0f, 0.1f);
    EXPECT_LE(furthest, 3.0f + 1e-3f);
    // Drops go back to the pool and come out again: a stream that runs on needs only a few.
    Run(50);
    // Returned drops hang under the pool and the others under the nozzle, so the sum counts each
    // once, after 5 s of further stream.
    EXPECT_LE(nozzle->GetComponentsInChildren<WaterParticle>(true).size() + pool->idleCount(), 4u);
}

}  // namespace
}  // namespace relays_test
