/*
 * Takes a figure through one request at a time: AskForItem puts the picture in its container and
 * starts the wave, OnClick accepts, and the Ask routine shows the bubble and announces the search.
 * The inherited _state decides which call has an effect, and Clear takes the figure back to
 * Inactive from whatever step it has reached.
 */
#include "search/CharacterItemAskerController.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CharacterItemAskerController"};

}  // namespace

void CharacterItemAskerController::Awake() {
    _state = State::Inactive;
    SetShown(askForItemContainer, false);
}

void CharacterItemAskerController::AskForItem(HiddenObjectItem* item) {
    LOG("AskForItem").Info("Getting attention item={0}", item ? item->gameObject()->name() : std::string());
    if (!itemContainer) LOG("AskForItem").Error("{0} has no itemContainer", gameObject()->Path());
    HoldItem(item, itemContainer.Get());
    // Clear reaches pictures through the container, so without one the item is destroyed here.
    if (!itemContainer && item) engine::GameObject::Destroy(item->gameObject());
    SetShown(askForItemContainer, false);
    _state = State::GetAttention;
    // This stop is paired with one ResumeIdle, made by Ask at its end or by Clear if the request
    // is cut short.
    if (IdleCharacterController* idle = idleCharacterController.Get()) idle->StopIdleAnimation(true);
    if (CharacterSpineController* figure = spineCharacterController.Get()) {
        figure->SetState(CharacterSpineController::State::Wave, CharacterDirection::Left);
    }
}

void CharacterItemAskerController::OnClick() {
    if (_state != State::GetAttention) return;
    // Moving on before the routine starts makes a second touch fail the test above, so one request
    // runs one Ask.
    _state = State::AskForItem;
    engine::StartRoutine(this, Ask());
}

engine::Routine CharacterItemAskerController::Ask() {
    if (CharacterSpineController* figure = spineCharacterController.Get()) {
        figure->SetState(CharacterSpineController::State::Ask, CharacterDirection::Left);
    }
    SetShown(askForItemContainer, true);
    // The officer reports at the touch: the place answers while the bubble still shows.
    onSearchStarted.Raise();
    // Clear can stop the routine during this wait. Nothing below then runs, which is why Clear
    // hides the bubble and resumes the idle animation itself.
    co_await engine::WaitForSeconds(ASK_DURATION);
    SetShown(askForItemContainer, false);
    ResumeIdle();
    _state = State::SearchStarted;
}

void CharacterItemAskerController::ResumeIdle() {
    if (IdleCharacterController* idle = idleCharacterController.Get()) idle->ResumeIdleAnimation();
}

void CharacterItemAskerController::Clear() {
    if (_state == State::AskForItem) {
        engine::StopAllRoutines(this);
        SetShown(askForItemContainer, false);
    }
    // The lock taken when asked is released once: after the ask sequence it is already gone.
    if (_state == State::AskForItem || _state == State::GetAttention) ResumeIdle();
    // Set after the tests above, which need the old state.
    _state = State::Inactive;
    DropItems(itemContainer.Get());
}

ENGINE_REGISTER_COMPONENT(CharacterItemAskerController, [](auto& type) {
    type.Base(engine::TypeTag<ItemAskerController>{})
        .Field("itemContainer", &CharacterItemAskerController::itemContainer)
        .Field("askForItemContainer", &CharacterItemAskerController::askForItemContainer)
        .Field("spineCharacterController", &CharacterItemAskerController::spineCharacterController)
        .Field("idleCharacterController", &CharacterItemAskerController::idleCharacterController)
        .Method("OnClick", &CharacterItemAskerController::OnClick);
});

}  // namespace kelvaro
