#pragma once
// DoorDecoration: a door, cupboard or locker that a touch opens and closes, showing its `open`
// or its `closed` art. Doors listed in `closeOnOpen` close when this one opens, so of a group
// that lists each other at most one stands open.

#include <vector>

#include "audio/AudioId.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class DoorDecoration : public engine::Component {
public:
    engine::Ref<engine::GameObject> open;
    engine::Ref<engine::GameObject> closed;
    AudioId audioIdOpen = AudioId::ClosetDoorOpen;
    AudioId audioIdClose = AudioId::ClosetDoorClose;
    std::vector<engine::Ref<DoorDecoration>> closeOnOpen;

    void Awake() override;

    void SetState(bool isOpen, bool forced = false);
    // Bound to a touch: opens or closes with the sound of the new state.
    void OnTouch();
    void Close() { SetState(false); }
    // For scene events, which pass one argument: the state, not forced.
    void SetOpen(bool isOpen) { SetState(isOpen); }

    bool isOpen() const { return _isOpen; }

    // The scene value of the start state.
    bool _isOpen = false;
};

}  // namespace kelvaro
