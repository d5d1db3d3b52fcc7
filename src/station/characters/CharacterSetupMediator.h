#pragma once
// Works out a room officer's skin data when the officer appears and again whenever a collection
// is completed (its helmet follows the level of the room's collection). The officers keep the
// skins their scene gives them; the data is there for whoever dresses them.

#include <optional>

#include "platform/framework/Mediator.h"
#include "station/characters/CharacterSetupView.h"
#include "station/characters/CharacterSkinData.h"

namespace kelvaro {

class Configuration;
class Localization;
class UserState;

class CharacterSetupMediator : public engine::MediatorOf<CharacterSetupView> {
public:
    Configuration* configuration = nullptr;
    UserState* userState = nullptr;
    Localization* localization = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;

    // The data of the last set-up; empty while the room is unknown.
    const std::optional<CharacterSkinData>& skinData() const { return _skinData; }

private:
    void OnUpdateSkin();
    void SetSkin();

    std::optional<CharacterSkinData> _skinData;
};

}  // namespace kelvaro
