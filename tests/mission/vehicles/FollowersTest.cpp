/*
 * Moves a target object by hand and checks that the two followers copy just the axes flagged on
 * them, add their offset and hold their last pose once the target is destroyed. The flags, offsets
 * and targets are set while the followers are inactive. Frames are run after each change before a
 * pose is read.
 */
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "mission/vehicles/ObjectFollower.h"
#include "mission/vehicles/RotationFollower.h"

using namespace kelvaro;

namespace {

class Followers : public vehicles_test::VehicleFixture {};

TEST_F(Followers, FollowOnlyTheFlaggedAxesWithTheirOffsetAndStayPutWithoutATarget) {
    engine::GameObject* car = Make("Car", {10.0f, 2.0f});
    car->transform()->SetPosition({10.0f, 2.0f, 4.0f});
    auto* camera = MakeOff<ObjectFollower>("Camera");
    camera->transform()->SetPosition({0.0f, 1.0f, -10.0f});
    camera->x = true;
    camera->offset = {-5.0f, 3.0f, 1.0f};
    camera->target = car;
    auto* lean = MakeOff<RotationFollower>("Lean");
    lean->z = true;
    lean->offset = {0.0f, 0.0f, 5.0f};
    lean->target = car;
    camera->gameObject()->SetActive(true);
    lean->gameObject()->SetActive(true);

    // With x alone flagged, -20 plus -5 gives -25, and y and z keep the camera's 1 and -10. The
    // rotation is 12 + 5 = 17.
    car->transform()->SetPosition({-20.0f, 3.0f, 4.0f});
    car->transform()->SetRotation(12.0f);
    Frames(1);
    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{-25.0f, 1.0f, -10.0f}));
    EXPECT_FLOAT_EQ(lean->transform()->rotation(), 17.0f);

    // The patrol stops following along the road at the mission; the camera keeps its x.
    camera->x = false;
    camera->y = true;
    car->transform()->SetPosition({-40.0f, -1.0f, 4.0f});
    Frames(1);
    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{-25.0f, 2.0f, -10.0f}));

    engine::GameObject::Destroy(car);
    Frames(2);
    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{-25.0f, 2.0f, -10.0f}));
    EXPECT_FLOAT_EQ(lean->transform()->rotation(), 17.0f);
}

}  // namespace
