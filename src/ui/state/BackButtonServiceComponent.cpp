#include "ui/state/BackButtonServiceComponent.h"

#include "platform/base/Log.h"
#include "platform/input/BackKey.h"
#include "platform/time/Time.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"BackButtonServiceComponent"};

}  // namespace

void BackButtonServiceComponent::Awake() {
    // The press is only noted here; Update decides, after the frame's input is in.
    engine::BackKey::onPressed.Subscribe(this, [this] { _pressedFrame = engine::Time::frameCount(); });
}

void BackButtonServiceComponent::Update() {
    const float delta = engine::Time::deltaTime();
    if (_currentLockDelay + delta < lockDuration) {
        _currentLockDelay += delta;
        return;
    }
    if (_pressedFrame != engine::Time::frameCount() || engine::BackKey::consumedThisFrame()) return;
    LOG.Info("Back button pressed");
    onBackButtonPressed.Raise();
    _currentLockDelay = 0.0f;
}

}  // namespace kelvaro
