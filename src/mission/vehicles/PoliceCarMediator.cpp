/*
 * Connects the view's load signal to the dressing of the car, then starts the load. The answer to
 * the signal is a SetUpSkin call on the view that raised it. Inject must have filled mission
 * before OnRegister reads it.
 */
#include "mission/vehicles/PoliceCarMediator.h"

#include "mission/Mission.h"
#include "platform/framework/Injector.h"
#include "platform/object/GameObject.h"

namespace kelvaro {

void PoliceCarMediator::Inject(engine::Injector& in) { in.Get(mission); }

void PoliceCarMediator::OnRegister() {
    PoliceCarView* v = view.Get();
    if (!v) return;
    // Connected before Setup, which raises the signal itself: a later connection would miss the
    // first car and leave it undressed.
    subscriptions += v->onNewCarLoaded.Connect([this](PoliceCarView* carView) { OnNewCarLoaded(carView); });
    if (mission->selectedPoliceCar != PoliceCarId::None) v->Setup(mission->selectedPoliceCar);
}

void PoliceCarMediator::OnNewCarLoaded(PoliceCarView* carView) {
    if (!carView) return;
    VehicleSkinData skin;
    skin.characterId = mission->selectedPoliceCarDriver;
    skin.lootTypeId = LootTypeId::None;
    carView->SetUpSkin(skin);
}

}  // namespace kelvaro
