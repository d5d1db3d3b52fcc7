/*
 * Puts colliders into small scenes, runs the simulation and compares the contact messages that
 * both partners received with the ones expected. The usual listener is a ContactRecorder, which
 * has to be on its object before the time runs in which it should hear something. It keeps its
 * messages in order, so comparing the whole list also catches repeated or missing ones. The later
 * tests change the world while a contact exists, from outside or from within a handler, and check
 * who is still told about it.
 */
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

class PhysicsContacts : public PhysicsFixture {};

// Follows one overlap from start to end and expects one enter and one exit on each side, with
// nothing repeated in the steps between.
TEST_F(PhysicsContacts, MovingBodyEntersAndLeavesStaticTriggerOnceEachOnBothSides) {
    GameObject* zone = Make("Zone", {0, 0});
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    // The mover is 0.5 wide, so its front starts at -2.75 and meets the zone's edge at -0.5 after
    // 2.25 / 5 = 0.45 s. Its back goes from -3.25 to 0.5, which takes 3.75 / 5 = 0.75 s. The check
    // at 0.6 s therefore falls while the two overlap.
    GameObject* mover = MakeMover("Mover", {-3, 0}, {5, 0}, {0.5f, 0.5f});
    auto* moverLog = mover->AddComponent<ContactRecorder>();

    RunSeconds(0.6f);  // the mover's front reaches the zone at about 0.45 s
    EXPECT_EQ(zoneLog->Kinds(), (std::vector<std::string>{"TriggerEnter:Mover"}));
    EXPECT_EQ(moverLog->Kinds(), (std::vector<std::string>{"TriggerEnter:Zone"}));

    RunSeconds(1.0f);  // out on the other side after about 0.75 s
    EXPECT_EQ(zoneLog->Kinds(), (std::vector<std::string>{"TriggerEnter:Mover", "TriggerExit:Mover"}));
    EXPECT_EQ(moverLog->Kinds(), (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
    // A trigger does not stop anything.
    EXPECT_NEAR(mover->GetComponent<Rigidbody2D>()->linearVelocity().x, 5.0f, 1e-4f);
}

TEST_F(PhysicsContacts, FallingBoxCollidesWithEdgeAndComesToRestOnIt) {
    GameObject* ground = Make("Ground", {0, 0});
    // Three points give two segments that join at x = 0. The box comes down over -0.2 to 0.8 and
    // so touches both.
    ground->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {0, 0}, {5, 0}});
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    GameObject* box = Make("Box", {0.3f, 2});
    box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>();
    auto* boxLog = box->AddComponent<ContactRecorder>();

    RunSeconds(2.0f);
    // The box lands across both pieces of the edge: still one contact between the two colliders.
    ASSERT_EQ(boxLog->Kinds(), (std::vector<std::string>{"CollisionEnter:Ground"}));
    ASSERT_EQ(groundLog->Kinds(), (std::vector<std::string>{"CollisionEnter:Box"}));
    // The ASSERT checks above end the test when a log is empty, so entry 0 exists here.
    const Collision2D& hit = boxLog->entries[0].collision;
    EXPECT_NEAR(hit.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);  // from the ground towards the box
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
    EXPECT_GT(hit.point.x, -0.25f);  // somewhere under the box
    EXPECT_LT(hit.point.x, 0.85f);
    // The listener's own velocity is taken from the other side's: 0 - (-5.4) = +5.4, so a box
    // moving down reports a positive value.
    EXPECT_GT(hit.relativeVelocity.y, 4.0f);  // fell about 1.5 m: some 5.4 m/s
    // In a report, collider is the listener's own and otherCollider its partner's. The ground has
    // no Rigidbody2D, hence the null otherRigidbody below.
    EXPECT_EQ(hit.collider, box->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.otherCollider, ground->GetComponent<EdgeCollider2D>());
    EXPECT_EQ(hit.otherRigidbody, nullptr);
    // The ground's report describes the same hit from its side, so normal and relative velocity
    // change sign.
    const Collision2D& seen = groundLog->entries[0].collision;
    EXPECT_NEAR(seen.normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(seen.relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);
    EXPECT_EQ(seen.otherRigidbody, box->GetComponent<Rigidbody2D>());
    // The pose went back to the transform: resting half a box above the edge.
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box->transform()->position().x, 0.3f, 0.01f);
}

// The bumper has a collider but no body of its own, so it moves as part of the car's body. The car
// has no collider, yet its recorder must hear of the hit as well.
TEST_F(PhysicsContacts, ChildCollidersReportToTheirObjectAndToTheBodyObject) {
    GameObject* ground = Make("Ground", {0, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    GameObject* car = Make("Car", {0, 2});
    car->AddComponent<Rigidbody2D>();
    auto* carLog = car->AddComponent<ContactRecorder>();
    GameObject* bumper = Make("Bumper", {0, 1.5f}, car->transform());
    bumper->AddComponent<BoxCollider2D>();
    auto* bumperLog = bumper->AddComponent<ContactRecorder>();

    RunSeconds(1.5f);
    EXPECT_EQ(bumperLog->Kinds(), (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(carLog->Kinds(), (std::vector<std::string>{"CollisionEnter:Ground"}));
    // The body and its child fell together: the bumper's box rests on the ground's top at 0.5.
    EXPECT_NEAR(bumper->transform()->position().y, 1.0f, 0.02f);
    // The bumper was placed 0.5 below the car (1.5 against 2) and keeps that distance: 1.0 + 0.5 =
    // 1.5.
    EXPECT_NEAR(car->transform()->position().y, 1.5f, 0.02f);
}

TEST_F(PhysicsContacts, IgnoredLayerPairsPassThroughEachOther) {
    GameObject* ground = Make("Ground", {0, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    GameObject* ghost = Make("Ghost", {-2, 2});
    ghost->AddComponent<Rigidbody2D>();
    ghost->AddComponent<BoxCollider2D>()->SetLayer(1);
    auto* ghostLog = ghost->AddComponent<ContactRecorder>();
    GameObject* crate = Make("Crate", {2, 2});
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>()->SetLayer(2);
    // The ground was given no layer and counts as layer 0. The pair is set as (1, 0) and read back
    // as (0, 1), because the order of the two must not matter.
    Physics2D::IgnoreLayerCollision(1, 0);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, 1));
    RunSeconds(1.0f);
    // Free fall for one second takes the ghost from 2 to about -3, well past the ground's
    // underside at -0.5.
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_TRUE(ghostLog->entries.empty());
    // The crate on layer 2 still lands, at 0.5 + 0.5 = 1.0, so ignoring one pair leaves the others
    // colliding.
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.02f);
}

// How a collider leaves the world while touching, and how many exits its partner then hears of.
struct RemovalCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    // Runs once, after the enter has been delivered and while the two still overlap.
    std::function<void(GameObject* object)> remove;
    int exits;
};

// PhysicsFixture is already a test class, so only the parameter interface is mixed in here instead
// of TestWithParam, which would bring in a second test base.
class PhysicsContactRemoval : public PhysicsFixture, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(PhysicsContactRemoval, PartnerHearsOneExitOrNoneWhenTheObjectIsGone) {
    GameObject* zone = Make("Zone", {0, 0});
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    GameObject* visitor = MakeMover("Visitor", {0, 0}, {0, 0});
    Frame();
    Frame();
    // Without a delivered enter there would be no contact to end, and the exit counts below would
    // prove nothing.
    ASSERT_EQ(zoneLog->Kinds(), (std::vector<std::string>{"TriggerEnter:Visitor"}));

    GetParam().remove(visitor);
    RunSeconds(0.2f);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), GetParam().exits);
    // Still one enter: taking the visitor out must not make the zone see it arrive again.
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
}

// What decides the count is whether the visitor object survives. Losing only its collider or body
// leaves an object that the exit can name, while a destroyed object gives no exit at all.
INSTANTIATE_TEST_SUITE_P(
    PhysicsRemovals, PhysicsContactRemoval,
    ::testing::Values(
        RemovalCase{"ColliderDisabled", [](GameObject* g) { g->GetComponent<BoxCollider2D>()->SetEnabled(false); }, 1},
        RemovalCase{"ObjectSwitchedOff", [](GameObject* g) { g->SetActive(false); }, 1},
        RemovalCase{"ColliderDestroyed", [](GameObject* g) { GameObject::Destroy(g->GetComponent<BoxCollider2D>()); }, 1},
        RemovalCase{"BodyDisabledColliderStays", [](GameObject* g) { g->GetComponent<Rigidbody2D>()->SetEnabled(false); },
                    // The collider falls back to a static body: static against static makes no contact.
                    1},
        RemovalCase{"ObjectDestroyed", [](GameObject* g) { GameObject::Destroy(g); }, 0}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsContacts, ColliderEnabledAgainWhileOverlappingEntersAgain) {
    GameObject* zone = Make("Zone", {0, 0});
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    GameObject* visitor = MakeMover("Visitor", {0, 0}, {0, 0});
    RunSeconds(0.1f);
    // Neither object moves in this test, so the exit and the second enter can come only from
    // switching the visitor off and on.
    visitor->SetActive(false);
    RunSeconds(0.1f);
    visitor->SetActive(true);
    RunSeconds(0.1f);
    EXPECT_EQ(zoneLog->Kinds(),
              (std::vector<std::string>{"TriggerEnter:Visitor", "TriggerExit:Visitor", "TriggerEnter:Visitor"}));
}

TEST_F(PhysicsContacts, HandlerDestroyingTheOtherObjectInsideTriggerEnterIsSafe) {
    GameObject* zone = Make("Zone", {0, 0});
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    zoneLog->onTriggerEnter = [](GameObject* other) { GameObject::Destroy(other); };
    // Two visitors arrive in the same step; the second handler call sees the second visitor.
    GameObject* first = MakeMover("First", {0.2f, 0}, {0, 0}, {0.3f, 0.3f});
    // The visitors cover 0.05 to 0.35 and -0.35 to -0.05: both lie inside the zone without
    // touching each other.
    GameObject* second = MakeMover("Second", {-0.2f, 0}, {0, 0}, {0.3f, 0.3f});
    // The raw pointers must not be used once the handler has destroyed the objects. The Ref
    // handles can still be asked, and report null.
    Ref<GameObject> firstRef(first);
    Ref<GameObject> secondRef(second);

    RunSeconds(0.5f);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 2);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 0);  // partners that are gone send no exit
    EXPECT_TRUE(firstRef.IsNull());
    EXPECT_TRUE(secondRef.IsNull());
    // Contacts of the destroyed visitors must not stay behind in the queue.
    EXPECT_EQ(PhysicsWorld2D::Get().pendingContactCount(), 0u);
    // The zone goes on working with a newcomer.
    MakeMover("Third", {0, 0}, {0, 0}, {0.3f, 0.3f});
    RunSeconds(0.1f);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 3);
}

TEST_F(PhysicsContacts, DestroyedObjectHearsNothingOfTheContactItsPartnerHandled) {
    GameObject* zone = Make("Zone", {0, 0});
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* visitor = MakeMover("Visitor", {0, 0}, {0, 0});
    // Whichever side hears first destroys the visitor; the other side must then hear nothing.
    int heard = 0;
    zone->AddComponent<ContactRecorder>()->onTriggerEnter = [&heard](GameObject* other) {
        ++heard;
        GameObject::Destroy(other);
    };
    // A handler is passed the other object, which is the zone on this side, so the visitor has to
    // be captured.
    visitor->AddComponent<ContactRecorder>()->onTriggerEnter = [&heard, visitor](GameObject*) {
        ++heard;
        GameObject::Destroy(visitor);
    };
    Step();
    // A count of 2 would mean that the second side was still called after the visitor had been
    // destroyed.
    EXPECT_EQ(heard, 1);
}

TEST_F(PhysicsContacts, HandlerSwitchingOffItsObjectStopsDeliveryToItsOtherComponents) {
    GameObject* zone = Make("Zone", {0, 0});
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* first = zone->AddComponent<ContactRecorder>();
    auto* second = zone->AddComponent<ContactRecorder>();
    // The test relies on components being called in the order they were added: first switches the
    // zone off before second has had its turn.
    first->onTriggerEnter = [zone](GameObject*) { zone->SetActive(false); };
    GameObject* visitor = MakeMover("Visitor", {0, 0}, {0, 0});
    auto* visitorLog = visitor->AddComponent<ContactRecorder>();
    RunSeconds(0.2f);
    EXPECT_EQ(first->Count("TriggerEnter"), 1);
    EXPECT_EQ(second->Count("TriggerEnter"), 0);
    // Its collider left the world: the visitor heard the enter, then the exit, once each.
    EXPECT_EQ(visitorLog->Kinds(), (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
}

TEST_F(PhysicsContacts, ResetInTheMiddleOfContactsLeavesACleanWorld) {
    GameObject* ground = Make("Ground", {0, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    ground->AddComponent<ContactRecorder>();
    for (int i = 0; i < 3; ++i) {
        GameObject* box = Make("Box", {static_cast<float>(i) - 1.0f, 1.0f});
        box->AddComponent<Rigidbody2D>();
        box->AddComponent<CircleCollider2D>();
        box->AddComponent<ContactRecorder>();
    }
    GameObject* zone = Make("Zone", {0, 1});
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    // A gravity other than the default, so that the check after the reset can tell whether it was
    // restored.
    PhysicsWorld2D::Get().SetGravity({0, -20});
    RunSeconds(0.5f);
    // Makes sure that contacts really exist when the reset comes.
    ASSERT_GT(ground->GetComponent<ContactRecorder>()->entries.size(), 0u);

    // The pointers obtained before this call are not used after it; the second scene makes its own
    // objects.
    World::Get().Reset();
    EXPECT_EQ(PhysicsWorld2D::Get().pendingContactCount(), 0u);
    EXPECT_EQ(PhysicsWorld2D::Get().gravity(), PhysicsWorld2D::DEFAULT_GRAVITY);
    EXPECT_EQ(PhysicsWorld2D::Get().bodyCount(), 1);  // the ground body for joints

    // The fresh world simulates as before.
    GameObject* floor = Make("Floor", {0, 0});
    floor->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    GameObject* ball = Make("Ball", {0, 2});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>();
    auto* ballLog = ball->AddComponent<ContactRecorder>();
    RunSeconds(1.0f);
    EXPECT_EQ(ballLog->Kinds(), (std::vector<std::string>{"CollisionEnter:Floor"}));
}

}  // namespace
}  // namespace physics_test
