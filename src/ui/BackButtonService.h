#pragma once
// The device back key for the game: the instance the context binds owns
// a "Back Button Service" object that reads the key, and raises onBackButtonPressed for every
// accepted press. The start-up turns that into BACK_BUTTON_PRESSED.

#include "platform/object/Ref.h"
#include "platform/object/Signal.h"

namespace kelvaro {

class BackButtonServiceComponent;

class BackButtonService {
public:
    static constexpr const char* OBJECT_NAME = "Back Button Service";

    BackButtonService() = default;
    ~BackButtonService();
    BackButtonService(const BackButtonService&) = delete;
    BackButtonService& operator=(const BackButtonService&) = delete;

    engine::Signal<> onBackButtonPressed;

    // Creates the reading object unless a live one exists; calling it again creates no second one.
    void Setup();
    void OnBackButtonPressed();

    // Null before Setup() or once the object is gone.
    BackButtonServiceComponent* serviceComponent() const;

private:
    engine::Ref<BackButtonServiceComponent> _serviceComponent;
    engine::SubscriptionId _subscription = 0;
};

}  // namespace kelvaro
