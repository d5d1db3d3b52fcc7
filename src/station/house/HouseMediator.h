#pragma once
// The station's logic as a whole: it sets the search going when the scene starts, raises the
// alarm after a spell of searching (later, when a popup is open), advances the sky, plays and
// switches the music, dresses the drivers and leaves for home behind the transition, once per visit.

#include <string>
#include <vector>

#include "audio/AudioId.h"
#include "core/ids/GameIdentifiers.h"
#include "platform/framework/Mediator.h"
#include "station/house/HouseView.h"

namespace kelvaro {

class AudioService;
class Configuration;
class House;
class Localization;
class Mission;
class UIState;

class HouseMediator : public engine::MediatorOf<HouseView> {
public:
    static constexpr const char* BACK_BUTTON_ACTION_ID = "house";

    House* house = nullptr;
    Configuration* configuration = nullptr;
    Mission* mission = nullptr;
    AudioService* audioService = nullptr;
    Localization* localization = nullptr;
    UIState* uiState = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    bool acceptingInput() const { return _acceptingInput; }

protected:
    // The station tutorial starts its own way and follows the phases itself.
    virtual void Init();
    virtual void OnStart();
    virtual void OnHouseStateUpdated() {}

    void OnAlertTimerFinished();
    void OnSwitchBackgroundMusic();
    void OnHome();
    void UITransitionAndLoadScene(const std::string& sceneName);
    void AdvanceSky();

    bool _acceptingInput = false;

private:
    void OnPopupStatusChangedWhileAlertWaits();
    // Keeps the back key from reaching anything below once the house has left.
    void SwallowBackKey();

    const std::vector<AudioId> _backgroundMusic{AudioId::BackgroundMusicMain, AudioId::MusicHouse02,
                                                AudioId::MusicHouse03};
    const std::vector<SkyBackgroundId> _skyBackgrounds{SkyBackgroundId::Blue, SkyBackgroundId::Yellow,
                                                       SkyBackgroundId::Pink};
    engine::Subscription _postponedAlert;
};

}  // namespace kelvaro
