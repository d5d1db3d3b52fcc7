/*
 * Forwards advert, policy and store requests to the host by method name, with one wrapper catching
 * their failures. Awake settles which component is the instance, keeps it across scene loads and
 * starts the loop that requests native adverts. A video is a round trip: ShowVideo stores two
 * callbacks and asks the host, and Video_CallBack later picks one of them by the text it receives.
 */
#include "ui/ads/ADManager.h"

#include <exception>
#include <utility>

#include "platform/base/Log.h"
#include "platform/host/Host.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ADManager"};

// Fetching the host happens inside the try as well, so a failure there is also only logged.
// Exceptions not derived from std::exception pass through. The method name serves the log alone.
template <class F>
void Guarded(const char* method, F&& call) {
    try {
        call(engine::Host::Current());
    } catch (const std::exception& e) {
        LOG("CallHost").Warning("The host call {0} failed ({1}); going on without it", method, e.what());
    }
}

}  // namespace

ADManager* ADManager::Instance = nullptr;

void ADManager::Awake() {
    // The bridge outlives scene loads, so a second copy (its scene loaded again) stands down.
    if (Instance && Instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    // The host's advertising layer writes its own log; the engine's would drown it.
    if (!engine::Host::Current().keepsLog()) engine::Log::SetOutputEnabled(false);
    Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // A duplicate has returned before this point, so only the copy that stays runs the loop.
    engine::StartRoutine(this, RepeatAutoCustom());
}

void ADManager::OnDestroy() {
    // A duplicate that stood down is destroyed too, and must not clear the pointer to the copy
    // that stays.
    if (Instance == this) Instance = nullptr;
}

engine::Routine ADManager::RepeatAutoCustom() {
    for (;;) {
        // The first advert is requested as soon as the routine runs, the next ones 40 seconds
        // apart.
        AutoCustom();
        co_await engine::WaitForSeconds(AUTO_CUSTOM_INTERVAL);
    }
}

void ADManager::ShowCustom(bool blackAD) {
    LOG.Info("Custom Call");
    Guarded("loadNative", [&](engine::Host& host) { host.Call("loadNative", blackAD); });
}

void ADManager::ShowBanner(bool blackAD) {
    LOG.Info("Banner Call");
    Guarded("loadBanner", [&](engine::Host& host) { host.Call("loadBanner", blackAD); });
}

void ADManager::ShowVideo(std::function<void()> successCallBack, std::function<void()> failCallBack, bool blackAD) {
    LOG.Info("Video Call");
    // Both callbacks are stored before the host is asked, so an answer arriving during the call
    // already finds them.
    rewardSuccessFunc = std::move(successCallBack);
    rewardFailFunc = std::move(failCallBack);
    Guarded("loadVideo", [&](engine::Host& host) { host.Call("loadVideo", blackAD); });
}

void ADManager::Video_CallBack(std::string intStr) {
    // The callback is taken off first: it may start another video.
    if (intStr == "1" && rewardSuccessFunc) {
        std::function<void()> success = std::move(rewardSuccessFunc);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing
        // this after the call would wipe a callback stored by a new ShowVideo.
        rewardSuccessFunc = nullptr;
        success();
    } else if (intStr == "0") {
        std::function<void()> fail = std::move(rewardFailFunc);
        rewardFailFunc = nullptr;
        if (fail) fail();
    }
}

void ADManager::showPrivacy() {
    LOG.Info("Privacy Show");
    Guarded("openPolicy", [](engine::Host& host) { host.Call("openPolicy"); });
}

void ADManager::OpenMoreGame() {
    LOG.Info("More Game Show");
    Guarded("moreGame", [](engine::Host& host) { host.Call("moreGame"); });
}

void ADManager::ExitGame() {
    Guarded("exitGame", [](engine::Host& host) { host.Call("exitGame"); });
}

std::string ADManager::GetCurPlatform() {
    // Stays empty when the call throws, which makes CheckIsOppo answer false.
    std::string platform;
    Guarded("curPlatform", [&](engine::Host& host) { platform = host.CallForText("curPlatform"); });
    return platform;
}

bool ADManager::CheckIsOppo() { return GetCurPlatform() == "oppo"; }

void ADManager::RequestCustom(bool blackAD) {
    if (Instance) Instance->ShowCustom(blackAD);
}

void ADManager::RequestVideo(bool blackAD) {
    if (Instance) Instance->ShowVideo(nullptr, nullptr, blackAD);
}

ENGINE_REGISTER_COMPONENT(ADManager, [](auto& type) {
    type.Method("AutoCustom", &ADManager::AutoCustom)
        .Method("Video_CallBack", &ADManager::Video_CallBack)
        .Method("showPrivacy", &ADManager::showPrivacy)
        .Method("OpenMoreGame", &ADManager::OpenMoreGame);
});

}  // namespace kelvaro
