/*
 * Fills one cell when its mediator is registered: the view's index picks a caught crook, the
 * holder supplies that crook's skeleton, the skin is applied, and the figure is handed to the view
 * and the spine controller. A missing crook, holder or figure hides the cell and ends the work, so
 * the later steps run only with an initialised skeleton.
 */
#include "station/alert/GangsterStationMediator.h"

#include "core/ids/CharacterAttributes.h"
#include "mission/Mission.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "platform/object/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "station/characters/CharacterSkinUtils.h"
#include "station/characters/CharacterSpineController.h"
#include "station/characters/CharacterSpineSkeletonController.h"
#include "station/characters/IdleCharacterController.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"GangsterStationMediator"};

}  // namespace

void GangsterStationMediator::Inject(engine::Injector& in) { in.Get(mission); }

void GangsterStationMediator::OnRegister() {
    GangsterStationView* v = view.Get();
    if (!v) return;
    const auto& caught = mission->gangstersCaught;
    // With three crooks caught, indices 0 to 2 are dressed and index 3 is hidden. An empty cell is
    // a normal state, so nothing is logged.
    if (v->gangsterId < 0 || static_cast<std::size_t>(v->gangsterId) >= caught.size()) {
        v->gameObject()->SetActive(false);
        return;
    }
    const CharacterId crook = caught[static_cast<std::size_t>(v->gangsterId)];
    CharacterSpineSkeletonController* holder = v->characterSpineSkeletonController.Get();
    if (!holder) {
        LOG("OnRegister").Error("\"{0}\" has no characterSpineSkeletonController", v->gameObject()->name());
        v->gameObject()->SetActive(false);
        return;
    }
    engine::SkeletonAnimation* figure = holder->SetSkeleton(CharacterAttributes::GetAtlasTypeId(crook));
    if (!figure || !figure->Initialize() || !figure->skeleton()) {
        LOG("OnRegister").Error("\"{0}\" has no figure for {1}", v->gameObject()->name(), crook);
        v->gameObject()->SetActive(false);
        return;
    }
    CharacterSkinUtils::SetCharacterSkin(*figure->skeleton(), crook);
    v->skeletonAnimation = figure;
    if (CharacterSpineController* spine = v->characterSpineController.Get()) spine->skeletonAnimation = figure;
    // Switched on last, when the view and the spine controller already hold the new figure.
    if (IdleCharacterController* idle = v->idleCharacterController.Get()) idle->SetEnabled(true);
}

}  // namespace kelvaro
