/*
 * Builds small scenes from JSON text with SceneLoader and checks what the physics components made
 * of them. The first test loads a drivable car and follows its fields through the getters, then
 * point queries, then a second of simulated motion. The second loads values the components refuse
 * and checks the log line each one causes. Both start a LogCapture before loading, so messages
 * raised during the load itself are counted.
 */
#include "platform/base/Log.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/scene/SceneLoader.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

class PhysicsDocuments : public PhysicsFixture {};

TEST_F(PhysicsDocuments, ComponentsReadTheirFieldsFromSceneDocuments) {
    LogCapture log;
    const auto roots = SceneLoader::LoadText(R"({"objects": [
        {"name": "Road", "components": [
            {"type": "EdgeCollider2D", "fields": {"points": [[-20, 0], [20, 0]], "friction": 0.9}}]},
        {"name": "Car", "transform": {"position": [0, 1]}, "components": [
            {"type": "Rigidbody2D", "fields": {"mass": 3, "drag": 0.5, "constraints": "FreezeRotation"}},
            {"type": "BoxCollider2D", "fields": {"size": [2, 0.5], "layer": 2}},
            {"type": "WheelJoint2D", "fields": {"connectedBody": "Wheel", "anchor": [0, -0.6],
                "motor": {"motorSpeed": 90, "maxMotorTorque": 500}, "useMotor": true,
                "suspension": {"frequency": 4, "dampingRatio": 0.5}}}]},
        {"name": "Wheel", "transform": {"position": [0, 0.4]}, "components": [
            {"type": "Rigidbody2D"},
            {"type": "CircleCollider2D", "fields": {"radius": 0.4}}]},
        {"name": "Nitro", "transform": {"position": [5, 1]}, "components": [
            {"type": "PolygonCollider2D", "fields": {"isTrigger": true,
                "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}},
            {"type": "CapsuleCollider2D", "fields": {"size": [3, 1], "direction": "Horizontal",
                "offset": [0, -3]}}]}
    ]})",
                                             "scenes/PhysicsDoc.json");
    // An assert, since the indexes up to roots[3] below are only valid with all four objects.
    ASSERT_EQ(roots.size(), 4u);
    // The streamed text is evaluated only on failure, when the list has at least one line, so
    // lines()[0] stays in range.
    ASSERT_TRUE(log.lines().empty()) << log.lines()[0].text;
    auto* body = roots[1]->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->mass(), 3.0f);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(roots[1]->GetComponent<BoxCollider2D>()->layer(), 2);
    EXPECT_FLOAT_EQ(roots[0]->GetComponent<EdgeCollider2D>()->friction(), 0.9f);
    auto* joint = roots[1]->GetComponent<WheelJoint2D>();
    // The document names the body "Wheel", an object listed after the car, so the reference must
    // resolve although its target comes later in the text.
    EXPECT_EQ(joint->connectedBody(), roots[2]->GetComponent<Rigidbody2D>());
    EXPECT_TRUE(joint->isConnected());
    EXPECT_FLOAT_EQ(joint->motor().motorSpeed, 90.0f);
    EXPECT_FLOAT_EQ(joint->suspension().frequency, 4.0f);
    EXPECT_FLOAT_EQ(joint->suspension().angle, 90.0f);  // untouched fields keep their defaults

    // Shapes come from the fields the document wrote, the concave outline split as with SetPoints.
    EXPECT_EQ(Physics2D::OverlapPoint({5.5f, 2.5f})->gameObject(), roots[3]);
    // Relative to the object at (5, 1) this point is (1.5, 1.5), in the notch of the L, while
    // (5.5, 2.5) is (0.5, 1.5), inside its upper arm. A shape that filled the bounding box would
    // be hit by both.
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 2.5f}), nullptr);
    EXPECT_TRUE(Physics2D::OverlapPoint({5.5f, 2.5f})->isTrigger());
    // The offset puts the capsule's centre at (5, -2). Lying flat and 3 long it ends at x = 6.5,
    // so a point 1.4 along its axis is just inside.
    EXPECT_EQ(Physics2D::OverlapPoint({6.4f, -2.0f})->gameObject(), roots[3]);  // the capsule
    // The anchor at (0, 1 - 0.6) meets the wheel's centre at (0, 0.4), and a radius of 0.4 rests
    // the wheel on the road at y = 0, so the motor has grip from the start.
    RunSeconds(1.0f);
    EXPECT_LT(roots[1]->transform()->position().x, -0.5f);  // a positive motor speed rolls left
}

TEST_F(PhysicsDocuments, ValuesTheSettersWouldRefuseAreReportedWhenTheComponentWakes) {
    LogCapture log;
    const auto roots = SceneLoader::LoadText(R"({"objects": [
        {"name": "Crate", "components": [
            {"type": "Rigidbody2D", "fields": {"mass": -1}},
            {"type": "BoxCollider2D", "fields": {"size": [0, 1], "friction": -2}}]},
        {"name": "Bow", "components": [
            {"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 1], [1, 0], [0, 1]]}}]}
    ]})",
                                             "scenes/Bad.json");
    // Refused values do not cost the scene its objects: both are still loaded.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(log.Count("[Rigidbody2D] Object Crate, field mass: must be more than zero"), 1u);
    EXPECT_EQ(log.Count("[BoxCollider2D] Object Crate, field friction: must be zero or more"), 1u);
    EXPECT_EQ(log.Count("[BoxCollider2D] Object Crate, field size: must be positive on both axes"), 1u);
    EXPECT_EQ(log.Count("[PolygonCollider2D] Object Bow, field points: the outline crosses itself"), 1u);
    // The total rules out any message beyond the four expected, such as a follow-up about the
    // shape that could not be built.
    EXPECT_EQ(log.lines().size(), 4u);
    // The refused -1 is not kept; the body reads 1 instead.
    EXPECT_FLOAT_EQ(roots[0]->GetComponent<Rigidbody2D>()->mass(), 1.0f);
    // A box without width gives no shape to simulate, so the collider stays out of the world.
    EXPECT_FALSE(roots[0]->GetComponent<BoxCollider2D>()->isInWorld());
    // About a dozen frames pass, to show that the reports are made once and not again on each
    // frame.
    RunSeconds(0.2f);
    EXPECT_EQ(log.lines().size(), 4u);
}

}  // namespace
}  // namespace physics_test
