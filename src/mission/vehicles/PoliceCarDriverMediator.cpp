/*
 * Puts the skin of the mission's selectedPoliceCarDriver on the view's figure once, at
 * registration. Inject must have run first, because OnRegister reads mission without a null test.
 * A missing view ends it silently, a missing figure or skeleton with an error line.
 */
#include "mission/vehicles/PoliceCarDriverMediator.h"

#include "mission/Mission.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "platform/object/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "station/characters/CharacterSkinUtils.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"PoliceCarDriverMediator"};

}  // namespace

void PoliceCarDriverMediator::Inject(engine::Injector& in) { in.Get(mission); }

void PoliceCarDriverMediator::OnRegister() {
    PoliceCarDriverView* v = view.Get();
    if (!v) return;
    engine::SkeletonAnimation* figure = v->skeletonAnimation.Get();
    // Initialize is tried before skeleton(), which is read only after it has succeeded.
    if (!figure || !figure->Initialize() || !figure->skeleton()) {
        LOG("OnRegister").Error("{0} has no skeletonAnimation", v->gameObject()->Path());
        return;
    }
    CharacterSkinUtils::SetCharacterSkin(*figure->skeleton(), mission->selectedPoliceCarDriver);
}

}  // namespace kelvaro
