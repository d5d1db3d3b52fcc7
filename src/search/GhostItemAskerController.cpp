/*
 * Animates a figure that hovers without end and, between requests, runs an idle loop of random
 * animations and sideways drifts. StartIdling and StopIdling keep the idle flag, the loop's
 * routine and the drift tween in step. AskForItem ends idling, a touch then runs Ask, and idling
 * starts again once the search has been reported, or from Clear if the request was cut short. A
 * touch while idling runs Tickle instead.
 */
#include "search/GhostItemAskerController.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"GhostItemAskerController"};
constexpr int TRACK = 0;

}  // namespace

void GhostItemAskerController::Awake() { SetShown(askForItemContainer, false); }

void GhostItemAskerController::Start() {
    if (engine::GameObject* body = characterContainer.Get()) {
        // One way takes 3 seconds, so a full rise and fall takes 6. This tween drives local y and
        // the drift local x, so both can run on the same body.
        _hoverSequence = engine::TweenLocalPositionY(body->transform(), HOVER_HEIGHT, HOVER_DURATION)
                             .WithEase(engine::Ease::InOutSine)
                             .WithLoops(engine::ENDLESS_LOOPS, engine::LoopMode::Yoyo);
    } else {
        LOG("Start").Error("{0} has no characterContainer", gameObject()->Path());
    }
    // An item may have been asked for before Start; idling now would replace the wave.
    if (_state == State::Inactive) {
        if (engine::SkeletonAnimation* figure = spine.Get()) figure->Initialize();
        StartIdling(false);
    }
}

void GhostItemAskerController::OnDestroy() {
    _hoverSequence.Kill();
    _movementTween.Kill();
}

void GhostItemAskerController::Play(const std::string& animation, bool loop) {
    engine::SkeletonAnimation* figure = spine.Get();
    // Initialize comes before each use of the animation state, because AskForItem may play
    // something before Start has run.
    if (!figure || !figure->Initialize()) return;
    figure->animationState()->SetAnimation(TRACK, animation, loop);
}

void GhostItemAskerController::StartIdling(bool forceMoves) {
    // Ends the previous loop and drift first, so two loops never steer the body at once.
    StopIdling();
    _shouldIdle = true;
    _idleRoutine = engine::StartRoutine(this, Idle(forceMoves));
}

void GhostItemAskerController::StopIdling() {
    _shouldIdle = false;
    _movementTween.Kill();
    engine::StopRoutine(_idleRoutine);
}

engine::Routine GhostItemAskerController::Idle(bool forceMoves) {
    while (_shouldIdle) {
        float wait = engine::Random::Range(1.0f, 3.0f);
        // The upper bound is excluded, as the node index below also needs, so picks run from 0 to
        // 5: 1 is idle, 2 is stand, 4 and 5 fly, 0 and 3 blink. A 4 or 5 without a body or nodes
        // blinks too. With forceMoves the pick is 4 on every round of this loop, not just the
        // first.
        const int pick = forceMoves ? 4 : engine::Random::Range(0, 6);
        engine::GameObject* body = characterContainer.Get();
        if ((pick == 4 || pick == 5) && body && !movementNodes.empty()) {
            const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(movementNodes.size())));
            engine::GameObject* node = movementNodes[index].Get();
            const float from = body->transform()->position().x;
            const float to = node ? node->transform()->position().x : from;
            // Replaces the random wait so that the next pick comes on arrival: from x 2 to x -1.5
            // takes 3.5 seconds. An empty node gives 0 and no tween.
            wait = std::fabs(to - from);  // one world unit per second
            if (engine::SkeletonAnimation* figure = spine.Get(); figure && figure->Initialize()) {
                figure->skeleton()->SetFlipX(to < from);
            }
            Play("fly", true);
            if (wait > 0.0f) {
                // Markers are read in world space but the tween sets local x. Under an unscaled,
                // unrotated parent at x 10, world x 7 becomes local -3.
                const float localTo = body->transform()->parent()
                                          ? body->transform()->parent()->InverseTransformPoint({to, 0.0f}).x
                                          : to;
                _movementTween = engine::TweenLocalPositionX(body->transform(), localTo, wait)
                                     .WithEase(engine::Ease::InOutQuad)
                                     .WhenComplete([this] { _movementTween = {}; });
            }
        } else if (pick == 1) {
            Play("idle", true);
        } else if (pick == 2) {
            Play("stand", true);
        } else {
            Play("blink", true);
        }
        co_await engine::WaitForSeconds(wait);
    }
}

void GhostItemAskerController::AskForItem(HiddenObjectItem* item) {
    LOG("AskForItem").Info("Getting attention item={0}", item ? item->gameObject()->name() : std::string());
    if (!itemContainer) LOG("AskForItem").Error("{0} has no itemContainer", gameObject()->Path());
    HoldItem(item, itemContainer.Get());
    if (!itemContainer && item) engine::GameObject::Destroy(item->gameObject());
    SetShown(askForItemContainer, false);
    _state = State::GetAttention;
    StopIdling();
    // StopIdling ends just the idle loop; this also ends a Tickle or an earlier Ask, which could
    // otherwise report a search for the previous item.
    engine::StopAllRoutines(this);
    Play(ANIMATION_ID_GETTING_ATTENTION, true);
}

void GhostItemAskerController::OnClick() {
    if (_state == State::GetAttention) {
        _state = State::AskForItem;
        engine::StartRoutine(this, Ask());
        return;
    }
    // The flag is off during a tickle, so touching again does not restart it.
    if (_state == State::Inactive && _shouldIdle) {
        StopIdling();
        engine::StartRoutine(this, Tickle());
    }
}

engine::Routine GhostItemAskerController::Ask() {
    Play(ANIMATION_ID_ASK, true);
    SetShown(askForItemContainer, true);
    co_await engine::WaitForSeconds(ASK_DURATION);
    SetShown(askForItemContainer, false);
    // Set before the report, so that a Clear made by a listener is not overwritten afterwards.
    _state = State::SearchStarted;
    // The ghost reports only once it has asked.
    onSearchStarted.Raise();
    StartIdling(false);
}

engine::Routine GhostItemAskerController::Tickle() {
    Play(ANIMATION_ID_TICKLE, true);
    co_await engine::WaitForSeconds(TICKLE_DURATION);
    // Idling resumes only if nothing has been asked for and no other loop has begun. Passing true
    // sends the ghost off to a marker straight away.
    if (_state == State::Inactive && !_shouldIdle) StartIdling(true);
}

void GhostItemAskerController::Clear() {
    // An ask that is still playing must not report a search that has ended (it would make the
    // next item's place touchable before anybody asked for it).
    const bool asking = _state == State::AskForItem || _state == State::GetAttention;
    if (asking) {
        engine::StopAllRoutines(this);
        SetShown(askForItemContainer, false);
    }
    _state = State::Inactive;
    DropItems(itemContainer.Get());
    // AskForItem had stopped the idle loop. Once Ask has finished, the loop is already running
    // again, so Clear leaves it alone.
    if (asking) StartIdling(false);
}

ENGINE_REGISTER_COMPONENT(GhostItemAskerController, [](auto& type) {
    type.Base(engine::TypeTag<ItemAskerController>{})
        .Field("itemContainer", &GhostItemAskerController::itemContainer)
        .Field("askForItemContainer", &GhostItemAskerController::askForItemContainer)
        .Field("characterContainer", &GhostItemAskerController::characterContainer)
        .Field("spine", &GhostItemAskerController::spine)
        .Field("movementNodes", &GhostItemAskerController::movementNodes)
        .Method("OnClick", &GhostItemAskerController::OnClick);
});

}  // namespace kelvaro
