#pragma once
// SceneryMediator: loads the scenery the mission selected as soon as the scenery view registers.

#include "mission/scenery/SceneryView.h"
#include "platform/framework/Mediator.h"

namespace kelvaro {

class Mission;

class SceneryMediator : public engine::MediatorOf<SceneryView> {
public:
    Mission* mission = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
};

}  // namespace kelvaro
