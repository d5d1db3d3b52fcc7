/*
 * Switches a room's objects to match its state and runs the delayed hint frame. SetState decides
 * which object lists are active and stores the state that OnUnveiled checks later. ShowHighlight
 * starts a routine that waits before it shows the frame; HideHighlight hides the frame and ends a
 * wait still running.
 */
#include "station/rooms/RoomView.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenAnimation.h"
#include "station/rooms/RoomId.h"

namespace kelvaro {

namespace {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (engine::GameObject* o = object.Get()) o->SetActive(active);
    }
}

}  // namespace

std::string RoomView::id() const {
    const RoomId* room = GetComponent<RoomId>();
    return room ? room->id : std::string{};
}

void RoomView::SetState(State state) {
    // None leaves lockedItems as they are, on or off, while unveilItems go off in every state but
    // Unveil.
    if (state == State::Unveil || state == State::Unlocked) SetAllActive(lockedItems, true);
    SetAllActive(unveilItems, state == State::Unveil);
    _state = state;
}

void RoomView::ShowHighlight() {
    if (!highlight) return;
    engine::StartRoutine(this, ShowHighlightAfterHintTime());
}

engine::Routine RoomView::ShowHighlightAfterHintTime() {
    co_await engine::WaitForSeconds(static_cast<float>(HINT_TIME));
    // Looked up only after the wait, since the object may have gone in the meantime.
    engine::GameObject* frame = highlight.Get();
    if (!frame) co_return;
    frame->SetActive(true);
    if (auto* animation = frame->GetComponent<engine::TweenAnimation>()) animation->RestartAll();
}

void RoomView::HideHighlight() {
    engine::GameObject* frame = highlight.Get();
    if (!frame) return;
    // Without this, a hint hidden 10 seconds into its 15 would still appear 5 seconds later.
    engine::StopAllRoutines(this);
    if (auto* animation = frame->GetComponent<engine::TweenAnimation>()) animation->PauseAll();
    frame->SetActive(false);
}

void RoomView::OnUnveiled() {
    // A report that arrives in None or Unlocked is dropped.
    if (_state == State::Unveil) onUnveiled.Raise();
}

ENGINE_REGISTER_COMPONENT(RoomView, [](auto& type) {
    type.Field("lockedItems", &RoomView::lockedItems)
        .Field("unveilItems", &RoomView::unveilItems)
        .Field("highlight", &RoomView::highlight)
        .Method("OnUnveiled", &RoomView::OnUnveiled);
});

}  // namespace kelvaro
