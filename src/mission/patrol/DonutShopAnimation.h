#pragma once
// DonutShopAnimation: a stop at the donut shop. When the child touches, the officer hurries back to
// the car with a box of donuts and hops in.

#include <functional>

#include "mission/patrol/MissionAnimationBase.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}

namespace kelvaro {

class PoliceCarController;
class TruckSpineController;

class DonutShopAnimation : public MissionAnimationBase {
public:
    engine::Ref<PoliceCarController> policeCarController;
    engine::Ref<engine::SkeletonAnimation> policeOfficerSkeletonAnimation;
    engine::Ref<engine::GameObject> touchTrigger;

    void SetUp() override;
    void Run(std::function<void()> onFinished) override;
    void Continue();

    // Sends the officer to the car's skeleton; the time it takes.
    float MoveCharacter();

private:
    engine::Routine BackToTheCar();
    TruckSpineController* CarFigure() const;

    std::function<void()> _onFinished;
    bool _continued = false;
};

}  // namespace kelvaro
