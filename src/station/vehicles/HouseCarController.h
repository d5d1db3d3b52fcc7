#pragma once
// The police car in the garage: it takes over whichever car the garage shows, stands ready and,
// when sent out, drives off the screen before it reports that it has gone.

#include <cstdint>
#include <functional>

#include "platform/object/Ref.h"
#include "platform/object/Subscription.h"
#include "platform/time/Routine.h"
#include "station/vehicles/HouseVehicleController.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}

namespace kelvaro {

class GarageView;

class HouseCarController : public HouseVehicleController {
public:
    static constexpr std::int32_t SPINE_DEFAULT_TRACK = 0;
    static constexpr float MOVEMENT_DURATION = 4.0f;  // seconds

    engine::Ref<engine::GameObject> carContainer;
    engine::Ref<engine::GameObject> offScreenPosition;
    engine::Ref<engine::SkeletonAnimation> spineAnimation;
    engine::Ref<GarageView> garageView;

    void Start() override;

    // Without a car on display (the garage could not load one) the car still reports, after the
    // same time, so that the departure goes on.
    void StartVehicle(std::function<void()> onStarted) override;

private:
    void SetUpCar();
    engine::Routine ReportStarted(std::function<void()> onStarted);

    engine::Subscription _carLoaded;
};

}  // namespace kelvaro
