/*
 * Opens and closes a container by touch. SetState alone writes the state and switches the two
 * decorations and the inner place to match, while OnTouch picks the next state and its sound.
 */
#include "search/HiddenObjectLocationContainer.h"

#include "audio/AudioService.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

void Play(AudioId id) {
    // Without an audio service the door still works, just silently.
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(id);
}

}  // namespace

// Starts closed even if the scene set another value in the registered state field.
void HiddenObjectLocationContainer::Awake() { SetState(State::Active); }

void HiddenObjectLocationContainer::SetState(State newState) {
    state = newState;
    // Each object is compared with its own state, so None would switch off all three.
    if (engine::GameObject* closed = closedDecoration.Get()) closed->SetActive(newState == State::Active);
    if (engine::GameObject* open = openDecoration.Get()) open->SetActive(newState == State::Inactive);
    if (HiddenObjectLocation* place = hiddenObjectLocation.Get()) place->gameObject()->SetActive(newState == State::Inactive);
}

void HiddenObjectLocationContainer::OnTouch() {
    // None counts as closed here, so a touch opens it.
    if (state != State::Inactive) {
        Play(audioIdOpen);
        SetState(State::Inactive);
        return;
    }
    // The child is meant to take the item from here: the door stays open.
    const HiddenObjectLocation* place = hiddenObjectLocation.Get();
    // A container without a place has nothing to keep open and closes normally.
    if (place && place->touchIsActive) return;
    Play(audioIdClose);
    SetState(State::Active);
}

ENGINE_REGISTER_COMPONENT(HiddenObjectLocationContainer, [](auto& type) {
    type.Field("audioIdOpen", &HiddenObjectLocationContainer::audioIdOpen)
        .Field("audioIdClose", &HiddenObjectLocationContainer::audioIdClose)
        .Field("closedDecoration", &HiddenObjectLocationContainer::closedDecoration)
        .Field("openDecoration", &HiddenObjectLocationContainer::openDecoration)
        .Field("hiddenObjectLocation", &HiddenObjectLocationContainer::hiddenObjectLocation)
        .Field("state", &HiddenObjectLocationContainer::state)
        .Method("OnTouch", &HiddenObjectLocationContainer::OnTouch);
});

}  // namespace kelvaro
