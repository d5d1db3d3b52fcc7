/*
 * Builds a parked truck from scene text whose components refer to one another by the object's
 * name, then proves the links by using them. The touch event must reach the decoration and change
 * the figure's animation; the vehicle controller must lock that same decoration and then play
 * "hop-in". All steps act on one truck, so each starts from the state the last one left.
 */
#include <gtest/gtest.h>

#include "decorations/TouchReaction.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneLoader.h"
#include "station/characters/TestFigureData.h"
#include "station/vehicles/HouseTruckController.h"
#include "station/vehicles/TruckSpineController.h"
#include "station/vehicles/VehicleIdleTouchDecoration.h"

using namespace kelvaro;
using figure_test::Playing;

namespace {

TEST(VehicleSceneDocument, AParkedTruckIsWiredByNameAndItsTouchAnswersAtOnce) {
    engine::World::Get().Reset();
    // The figure is put in place before the text is loaded, because the text asks for it by the
    // same path and for its animations by these names.
    figure_test::PutFigure("test/truck", {{"stand", 1.0f}, {"lights", 0.5f}, {"hop-in", 1.0f}});
    engine::LogCapture log;
    const auto roots = engine::SceneLoader::LoadText(R"({"objects": [
      {"name": "Truck", "components": [
        {"type": "SkeletonAnimation", "fields": {"dataPath": "test/truck"}},
        {"type": "TruckSpineController", "fields": {"skeletonAnimation": "Truck"}},
        {"type": "VehicleIdleTouchDecoration", "fields": {"spine": "Truck", "activeDuration": 2,
          "sounds": ["TruckAlarm", "TruckAlarmEU"], "spineAnimationActiveId": "lights",
          "spineAnimationIdleId": "stand"}},
        {"type": "HouseTruckController", "fields": {"truckSpineController": "Truck", "touchDecoration": "Truck"}},
        {"type": "TouchReaction", "fields": {"squash": 0, "onTouched": [
          {"target": {"path": "Truck", "type": "VehicleIdleTouchDecoration"}, "method": "OnTouch"}]}}
      ]}]})",
                                                     "truck.json");
    ASSERT_EQ(roots.size(), 1u);
    for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    auto* touch = roots[0]->GetComponent<VehicleIdleTouchDecoration>();
    ASSERT_EQ(touch->sounds.size(), 2u);
    EXPECT_EQ(touch->sounds[1], AudioId::TruckAlarmEU);
    // No frame runs between the event and the check, so the lights have to come from the call
    // itself.
    roots[0]->GetComponent<TouchReaction>()->onTouched.Invoke();
    EXPECT_EQ(Playing(roots[0]->GetComponent<engine::SkeletonAnimation>()), "lights");

    HouseVehicleController* vehicle = roots[0]->GetComponent<HouseTruckController>();
    // The call goes to the controller but the result is read from the decoration, so the link
    // between them must have been resolved.
    vehicle->PreventIdle();
    EXPECT_EQ(touch->state(), VehicleIdleTouchDecoration::State::Locked);
    vehicle->CharacterEnters();
    EXPECT_EQ(Playing(roots[0]->GetComponent<engine::SkeletonAnimation>()), "hop-in");
    engine::World::Get().Reset();
}

}  // namespace
