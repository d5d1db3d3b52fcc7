/*
 * Checks the shapes that colliders take in the world by probing points, reading bounds and letting
 * bodies move. Shapes follow from the collider's own fields combined with the object's position,
 * rotation and scale, so many tests change a transform and probe again. Others cover which body a
 * collider belongs to as bodies and parents change. Invalid fields must produce one exact warning,
 * and a shape that is invalid at first must work once its scale allows it.
 */
#include <cmath>

#include "platform/base/Log.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

class ColliderShapes : public PhysicsFixture {};

TEST_F(ColliderShapes, ObjectScaleAppliesToACircle) {
    GameObject* parent = Make("Parent", {0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    // The position is in world units in spite of the parent's scale: the ball stands at x 1, and
    // the offset of 1.5 puts the circle's centre at 2.5.
    GameObject* ball = Make("Ball", {1, 1}, parent->transform());
    ball->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->SetOffset({0.5f, 0});  // scaled too: 0.5 × 3 = 1.5 to the right

    // Radius 0.5 × 2 × 1.5 = 1.5 about (2.5, 1).
    EXPECT_TRUE(circle->OverlapPoint({2.5f + 1.45f, 1}));
    EXPECT_FALSE(circle->OverlapPoint({2.5f + 1.55f, 1}));
    EXPECT_TRUE(circle->OverlapPoint({2.5f, 1 - 1.45f}));
    const Bounds2D b = circle->bounds();
    EXPECT_NEAR(b.min.x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 2.5f, 1e-4f);

    // Uneven scale keeps it a circle with the larger factor; changing scale later reshapes it.
    ball->transform()->SetLocalScale({0.5f, 1.0f, 1});
    // The total scale is now (1, 2). The radius takes the larger factor, 0.5 × 2 = 1, while the
    // offset follows x, 0.5 × 1, so the centre is at 1.5 and the right edge at 2.5. No step runs
    // in between, so the query itself must see the new scale.
    EXPECT_TRUE(circle->OverlapPoint({1.5f + 0.95f, 1}));
    EXPECT_FALSE(circle->OverlapPoint({1.5f + 1.05f, 1}));
}

TEST_F(ColliderShapes, ScaledCircleBodyRestsAtItsScaledRadius) {
    GameObject* ground = Make("Ground", {0, 0});
    ground->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {5, 0}});
    GameObject* ball = Make("Ball", {0, 3});
    ball->transform()->SetLocalScale({3, 3, 1});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>();
    RunSeconds(2.0f);
    // The ground is at y 0, so the centre comes to rest one radius above it: 0.5 × 3 = 1.5.
    EXPECT_NEAR(ball->transform()->position().y, 1.5f, 0.02f);
}

TEST_F(ColliderShapes, BoxFollowsRotationScaleAndOffset) {
    GameObject* g = Make("Crate", {1, 1});
    g->transform()->SetRotation(90);
    g->transform()->SetLocalScale({2, 1, 1});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetSize({1, 0.5f});
    box->SetOffset({0.5f, 0});
    // Local x (scaled by 2) points up after the turn: 2 × 1 tall, 0.5 wide, centred 1 above.
    const Bounds2D b = box->bounds();
    EXPECT_NEAR(b.min.x, 0.75f, 1e-4f);
    EXPECT_NEAR(b.max.x, 1.25f, 1e-4f);
    EXPECT_NEAR(b.min.y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 3.0f, 1e-4f);
    // A mirrored object keeps a solid box.
    g->transform()->SetLocalScale({-2, 1, 1});
    // The negative factor flips the offset from 1 above to 1 below, so the box is centred at (1,
    // 0) and spans y from -1 to 1. The old centre at (1, 2) is now outside.
    EXPECT_TRUE(box->OverlapPoint({1, 0}));
    EXPECT_FALSE(box->OverlapPoint({1, 2}));
}

TEST_F(ColliderShapes, CapsuleHasRoundEndsAlongItsDirection) {
    GameObject* g = Make("Officer", {0, 0});
    auto* capsule = g->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({1, 3});
    EXPECT_TRUE(capsule->OverlapPoint({0, 1.45f}));   // tip of the upper end
    EXPECT_TRUE(capsule->OverlapPoint({0.48f, 0}));   // straight side
    // The upper cap has radius 0.5 about (0, 1). This point is 0.45 across and 0.4 up from there,
    // about 0.6 away.
    EXPECT_FALSE(capsule->OverlapPoint({0.45f, 1.4f}));  // the corner a box would have
    capsule->SetDirection(CapsuleDirection2D::Horizontal);
    capsule->SetSize({3, 1});
    EXPECT_TRUE(capsule->OverlapPoint({1.45f, 0}));
    EXPECT_FALSE(capsule->OverlapPoint({1.4f, 0.45f}));
    // No longer than wide: a circle of the width.
    capsule->SetSize({1, 1});
    EXPECT_TRUE(capsule->OverlapPoint({0.48f, 0}));
    // Its distance from the centre is about 0.57, outside the radius of 0.5, though a square of
    // the same size would contain it.
    EXPECT_FALSE(capsule->OverlapPoint({0.4f, 0.4f}));
}

TEST_F(ColliderShapes, ConcavePolygonIsFilledExceptItsNotch) {
    GameObject* g = Make("Ramp", {0, 0});
    auto* polygon = g->AddComponent<PolygonCollider2D>();
    // An L, clockwise.
    polygon->SetPoints({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
    // An L is not convex, so it has to be split into at least two convex pieces.
    EXPECT_GE(polygon->convexPieces().size(), 2u);
    EXPECT_TRUE(polygon->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(polygon->OverlapPoint({1.5f, 0.5f}));
    EXPECT_TRUE(polygon->OverlapPoint({0.5f, 0.5f}));
    EXPECT_FALSE(polygon->OverlapPoint({1.5f, 1.5f}));
    // Where pieces meet, a point can touch more than one of them, but the result lists colliders
    // and must name this one once.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}).size(), 1u);  // one collider, however many pieces
}

TEST_F(ColliderShapes, ScalingAShapeInPlaceKeepsItsContacts) {
    // A trigger that grows and shrinks (a pick-up's pulse) must not end and begin its contact each step.
    GameObject* zone = Make("Zone", {0, 0});
    zone->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    MakeMover("Car", {0, 0}, {0, 0}, {0.2f, 0.2f});
    for (int i = 0; i < 30; ++i) {
        // The scale swings between 0.5 and 1.5, so the zone's radius stays at 0.25 or more and the
        // car at its centre remains inside throughout. A second TriggerEnter or an exit would mean
        // that the contact was lost while reshaping.
        const float s = 1.0f + 0.5f * std::sin(static_cast<float>(i) * 0.3f);
        zone->transform()->SetLocalScale({s, s, 1});
        Frame();
    }
    EXPECT_EQ(zoneLog->Kinds(), (std::vector<std::string>{"TriggerEnter:Car"}));
}

TEST_F(ColliderShapes, RemovingTheBodyLeavesAStaticColliderAndAddingItBackMakesItFall) {
    GameObject* g = Make("Crate", {0, 5});
    auto* collider = g->AddComponent<BoxCollider2D>();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    auto* body = g->AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider->attachedRigidbody(), body);
    EXPECT_EQ(body->attachedColliders().size(), 1u);
    // Without an enabled body the collider turns static: it hangs at y 5 but is still found by
    // queries.
    body->SetEnabled(false);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(g->transform()->position().y, 5.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), collider);
    body->SetEnabled(true);
    RunSeconds(0.5f);
    EXPECT_LT(g->transform()->position().y, 4.0f);
}

TEST_F(ColliderShapes, ReparentingMovesAColliderToTheNewBody) {
    GameObject* cart = Make("Cart", {0, 0});
    // Gravity is switched off so that the cart moves only by the velocity set below.
    cart->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    GameObject* parcel = Make("Parcel", {3, 0});
    auto* collider = parcel->AddComponent<BoxCollider2D>();
    ASSERT_EQ(collider->attachedRigidbody(), nullptr);
    parcel->transform()->SetParent(cart->transform());
    // A step is run after the reparenting before the collider is asked for its new body.
    Step();
    EXPECT_EQ(collider->attachedRigidbody(), cart->GetComponent<Rigidbody2D>());
    cart->GetComponent<Rigidbody2D>()->SetLinearVelocity({0, 5});
    Step(10);
    // Ten steps at 5 units per second give 1 unit, which makes a step 0.02 s. The parcel has no
    // body of its own and is carried by the cart.
    EXPECT_NEAR(parcel->transform()->position().y, 1.0f, 1e-3f);
    EXPECT_TRUE(collider->OverlapPoint({3, 1}));
}

// apply receives a fresh object and makes a single mistake on it. logged is the complete text
// expected, so rewording a warning means changing it here too.
struct InvalidFieldCase {
    const char* name;
    std::function<void(GameObject*)> apply;
    const char* logged;
};

class ColliderInvalidFields : public PhysicsFixture, public ::testing::WithParamInterface<InvalidFieldCase> {};

TEST_P(ColliderInvalidFields, AreRejectedWithOneWarningNamingObjectAndField) {
    LogCapture log;
    GameObject* g = Make("Thing", {0, 0});
    GetParam().apply(g);
    // Running on for several steps shows that the warning is not repeated each time the world
    // advances.
    RunSeconds(0.1f);
    // The message guards against an empty list because this check also fails when nothing was
    // logged.
    ASSERT_EQ(log.lines().size(), 1u) << (log.lines().empty() ? "" : log.lines()[0].text);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, GetParam().logged);
}

// Each case breaks one rule and leaves the rest valid, so that only one warning can result. The
// edge has two points but just one distinct position, and layer 16 is the first beyond the range.
// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    ColliderFields, ColliderInvalidFields,
    ::testing::Values(
        InvalidFieldCase{"BoxSize", [](GameObject* g) { g->AddComponent<BoxCollider2D>()->SetSize({0, 1}); },
                         "[BoxCollider2D] Object Thing, field size: must be positive on both axes"},
        InvalidFieldCase{"BoxAtZeroScale",
                         [](GameObject* g) {
                             // The scale is set before the collider is added, so the box meets it
                             // from the start. Its own size is valid, and only the product with
                             // the zero scale leaves no area.
                             g->transform()->SetLocalScale({0, 1, 1});
                             g->AddComponent<BoxCollider2D>();
                         },
                         "[BoxCollider2D] Object Thing, field size: leaves no area at the object's scale"},
        InvalidFieldCase{"CircleRadius", [](GameObject* g) { g->AddComponent<CircleCollider2D>()->SetRadius(-1); },
                         "[CircleCollider2D] Object Thing, field radius: must be more than zero"},
        InvalidFieldCase{"PolygonCrossing",
                         [](GameObject* g) {
                             // The edge from (0, 0) to (1, 1) meets the one from (1, 0) to (0, 1)
                             // at (0.5, 0.5).
                             g->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
                         },
                         "[PolygonCollider2D] Object Thing, field points: the outline crosses itself"},
        InvalidFieldCase{"PolygonFlat",
                         [](GameObject* g) { g->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}}); },
                         "[PolygonCollider2D] Object Thing, field points: the outline encloses no area"},
        InvalidFieldCase{"EdgeSinglePoint",
                         [](GameObject* g) { g->AddComponent<EdgeCollider2D>()->SetPoints({{1, 1}, {1, 1}}); },
                         "[EdgeCollider2D] Object Thing, field points: needs at least two distinct points"},
        InvalidFieldCase{"Layer", [](GameObject* g) { g->AddComponent<BoxCollider2D>()->SetLayer(16); },
                         "[BoxCollider2D] Object Thing, field layer: must lie in 0..15"},
        InvalidFieldCase{"Mass", [](GameObject* g) { g->AddComponent<Rigidbody2D>()->SetMass(0); },
                         "[Rigidbody2D] Object Thing, field mass: must be more than zero"}),
    [](const ::testing::TestParamInfo<InvalidFieldCase>& info) { return std::string(info.param.name); });

TEST_F(ColliderShapes, InvalidShapeGivesNoFixtureAndAValidOneLater) {
    GameObject* g = Make("Thing", {0, 0});
    g->transform()->SetLocalScale({0, 0, 1});
    auto* circle = g->AddComponent<CircleCollider2D>();
    EXPECT_FALSE(circle->isInWorld());
    // Restoring the scale is enough: without adding the collider again or running a step, the next
    // query must find the shape.
    g->transform()->SetLocalScale({1, 1, 1});
    EXPECT_TRUE(circle->OverlapPoint({0, 0}));
    EXPECT_TRUE(circle->isInWorld());
}

}  // namespace
}  // namespace physics_test
