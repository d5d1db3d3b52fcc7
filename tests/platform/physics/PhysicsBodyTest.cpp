#include "platform/base/Log.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

class PhysicsBodies : public PhysicsFixture {};

TEST_F(PhysicsBodies, GravityIsConfigurableAndScaledPerBody) {
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0.0f, -9.81f}));
    GameObject* falling = Make("Falling", {0, 0});
    falling->AddComponent<Rigidbody2D>();
    GameObject* floating = Make("Floating", {5, 0});
    floating->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Step(50);
    // One second of free fall from rest: v = g t, and the solver's symplectic Euler gives
    // y = -g (t^2 + t dt) / 2.
    EXPECT_NEAR(falling->GetComponent<Rigidbody2D>()->linearVelocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(falling->transform()->position().y, -9.81f * (1.0f + 0.02f) / 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(floating->transform()->position().y, 0.0f);

    Physics2D::SetGravity({3, 0});
    Step(50);
    EXPECT_NEAR(falling->GetComponent<Rigidbody2D>()->linearVelocity().x, 3.0f, 1e-3f);
}

TEST_F(PhysicsBodies, ForcesImpulsesAndTorqueUseTheBodysMass) {
    Physics2D::SetGravity({0, 0});
    GameObject* g = Make("Puck", {0, 0});
    auto* body = g->AddComponent<Rigidbody2D>();
    g->AddComponent<BoxCollider2D>()->SetSize({4, 4});  // big, but the mass is set, not derived
    body->SetMass(2.0f);
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    body->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->linearVelocity().x, 2.0f, 1e-5f);
    body->AddForce({0, 100});  // over one step of 0.02 s: 100 × 0.02 / 2 = 1 m/s
    Step();
    EXPECT_NEAR(body->linearVelocity().y, 1.0f, 1e-4f);
    body->SetAngularDrag(0.0f);
    body->AddTorque(1.0f, ForceMode2D::Impulse);
    EXPECT_GT(body->angularVelocity(), 0.0f);  // counter-clockwise

    body->SetUseAutoMass(true);  // density 1 × 16 m²
    EXPECT_NEAR(body->mass(), 16.0f, 0.1f);
}

TEST_F(PhysicsBodies, FrozenAxesHoldAgainstForcesAndContacts) {
    GameObject* g = Make("Runner", {0, 1});
    auto* body = g->AddComponent<Rigidbody2D>();
    g->AddComponent<BoxCollider2D>();
    body->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    // A wall pushing in from the side while a force shoves and spins the body.
    GameObject* wall = Make("Wall", {0.9f, 1});
    wall->AddComponent<BoxCollider2D>();
    for (int i = 0; i < 25; ++i) {
        body->AddForce({-50, 0});
        body->AddTorque(20);
        Step();
    }
    EXPECT_FLOAT_EQ(g->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(g->transform()->rotation(), 0.0f);
    EXPECT_LT(g->transform()->position().y, 0.0f);  // still falls
    // Free again, it moves along x.
    body->SetConstraints(RigidbodyConstraints2D::None);
    body->AddForce({-50, 0});
    Step();
    EXPECT_LT(g->transform()->position().x, 0.0f);
}

TEST_F(PhysicsBodies, KinematicMovePositionArrivesInOneStepAndStops) {
    GameObject* g = Make("Lift", {0, 0});
    auto* body = g->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    g->AddComponent<BoxCollider2D>();
    body->MovePosition({1, 2});
    Step();
    EXPECT_NEAR(g->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(g->transform()->position().y, 2.0f, 1e-4f);
    Step(5);
    EXPECT_NEAR(g->transform()->position().y, 2.0f, 1e-4f);
    // A kinematic body with a velocity keeps it and ignores gravity.
    body->SetLinearVelocity({0, -1});
    Step(50);
    EXPECT_NEAR(g->transform()->position().y, 1.0f, 1e-3f);
}

TEST_F(PhysicsBodies, MovingTheTransformTeleportsTheBody) {
    GameObject* g = Make("Ball", {0, 0});
    auto* body = g->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetLinearVelocity({1, 0});
    Step(10);
    g->transform()->SetPosition({-5, 3, 7});
    g->transform()->SetRotation(45);
    Step();
    EXPECT_NEAR(body->position().x, -5.0f + 0.02f, 1e-4f);
    EXPECT_NEAR(g->transform()->position().x, -5.0f + 0.02f, 1e-4f);
    EXPECT_FLOAT_EQ(g->transform()->position().z, 7.0f);  // depth is the drawing's, kept
    EXPECT_NEAR(body->rotation(), 45.0f, 1e-3f);
    EXPECT_NEAR(body->linearVelocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsBodies, BodyUnderAMovingBodyKeepsItsOwnPose) {
    GameObject* parent = Make("Parent", {0, 0});
    GameObject* child = Make("Child", {2, 0}, parent->transform());
    child->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    parent->AddComponent<Rigidbody2D>();  // after the child's, so the child's pose is written first
    Step(25);
    EXPECT_LT(parent->transform()->position().y, -1.0f);
    // The parent's fall drags the child's transform; its own body puts it back.
    EXPECT_NEAR(child->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(child->transform()->position().x, 2.0f, 1e-4f);
}

TEST_F(PhysicsBodies, StaticBodyTypeStopsFallingAndDynamicResumes) {
    GameObject* g = Make("Crook", {0, 0});
    auto* body = g->AddComponent<Rigidbody2D>();
    g->AddComponent<BoxCollider2D>();
    Step(10);
    const float y = g->transform()->position().y;
    body->SetBodyType(RigidbodyType2D::Static);
    Step(10);
    EXPECT_FLOAT_EQ(g->transform()->position().y, y);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    Step(10);
    EXPECT_LT(g->transform()->position().y, y);
}

class PhysicsWheels : public PhysicsFixture {
protected:
    // A 2 m chassis on two wheels of radius 0.4 standing on flat ground.
    void BuildCar() {
        ground = Make("Ground", {0, 0});
        ground->AddComponent<EdgeCollider2D>()->SetPoints({{-50, 0}, {50, 0}});
        car = Make("Car", {0, 1});
        car->AddComponent<Rigidbody2D>();
        car->AddComponent<BoxCollider2D>()->SetSize({2, 0.5f});
        for (float x : {-0.8f, 0.8f}) {
            GameObject* wheel = Make("Wheel", {x, 0.4f});
            wheel->AddComponent<Rigidbody2D>();
            wheel->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
            wheel->GetComponent<CircleCollider2D>()->SetFriction(1.0f);
            auto* joint = car->AddComponent<WheelJoint2D>();
            joint->SetAnchor({x, -0.6f});
            joint->SetConnectedBody(wheel->GetComponent<Rigidbody2D>());
            wheels.push_back(wheel);
            joints.push_back(joint);
        }
    }
    GameObject* ground = nullptr;
    GameObject* car = nullptr;
    std::vector<GameObject*> wheels;
    std::vector<WheelJoint2D*> joints;
};

TEST_F(PhysicsWheels, MotorTurnsTheWheelsAndDrivesTheCarCounterClockwiseToTheLeft) {
    BuildCar();
    for (WheelJoint2D* j : joints) EXPECT_TRUE(j->isConnected());
    RunSeconds(0.5f);  // settle on the springs
    const float startX = car->transform()->position().x;
    for (WheelJoint2D* j : joints) j->SetMotor({360.0f, 1000.0f});
    RunSeconds(2.0f);
    EXPECT_NEAR(joints[0]->jointSpeed(), 360.0f, 10.0f);
    // One turn per second of a wheel 0.8 m across rolls about 2.5 m per second.
    EXPECT_LT(car->transform()->position().x, startX - 3.0f);
    EXPECT_TRUE(joints[0]->useMotor());
    EXPECT_FLOAT_EQ(joints[0]->motor().maxMotorTorque, 1000.0f);
}

TEST_F(PhysicsWheels, JointComesBackWhenAWheelReturnsAndStaysBrokenWhenItIsDestroyed) {
    BuildCar();
    wheels[0]->SetActive(false);
    EXPECT_FALSE(joints[0]->isConnected());
    EXPECT_TRUE(joints[1]->isConnected());
    Step();
    wheels[0]->SetActive(true);
    Step();
    EXPECT_TRUE(joints[0]->isConnected());

    GameObject::Destroy(wheels[1]);
    Step(2);
    EXPECT_FALSE(joints[1]->isConnected());
    EXPECT_EQ(joints[1]->connectedBody(), nullptr);
    // The car keeps going on its remaining wheel (the broken joint does not pin it to the world).
    RunSeconds(0.5f);
    EXPECT_TRUE(joints[0]->isConnected());
}

TEST_F(PhysicsWheels, JointWithoutABodyOfItsOwnWarnsOnceAndSuspensionCanBeRigid) {
    LogCapture log;
    GameObject* loose = Make("Loose", {0, 0});
    loose->AddComponent<WheelJoint2D>();
    Step(3);
    EXPECT_EQ(log.Count("[WheelJoint2D] Object Loose: needs a Rigidbody2D on the same object"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);

    // A body added after the joint (as a document may order them) is picked up at the next step.
    GameObject* wheel = Make("Wheel", {0, 4});
    wheel->AddComponent<Rigidbody2D>();
    wheel->AddComponent<CircleCollider2D>();
    GameObject* frame = Make("Frame", {0, 5});
    auto* joint = frame->AddComponent<WheelJoint2D>();
    joint->SetSuspension({0.7f, 0.0f, 90.0f});
    joint->SetConnectedBody(wheel->GetComponent<Rigidbody2D>());
    EXPECT_FALSE(joint->isConnected());
    frame->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    Step(50);
    EXPECT_TRUE(joint->isConnected());
    // Without a spring the wheel hangs where it was put instead of sliding off down its axle.
    EXPECT_NEAR(wheel->transform()->position().y, 4.0f, 0.05f);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace physics_test
