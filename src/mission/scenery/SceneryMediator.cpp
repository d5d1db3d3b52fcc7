/*
 * Injection has to come first, since OnRegister reads the mission it fills in; without a view, a
 * mission or a chosen scenery nothing is set up.
 */
#include "mission/scenery/SceneryMediator.h"

#include "mission/Mission.h"
#include "platform/framework/Injector.h"
#include "platform/object/GameObject.h"

namespace kelvaro {

void SceneryMediator::Inject(engine::Injector& in) { in.Get(mission); }

void SceneryMediator::OnRegister() {
    SceneryView* v = view.Get();
    if (!v || !mission || mission->selectedScenery == SceneryId::None) return;
    v->Setup(mission->selectedScenery);
}

}  // namespace kelvaro
