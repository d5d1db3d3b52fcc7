#pragma once
// A cupboard, drawer, fridge or locker with a hiding place inside: a touch opens it (showing the
// place) and closes it again, each with its sound; while the place inside is the search's target
// it stays open, so the child can take what it found.

#include <cstdint>

#include "audio/AudioId.h"
#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "search/HiddenObjectLocation.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class HiddenObjectLocationContainer : public engine::Component {
public:
    // Active: closed; Inactive: open.
    enum class State : std::int32_t { None = 0, Active = 1, Inactive = 2 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::Active, "Active"}, {State::Inactive, "Inactive"})

    AudioId audioIdOpen = AudioId::ClosetDoorOpen;
    AudioId audioIdClose = AudioId::ClosetDoorClose;
    engine::Ref<engine::GameObject> closedDecoration;
    engine::Ref<engine::GameObject> openDecoration;
    engine::Ref<HiddenObjectLocation> hiddenObjectLocation;
    State state = State::None;

    void Awake() override;

    void SetState(State newState);
    // Bound in the scene to the container's touch trigger.
    void OnTouch();

    bool isOpen() const { return state == State::Inactive; }
};

}  // namespace kelvaro
