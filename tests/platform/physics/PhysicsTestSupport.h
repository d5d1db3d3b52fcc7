#pragma once
// Shared pieces of the physics tests: a fixture that resets the world around each test, frame
// helpers, and a component that records the contact callbacks it receives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"

namespace physics_test {

using namespace engine;

class ContactRecorder : public Component {
public:
    struct Entry {
        std::string kind;  // "TriggerEnter", "TriggerExit", "CollisionEnter", "CollisionExit"
        std::string other;
        Collision2D collision;
    };
    std::vector<Entry> entries;
    std::function<void(GameObject*)> onTriggerEnter;
    std::function<void(const Collision2D&)> onCollisionEnter;

    void OnTriggerEnter2D(GameObject* other) override {
        entries.push_back({"TriggerEnter", other->name(), {}});
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit2D(GameObject* other) override { entries.push_back({"TriggerExit", other->name(), {}}); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        entries.push_back({"CollisionEnter", collision.other->name(), collision});
        if (onCollisionEnter) onCollisionEnter(collision);
    }
    void OnCollisionExit2D(const Collision2D& collision) override {
        entries.push_back({"CollisionExit", collision.other->name(), collision});
    }

    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : entries) n += e.kind == kind ? 1 : 0;
        return n;
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.kind + ":" + e.other);
        return out;
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override { World::Get().Reset(); }

    static void Frame() { World::Get().RunFrame(1.0f / 60.0f); }
    static void RunSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) Frame();
    }
    // Exactly one fixed step per frame, for tests that count steps.
    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) World::Get().RunFrame(Time::FIXED_DELTA_TIME);
    }

    static GameObject* Make(const std::string& name, Vector2 position, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetPosition(position);
        return g;
    }
    // A dynamic body that ignores gravity, moving at `velocity`, with a box of `size`.
    static GameObject* MakeMover(const std::string& name, Vector2 position, Vector2 velocity, Vector2 size = {1, 1}) {
        GameObject* g = Make(name, position);
        auto* body = g->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetLinearVelocity(velocity);
        g->AddComponent<BoxCollider2D>()->SetSize(size);
        return g;
    }
};

}  // namespace physics_test
