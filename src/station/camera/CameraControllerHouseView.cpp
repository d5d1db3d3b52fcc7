/*
 * Moves the station camera between nodes and runs the drag of the overview. A requested move
 * passes the gate in RequestToMoveToNode, which drops it, delays it or hands it to MoveToNode,
 * where the target is clamped, the tweens start and the current node changes. Update separately
 * steps the touch through waiting, dragging and coasting, and returns to ZoomedOut. Both paths
 * write to the same camera, so the drag and the coast give way while a move's tweens are active.
 * Changes of _state that should raise a zoom signal go through UpdateState; the drag steps assign
 * it directly.
 */
#include "station/camera/CameraControllerHouseView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "decorations/TouchFollower.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "station/camera/AspectRatioWidthScaler.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CameraControllerHouseView"};
// The node moves log under the controller's short name.
constexpr engine::LogTag LOG_HOUSE{"CameraControllerHouse"};

}  // namespace

bool CameraControllerHouseView::isMoving() const { return _positionTween.IsActive() || _sizeTween.IsActive(); }

// Built anew from the scene fields on each call, so a changed bound or node size counts at once.
// The reference is the node's plain cameraSize, not scaled for the screen. With neither an
// overview nor a starting node it stays 0, and only the camera's centre is then held.
CameraVerticalBounds CameraControllerHouseView::verticalBounds() const {
    CameraVerticalBounds bounds;
    bounds.centreMin = cameraYMin;
    bounds.centreMax = cameraYMax;
    if (const CameraNode* overview = overviewNode.Get()) {
        bounds.referenceSize = overview->cameraSize;
    } else if (const CameraNode* start = startingNode.Get()) {
        bounds.referenceSize = start->cameraSize;
    }
    return bounds;
}

void CameraControllerHouseView::LockInput() {
    ++_acceptingInputLock;
    LOG("LockInput").Info("Locking input lockCount(post)={0}", _acceptingInputLock);
}

void CameraControllerHouseView::UnlockInput() {
    // Each lock needs its own unlock: after two locks, one unlock leaves the count at 1 and
    // requests are still dropped. An unlock at 0 stays at 0, so it cannot cancel a later lock.
    _acceptingInputLock = std::max<std::int32_t>(0, _acceptingInputLock - 1);
    LOG("Unlocking").Info("Unlocking input lockCount(post)={0}", _acceptingInputLock);
}

void CameraControllerHouseView::RequestToMoveToNode(CameraNode* node, float duration, std::function<void()> onSuccess) {
    if (_state == State::Dragging) return;
    if (_acceptingInputLock > 0) {
        LOG("RequestToMoveToNode").Info("Input is locked lockCount={0}", _acceptingInputLock);
        return;
    }
    if (_state == State::ZoomedOut || _state == State::PossiblyDragging) {
        // The node waits as a Ref rather than a raw pointer, because it may be destroyed during
        // the delay. MoveToNode then gets null, logs a warning and changes nothing.
        engine::StartRoutine(this, DecideIfMoveToNode(engine::Ref<CameraNode>(node), duration, std::move(onSuccess)));
        return;
    }
    // From a room or during a coast the move starts without the delay. A coast ends by itself,
    // either through the new state or when StepCoast sees the tweens playing.
    MoveToNode(node, duration, std::move(onSuccess));
}

engine::Routine CameraControllerHouseView::DecideIfMoveToNode(engine::Ref<CameraNode> node, float duration,
                                                              std::function<void()> onSuccess) {
    co_await engine::WaitForSeconds(DECIDE_MOVE_DELAY);
    // A touch that has become a drag (or a flick that already let go) was no tap on a room.
    if (_state == State::Dragging || _state == State::DraggingKinetic) co_return;
    MoveToNode(node.Get(), duration, std::move(onSuccess));
}

// A null node leaves the camera, the current node and the state as they were, and onSuccess is not
// run. Without a camera the node and the state still change and onSuccess still runs.
void CameraControllerHouseView::MoveToNode(CameraNode* node, float duration, std::function<void()> onSuccess) {
    if (!node) {
        LOG_HOUSE("MoveToNode").Warning("{0} was asked to move to a missing camera node", gameObject()->Path());
        return;
    }
    if (engine::Camera* camera = mainCamera.Get()) {
        // A move may interrupt another one; the old tweens would otherwise go on pulling the
        // camera towards the previous node.
        _positionTween.Kill();
        _sizeTween.Kill();
        // The size comes first because the allowed centre depends on it. With cameraYMin -2,
        // cameraYMax 2 and an overview size of 5 the station spans -7 to 7; a room of size 3 at y
        // 6 is then framed at y 4, where the view's top edge just meets 7.
        const float size = TargetSize(*node);
        engine::Vector3 target = node->position();
        target.y = verticalBounds().ClampY(target.y, size);
        if (duration > 0.0f) {
            _positionTween = engine::TweenPosition(camera->transform(), target, duration).WithEase(engine::Ease::InOutCubic);
            _sizeTween = engine::TweenOrthographicSize(camera, size, duration).WithEase(engine::Ease::InOutCubic);
        } else {
            camera->transform()->SetPosition(target);
            camera->SetOrthographicSize(size);
        }
    }
    _currentNode = engine::Ref<CameraNode>(node);
    // For the starting node the state is left to onSuccess, so that opening on it in Start raises
    // no onZoomIn. The callback runs after this line, which lets MoveToOverviewNode settle on
    // ZoomedOut.
    if (node != startingNode.Get()) UpdateState(State::ZoomedIn);
    if (onSuccess) onSuccess();
}

void CameraControllerHouseView::MoveToNode(int index, float duration, std::function<void()> onSuccess) {
    const int count = static_cast<int>(cameraNodes.size());
    if (index < 0 || index >= count) {
        LOG_HOUSE("MoveToNode").Warning("Index out of range {0} >= {1}", index, count);
        return;
    }
    engine::Ref<CameraNode> node = cameraNodes[static_cast<std::size_t>(index)];
    // The caller's callback runs before the state is set, so ZoomedIn holds even if that callback
    // changed the state. If the request is dropped, neither happens.
    RequestToMoveToNode(node.Get(), duration, [this, node, onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
        if (node.Get() != startingNode.Get()) UpdateState(State::ZoomedIn);
    });
}

void CameraControllerHouseView::MoveToDirection(CameraNode::Direction direction, float duration) {
    const CameraNode* current = _currentNode.Get();
    const std::vector<CameraNode*> neighbours =
        current ? current->NodesInDirection(direction) : std::vector<CameraNode*>{};
    // Exactly one live neighbour is required: none, two in the same direction, or no current node
    // all end in the warning. As _currentNode changes when a move starts, a request made during a
    // move counts from its destination.
    if (neighbours.size() != 1) {
        LOG_HOUSE("MoveToDirection").Warning("Could not find connection for direction {0}", direction);
        return;
    }
    RequestToMoveToNode(neighbours.front(), duration);
}

void CameraControllerHouseView::MoveToOverviewNode(float duration) {
    // The click plays before the gate, so it is heard even when the request is then dropped.
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(AudioId::UIButtonClickedStandard);
    RequestToMoveToNode(overviewNode.Get(), duration, [this] { UpdateState(State::ZoomedOut); });
}

void CameraControllerHouseView::MoveToAlertNode() {
    // MoveToNode has already set ZoomedIn unless the alert node is also the starting node; the
    // callback covers that case and otherwise returns early from UpdateState.
    RequestToMoveToNode(alertNode.Get(), 1.0f, [this] { UpdateState(State::ZoomedIn); });
}

// Handlers run before _state changes, so state() read inside one still gives the old state. Every
// state other than ZoomedOut raises onZoomIn, which is why the drag states must not be set through
// here.
void CameraControllerHouseView::UpdateState(State newState) {
    if (newState == _state) return;
    if (newState == State::ZoomedOut) {
        onZoomOut.Raise();
    } else {
        onZoomIn.Raise();
    }
    _state = newState;
}

void CameraControllerHouseView::Awake() {
    View::Awake();
    FindScaler();
}

// Called from both Awake and Start; the early return keeps the second call from connecting to the
// signal twice.
void CameraControllerHouseView::FindScaler() {
    if (_scaleToWidth) return;
    _scaleToWidth = engine::Ref<AspectRatioWidthScaler>(gameObject()->GetComponent<AspectRatioWidthScaler>());
    if (AspectRatioWidthScaler* scaler = _scaleToWidth.Get()) {
        subscriptions += scaler->onScaleFactorChanged.Connect(this, [this] { OnScaleFactorChanged(); });
    }
}

void CameraControllerHouseView::Start() {
    View::Start();
    // A scene may list the scaler after the view on their object.
    FindScaler();
    // Checked after the second FindScaler, so that a scaler listed after the view is not reported
    // as absent.
    CheckSceneData();
    if (AspectRatioWidthScaler* scaler = _scaleToWidth.Get()) scaler->UpdateCameraSizeScaleFactor();
    if (moveToOverviewNodeOnStart) {
        // Placed without a zoom notification: the scene simply opens on the overview.
        MoveToNode(startingNode.Get(), 0.0f, [this] { _state = State::ZoomedOut; });
    }
}

void CameraControllerHouseView::OnDestroy() {
    // The tweens act on the camera rather than on this view, so they are stopped here instead of
    // being left to play without their owner.
    _positionTween.Kill();
    _sizeTween.Kill();
    View::OnDestroy();
}

// Only the overview reacts to touches. A touch moves ZoomedOut to PossiblyDragging; it becomes
// Dragging past the threshold, then DraggingKinetic on release, and ZoomedOut once the coast ends.
// A missing follower counts as no touch.
void CameraControllerHouseView::Update() {
    TouchFollower* follower = touchFollower.Get();
    const bool touched = follower && follower->isTouched;
    const float deltaTime = engine::Time::deltaTime();
    switch (_state) {
        case State::ZoomedOut:
            if (touched) {
                _state = State::PossiblyDragging;
                _dragStart = follower->position;
            }
            break;
        case State::PossiblyDragging:
            if (!touched) {
                _state = State::ZoomedOut;
                break;
            }
            // Measured from where the touch began and along both axes, although the drag itself is
            // vertical. With the threshold at 0.05, a shift of 0.06 by 0.08 gives 0.1 and starts a
            // drag, while 0.03 alone is still a possible tap.
            _distance = std::hypot(follower->position.x - _dragStart.x, follower->position.y - _dragStart.y);
            if (_distance > dragThresholdDistance) {
                _state = State::Dragging;
                // Restarting from here keeps the distance spent on reaching the threshold from
                // showing up as a jump in the first drag step.
                _dragStart = follower->position;
            }
            break;
        case State::Dragging:
            if (touched) {
                StepDrag(*follower, deltaTime);
            } else {
                // _speed is kept from the last StepDrag; it is what the coast starts with.
                _currentSpeedDampeningTime = 0.0f;
                _state = State::DraggingKinetic;
            }
            break;
        case State::DraggingKinetic:
            if (touched) {
                // A touch catches the coasting camera. Letting go before the threshold leads to
                // ZoomedOut, so the old coast does not resume.
                _state = State::PossiblyDragging;
                _dragStart = follower->position;
            } else {
                StepCoast(deltaTime);
            }
            break;
        case State::None:
        case State::ZoomedIn:
        case State::Zooming:
            break;
    }
}

void CameraControllerHouseView::StepDrag(TouchFollower& follower, float deltaTime) {
    engine::Camera* camera = mainCamera.Get();
    if (!camera || isMoving()) {
        // A move between nodes owns the camera; the drag picks up from here when it ends.
        _dragStart = follower.position;
        _speed = 0.0f;
        return;
    }
    _distance = follower.position.y - _dragStart.y;
    const float before = camera->transform()->position().y;
    // The camera goes against the finger. A finger rising 0.2 in a 0.02 second frame lowers the
    // camera by 0.2 and gives a _speed of 10; if the bound leaves only 0.05 of room, moved is
    // -0.05 and _speed is 2.5.
    SetCameraY(before - _distance);
    // What the camera really moved: at a bound the station stops under the finger, so turning the
    // finger round moves it back at once and letting go there does not coast into the bound.
    const float moved = camera->transform()->position().y - before;
    _speed = deltaTime > 0.0f ? -moved / deltaTime : 0.0f;
    // The world point under the finger has moved with the camera.
    follower.position.y += moved;
    _dragStart = follower.position;
}

void CameraControllerHouseView::StepCoast(float deltaTime) {
    engine::Camera* camera = mainCamera.Get();
    _currentSpeedDampeningTime += deltaTime;
    // Testing the time before the division below also covers a speedDampeningTime of 0, which ends
    // the coast at once.
    if (!camera || isMoving() || _currentSpeedDampeningTime >= speedDampeningTime) {
        _speed = 0.0f;
        _state = State::ZoomedOut;
        return;
    }
    // The speed fades linearly to nothing. With a dampening time of 0.5, a coast 0.1 seconds old
    // runs at 0.8 of _speed; at a _speed of 10 and a 0.02 second frame the camera drops by 0.16.
    const float slowing = 1.0f - _currentSpeedDampeningTime / speedDampeningTime;
    SetCameraY(camera->transform()->position().y - slowing * _speed * deltaTime);
}

void CameraControllerHouseView::SetCameraY(float y) {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    engine::Vector3 position = camera->transform()->position();
    position.y = verticalBounds().ClampY(y, camera->orthographicSize());
    camera->transform()->SetPosition(position);
}

float CameraControllerHouseView::TargetSize(const CameraNode& node) const {
    const AspectRatioWidthScaler* scaler = _scaleToWidth.Get();
    const float factor = scaler ? scaler->cameraSizeScaleFactor : 1.0f;
    return verticalBounds().ClampSize(node.cameraSize * factor);
}

void CameraControllerHouseView::OnScaleFactorChanged() {
    engine::Camera* camera = mainCamera.Get();
    const CameraNode* node = _currentNode.Get();
    if (!camera || !node) return;
    if (isMoving()) {
        // Its end was worked out for the old screen; finish it and frame the node anew.
        _positionTween.Complete();
        _sizeTween.Complete();
    }
    // The size is set before SetCameraY, which clamps for the size the camera has at that moment.
    camera->SetOrthographicSize(TargetSize(*node));
    // In a room the node is framed again; the overview keeps where it was dragged to.
    const bool atRoom = _state == State::ZoomedIn || _state == State::None || _state == State::Zooming;
    SetCameraY(atRoom ? node->y() : camera->transform()->position().y);
}

void CameraControllerHouseView::CheckSceneData() const {
    const std::string path = gameObject()->Path();
    if (!mainCamera) LOG.Error("{0} has no mainCamera: the station camera stays where it is", path);
    if (!touchFollower) LOG.Warning("{0} has no touchFollower: the overview cannot be dragged", path);
    if (!_scaleToWidth) {
        LOG.Warning("{0} has no AspectRatioWidthScaler: every screen frames the nodes as 16:9 does", path);
    }
    const CameraVerticalBounds bounds = verticalBounds();
    // Comparing the two bounds makes sense only once both are finite, so the unbounded case is
    // taken first. These checks only log; the camera runs on with whatever the scene gave.
    if (!bounds.bounded()) {
        LOG.Warning("{0} has no cameraYMin or cameraYMax: the camera is not held inside the station", path);
    } else if (cameraYMin > cameraYMax) {
        LOG.Error("{0} has cameraYMin={1} above cameraYMax={2}", path, cameraYMin, cameraYMax);
    }
}

ENGINE_REGISTER_COMPONENT(CameraControllerHouseView, [](auto& type) {
    type.Field("mainCamera", &CameraControllerHouseView::mainCamera)
        .Field("cameraNodes", &CameraControllerHouseView::cameraNodes)
        .Field("startingNode", &CameraControllerHouseView::startingNode)
        .Field("overviewNode", &CameraControllerHouseView::overviewNode)
        .Field("alertNode", &CameraControllerHouseView::alertNode)
        .Field("touchFollower", &CameraControllerHouseView::touchFollower)
        .Field("dragThresholdDistance", &CameraControllerHouseView::dragThresholdDistance)
        .Field("speedDampeningTime", &CameraControllerHouseView::speedDampeningTime)
        .Field("cameraYMin", &CameraControllerHouseView::cameraYMin)
        .Field("cameraYMax", &CameraControllerHouseView::cameraYMax)
        .Field("moveToOverviewNodeOnStart", &CameraControllerHouseView::moveToOverviewNodeOnStart)
        .Method("MoveToOverviewNode", &CameraControllerHouseView::MoveToOverviewNode)
        .Method("MoveToAlertNode", &CameraControllerHouseView::MoveToAlertNode)
        .Method("LockInput", &CameraControllerHouseView::LockInput)
        .Method("UnlockInput", &CameraControllerHouseView::UnlockInput);
});

}  // namespace kelvaro
