/*
 * Places colliders at known spots and depths and asks Physics2D which of them cover a point. The
 * answers are compared by object name or by pointer, and where several colliders match, their
 * order counts too. Most scenes are queried without a single simulation step, so colliders must be
 * found as soon as they are set up, moved or switched.
 */
#include <algorithm>

#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

class PhysicsQueries : public PhysicsFixture {
protected:
    // Keeps the order of the query's result, so one comparison checks both which colliders were
    // found and how they were sorted.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> out;
        for (Collider2D* c : colliders) out.push_back(c->gameObject()->name());
        return out;
    }
    // Takes a Vector3 because z decides the order of the results. No Rigidbody2D is added, so the
    // box is a static collider.
    static GameObject* MakeBox(const std::string& name, Vector3 position, bool trigger = false) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(position);
        g->AddComponent<BoxCollider2D>()->SetIsTrigger(trigger);
        return g;
    }
};

TEST_F(PhysicsQueries, AllCollidersAtAPointIncludeTriggersButNotSwitchedOffOnes) {
    MakeBox("Solid", {0, 0, 2});
    // Covers x from -0.2 to 0.8, while Solid covers -0.5 to 0.5. The point at 0.1 is in both, the
    // one at -0.45 in Solid alone.
    MakeBox("Trigger", {0.3f, 0, 1}, true);
    // This box and the next cover the queried point at z = 0, nearer than the others, so they
    // would head the list if they were counted.
    MakeBox("SwitchedOff", {0, 0.2f, 0})->SetActive(false);
    MakeBox("Disabled", {0, -0.2f, 0})->GetComponent<BoxCollider2D>()->SetEnabled(false);
    MakeBox("Elsewhere", {5, 5, 0});
    GameObject* ground = GameObject::Create("Edge");
    // The edge runs right through the queried points but encloses no area, so it is not expected
    // in the results.
    ground->AddComponent<EdgeCollider2D>()->SetPoints({{-1, 0}, {1, 0}});

    // Nearest the camera first.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0})), (std::vector<std::string>{"Trigger", "Solid"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0})->gameObject()->name(), "Trigger");
    EXPECT_EQ(Physics2D::OverlapPoint({-0.45f, 0})->gameObject()->name(), "Solid");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    EXPECT_TRUE(Physics2D::OverlapPointAll({9, 9}).empty());
}

TEST_F(PhysicsQueries, CallerOrderPicksTheTopmostAndLayerMasksFilter) {
    MakeBox("Back", {0, 0, 0});
    GameObject* front = MakeBox("Front", {0, 0, 5});
    GameObject* hidden = MakeBox("OtherLayer", {0, 0, -5});
    hidden->GetComponent<BoxCollider2D>()->SetLayer(3);
    // A drawing order of the caller's own: here, the larger z is drawn on top.
    const Physics2D::DrawOrder byZ = [](const Collider2D& a, const Collider2D& b) {
        // Returns true when a is to come before b, so the largest z ends up first.
        return a.transform()->position().z > b.transform()->position().z;
    };
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, byZ)->gameObject(), front);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject(), hidden);  // default: smallest z
    // Layer n is bit n of the mask: 1u << 3 is 8, and clearing that bit leaves the other layers
    // in.
    const std::uint32_t notLayer3 = Physics2D::ALL_LAYERS & ~(1u << 3);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, notLayer3)), (std::vector<std::string>{"Back", "Front"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, 1u << 3)), (std::vector<std::string>{"OtherLayer"}));
    // By z alone this box would come last, at -5; the mask removes the two in front of it.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, byZ, 1u << 3)->gameObject(), hidden);
}

TEST_F(PhysicsQueries, EqualDepthGoesToTheColliderEnabledLast) {
    GameObject* first = MakeBox("First", {0, 0, 0});
    GameObject* second = MakeBox("Second", {0, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject(), second);
    // Switched off and on again, the first one is now the one enabled last.
    first->SetActive(false);
    // Coming back on counts as being enabled anew, which moves First ahead of Second at the same
    // depth.
    first->SetActive(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(PhysicsQueries, QueriesSeeObjectsWhereTheirTransformsAreNowWithoutWaitingForAStep) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* staticBox = MakeBox("Static", {0, 0, 0});
    staticBox->transform()->SetParent(parent->transform());
    GameObject* body = MakeMover("Body", {0, 0}, {0, 0});
    // Lets the simulation take up the old positions first, so that the queries below would show
    // any that were out of date.
    Step();

    parent->transform()->SetPosition({10, 0});  // moves the static collider with its parent
    body->transform()->SetPosition({-10, 0});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({10, 0})), (std::vector<std::string>{"Static"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({-10, 0})), (std::vector<std::string>{"Body"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
    // The collider's own test agrees.
    EXPECT_TRUE(staticBox->GetComponent<BoxCollider2D>()->OverlapPoint({10.4f, 0.4f}));
    // The old place must be empty for the collider's own test too, again without a step since the
    // move.
    EXPECT_FALSE(staticBox->GetComponent<BoxCollider2D>()->OverlapPoint({0, 0}));
}

TEST_F(PhysicsQueries, BodiesOutOfTheSimulationAreNotFound) {
    GameObject* pickUp = MakeMover("PickUp", {0, 0}, {0, 0});
    auto* body = pickUp->GetComponent<Rigidbody2D>();
    body->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    RunSeconds(0.2f);
    body->SetSimulated(true);
    // The body is found right after being switched back, with no step in between.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject(), pickUp);
}

}  // namespace
}  // namespace physics_test
