#pragma once
// The game's only door to the host's advertising and store layer: native, banner and video
// adverts, the privacy policy, the more-games page, quitting, and the store platform's name.
// A host call that fails is logged and ignored, so that every caller goes on with its own work.

#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace kelvaro {

class ADManager : public engine::Component {
public:
    static constexpr float AUTO_CUSTOM_INTERVAL = 40.0f;

    // Set when the component is created; null until then, and again when it is destroyed.
    static ADManager* Instance;

    std::function<void()> rewardSuccessFunc;
    std::function<void()> rewardFailFunc;

    void Awake() override;
    void OnDestroy() override;

    void AutoCustom() { ShowCustom(true); }
    void ShowCustom(bool blackAD);
    void ShowBanner(bool blackAD);
    void ShowVideo(std::function<void()> successCallBack, std::function<void()> failCallBack, bool blackAD);
    // The host's answer to a video: "1" completed, "0" failed.
    void Video_CallBack(std::string intStr);
    void showPrivacy();
    void OpenMoreGame();
    void ExitGame();
    // The host's store platform; "" when the host cannot tell.
    std::string GetCurPlatform();
    bool CheckIsOppo();

    // ShowCustom on the instance, when there is one: the game's call sites use these.
    static void RequestCustom(bool blackAD);
    static void RequestVideo(bool blackAD);

private:
    engine::Routine RepeatAutoCustom();
};

}  // namespace kelvaro
