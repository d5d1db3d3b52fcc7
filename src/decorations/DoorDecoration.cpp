/*
 * All changes of the door go through SetState, which swaps the art and, on opening, closes the
 * listed doors. Sound is played only by OnTouch, so doors closed by another door or by a scene
 * event stay silent.
 */
#include "decorations/DoorDecoration.h"

#include "decorations/DecorationSound.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

// Forced, because the state equals itself here and the art would otherwise stay as the scene left
// it.
void DoorDecoration::Awake() { SetState(_isOpen, true); }

void DoorDecoration::SetState(bool isOpen, bool forced) {
    if (isOpen == _isOpen && !forced) return;
    _isOpen = isOpen;
    if (open) open->SetActive(_isOpen);
    if (closed) closed->SetActive(!_isOpen);
    // A closing door stops here, so two doors that list each other do not call back and forth.
    if (!_isOpen) return;
    for (const engine::Ref<DoorDecoration>& other : closeOnOpen) {
        if (other && other.Get() != this) other->SetState(false);
    }
}

void DoorDecoration::OnTouch() {
    SetState(!_isOpen);
    PlayDecorationSound(_isOpen ? audioIdOpen : audioIdClose);
}

ENGINE_REGISTER_COMPONENT(DoorDecoration, [](auto& type) {
    type.Field("open", &DoorDecoration::open)
        .Field("closed", &DoorDecoration::closed)
        .Field("audioIdOpen", &DoorDecoration::audioIdOpen)
        .Field("audioIdClose", &DoorDecoration::audioIdClose)
        .Field("closeOnOpen", &DoorDecoration::closeOnOpen)
        .Field("_isOpen", &DoorDecoration::_isOpen)
        .Method("OnTouch", &DoorDecoration::OnTouch)
        .Method("Close", &DoorDecoration::Close)
        .Method("SetOpen", &DoorDecoration::SetOpen);
});

}  // namespace kelvaro
