#pragma once
// PoliceCarConnector: wires every car the police car view loads to the patrol scene: the scene's
// controller (the one the mission locations command) drives the car's wheels and figure, the
// followers (the camera and others) follow the car's body, and the car's nitro works the scene's
// gauge. A car that carries a tuned controller of its own hands the scene's controller its speed
// table and touch area and then stands aside, so each car keeps the speeds it was tuned for.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Subscription.h"

namespace kelvaro {

class NitroGaugeView;
class ObjectFollower;
class PoliceCarController;
class PoliceCarView;

class PoliceCarConnector : public engine::Component {
public:
    engine::Ref<PoliceCarView> carView;
    // Without one, the car's own controller drives it.
    engine::Ref<PoliceCarController> controller;
    std::vector<engine::Ref<ObjectFollower>> objectFollowers;
    engine::Ref<NitroGaugeView> nitroGaugeView;

    void Awake() override;

    // The controller that drives the car connected last.
    PoliceCarController* connectedController() const { return _connected.Get(); }

private:
    void Connect(PoliceCarView* view);

    engine::Ref<PoliceCarController> _connected;
    engine::Subscriptions _subscriptions;
};

}  // namespace kelvaro
