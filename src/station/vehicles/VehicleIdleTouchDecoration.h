#pragma once
// VehicleIdleTouchDecoration: a parked vehicle that flashes its lights and sounds its siren for a
// few seconds when touched. Each touch takes the next of its sounds, round and round; a touch
// while it is flashing, or while it is locked (the vehicle is about to leave), does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioId.h"
#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/DelayedCall.h"

namespace engine {
class SkeletonAnimation;
}

namespace kelvaro {

class VehicleIdleTouchDecoration : public engine::Component {
public:
    enum class State : std::int32_t { None = 0, Idle = 1, Busy = 2, Locked = 3 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::Idle, "Idle"}, {State::Busy, "Busy"},
                             {State::Locked, "Locked"})

    float activeDuration = 3.0f;
    std::vector<AudioId> sounds;
    std::string spineAnimationActiveId;
    std::string spineAnimationIdleId;
    engine::Ref<engine::SkeletonAnimation> spine;

    void Awake() override;
    // Switched off or unloaded mid-reaction, it must not leave its siren wailing.
    void OnDisable() override { Reset(); }

    // Bound to the vehicle's touch trigger; answers in the same frame.
    void OnTouch();
    void Lock();
    void Destroy();

    State state() const { return _state; }
    int currentIndex() const { return _currentIndex; }

private:
    void Reset();
    void SetAnimation(const std::string& id, bool loop);

    State _state = State::None;
    int _currentIndex = -1;
    engine::DelayedCallHandle _resetCall;
};

}  // namespace kelvaro
