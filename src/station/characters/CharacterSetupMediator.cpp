/*
 * Gathers a figure's skin record from three sources: the room's configuration gives character and
 * job, the localization gives uniform and region, and the user's collections give the helmet.
 * Registration computes it once and subscribes to the staff skin event, which computes it afresh.
 * Inject has to run before OnRegister, since SetSkin uses the injected pointers unchecked.
 */
#include "station/characters/CharacterSetupMediator.h"

#include <string>

#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "localization/Localization.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "state/UserState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CharacterSetupMediator"};

// The helmet the room's collection has earned; Default unless exactly one collection is the room's.
CharacterHelmetId HelmetOf(const UserState& userState, const std::string& roomId) {
    const UserState::Collection* match = nullptr;
    int matches = 0;
    for (const UserState::Collection& c : userState.collections) {
        if (c.id != roomId) continue;
        match = &c;
        ++matches;
    }
    // A count of 1 also guarantees that match is set. With none, or with two collections sharing
    // the id, the helmet is Default.
    return matches == 1 ? match->GetHelmetId() : CharacterHelmetId::Default;
}

}  // namespace

void CharacterSetupMediator::Inject(engine::Injector& in) {
    in.Get(configuration);
    in.Get(userState);
    in.Get(localization);
}

void CharacterSetupMediator::OnRegister() {
    Listen<EventId::HOUSE_UPDATE_STAFF_SKIN>(&CharacterSetupMediator::OnUpdateSkin);
    SetSkin();
}

void CharacterSetupMediator::OnUpdateSkin() { SetSkin(); }

void CharacterSetupMediator::SetSkin() {
    const std::string roomId = view ? view->roomId : std::string();
    const RoomData* room = configuration->hiddenObject.rooms.Find(roomId);
    if (!room) {
        LOG("SetSkin").Error("Failed to setup character skin for roomId={0}", roomId);
        // Leaving here keeps the result of an earlier successful set-up, if there was one.
        return;
    }
    CharacterSkinData data;
    data.character = std::string(engine::EnumName(room->characterId));
    data.id = room->characterId;
    data.job = room->characterJob;
    data.uniform = localization->uniformId;
    data.region = localization->regionId;
    data.helmet = HelmetOf(*userState, roomId);
    LOG("SetSkin").Info("Setting character={1} for roomId={0}", roomId, data.character);
    // Stored only once complete, so skinData() never shows a half-filled record.
    _skinData = data;
}

}  // namespace kelvaro
