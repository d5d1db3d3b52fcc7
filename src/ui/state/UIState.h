#pragma once
// The one shared model of the interface: the action to run when the next full-screen transition
// has finished, the count of open popups, and the stack of back-button actions. It lives for the
// whole run; the counter and the stack carry over from scene to scene.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object/Signal.h"

namespace kelvaro {

class UIState {
public:
    // Run once by the transition when it has finished showing or hiding, then cleared.
    std::function<void()> continueAction;
    // The main scene the player is in ("04_Home", "Station").
    std::string currentScene;
    // Set when the rate-us popup was asked for before any screen could show it (the request is made
    // during start-up); the popup shows itself when it registers and clears the flag.
    bool rateUsPending = false;
    // Raised after every change of the popup counter, also when it stays at 0.
    engine::Signal<> onPopupStatusChanged;

    bool popupActive() const { return _amountActivePopups > 0; }
    std::int32_t amountActivePopups() const { return _amountActivePopups; }

    void AddActivePopup();
    // Never below 0.
    void RemoveActivePopup();

    // Pushes on top; the same id may be pushed more than once.
    void AddBackButtonAction(std::string id, std::function<void()> callback);
    // Removes every action with exactly this id, wherever it stands; the others keep their order.
    void RemoveBackButtonAction(std::string_view id);
    // Takes the top action off the stack and returns its callback (a do-nothing one when the stack
    // is empty); the caller runs it.
    std::function<void()> PopBackButtonAction();
    // The ids on the stack, bottom first.
    std::vector<std::string> backButtonActionIds() const;
    bool HasBackButtonAction(std::string_view id) const;

private:
    std::int32_t _amountActivePopups = 0;
    std::vector<std::pair<std::string, std::function<void()>>> _backButtonActions;
};

}  // namespace kelvaro
