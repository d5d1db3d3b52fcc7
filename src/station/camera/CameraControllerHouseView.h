#pragma once
// CameraControllerHouseView: the station's orthographic camera. It moves between camera nodes (the
// overview and one node per room), lets the overview be dragged up and down with a coast after the
// finger lets go, and gates the moves the child asks for by an input lock counter.
//
// What the scene sets on it:
// - `mainCamera`, `cameraNodes`, `startingNode`, `overviewNode`, `alertNode`, `touchFollower`;
//   an AspectRatioWidthScaler on the same object.
// - `cameraYMin`, `cameraYMax`: the lowest and highest centre of the camera in the overview on a
//   16:9 screen, i.e. the overview node's view (of `overviewNode.cameraSize`) shows the station's
//   bottom at `cameraYMin` and its top at `cameraYMax`. From them the station reaches from
//   `cameraYMin - overviewNode.cameraSize` to `cameraYMax + overviewNode.cameraSize`, and every
//   view (a drag, a coast, a move to any node, at any aspect ratio) is held inside that band; a
//   view never gets taller than the station. Unset, the camera is not bounded (with a warning).
// Scene events may call: `MoveToOverviewNode` (argument: the duration in seconds, 1 for the
// zoom-out button), `MoveToAlertNode`, `LockInput`, `UnlockInput`.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/render/Camera.h"
#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"
#include "station/camera/CameraNode.h"
#include "station/camera/CameraVerticalBounds.h"

namespace kelvaro {

class AspectRatioWidthScaler;
class TouchFollower;

class CameraControllerHouseView : public engine::View {
public:
    enum class State : std::int32_t {
        None = 0,
        ZoomedOut = 1,
        ZoomedIn = 2,
        PossiblyDragging = 3,
        Dragging = 4,
        DraggingKinetic = 5,
        Zooming = 6,
    };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::ZoomedOut, "ZoomedOut"},
                             {State::ZoomedIn, "ZoomedIn"}, {State::PossiblyDragging, "PossiblyDragging"},
                             {State::Dragging, "Dragging"}, {State::DraggingKinetic, "DraggingKinetic"},
                             {State::Zooming, "Zooming"})

    // How long a request in the overview waits to see whether the touch becomes a drag.
    static constexpr float DECIDE_MOVE_DELAY = 0.1f;

    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<CameraNode>> cameraNodes;
    engine::Ref<CameraNode> startingNode;
    engine::Ref<CameraNode> overviewNode;
    engine::Ref<CameraNode> alertNode;
    engine::Ref<TouchFollower> touchFollower;
    float dragThresholdDistance = 0.05f;
    float speedDampeningTime = 0.5f;
    float cameraYMin = -std::numeric_limits<float>::infinity();
    float cameraYMax = std::numeric_limits<float>::infinity();
    bool moveToOverviewNodeOnStart = true;

    engine::Signal<> onZoomIn;
    engine::Signal<> onZoomOut;

    State state() const { return _state; }
    CameraNode* currentNode() const { return _currentNode.Get(); }
    bool inputLocked() const { return _acceptingInputLock > 0; }
    std::int32_t lockCount() const { return _acceptingInputLock; }
    // The vertical speed of the last drag step, in world units per second (the coast's start).
    float speed() const { return _speed; }
    // Whether a move between nodes is playing.
    bool isMoving() const;
    // The band the views are held in, as the scene's bounds and the overview's size give it.
    CameraVerticalBounds verticalBounds() const;

    void LockInput();
    void UnlockInput();

    // The gate of every move the child asks for: dropped while dragging or locked; in the overview
    // it waits DECIDE_MOVE_DELAY to see whether the touch becomes a drag.
    void RequestToMoveToNode(CameraNode* node, float duration, std::function<void()> onSuccess = {});
    // The move itself, ungated (scripted sequences). `onSuccess` runs when the move starts.
    void MoveToNode(CameraNode* node, float duration, std::function<void()> onSuccess = {});
    // A request for cameraNodes[index]; an index out of range logs a warning.
    void MoveToNode(int index, float duration, std::function<void()> onSuccess = {});
    // A request for the one neighbour of the current node in `direction`.
    void MoveToDirection(CameraNode::Direction direction, float duration);
    void MoveToOverviewNode(float duration);
    void MoveToAlertNode();
    void UpdateState(State newState);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine DecideIfMoveToNode(engine::Ref<CameraNode> node, float duration, std::function<void()> onSuccess);
    void StepDrag(TouchFollower& follower, float deltaTime);
    void StepCoast(float deltaTime);
    // Moves the camera's centre to `y`, held inside the bounds for its current size.
    void SetCameraY(float y);
    float TargetSize(const CameraNode& node) const;
    void FindScaler();
    void OnScaleFactorChanged();
    void CheckSceneData() const;

    engine::Vector2 _dragStart{};
    float _distance = 0.0f;
    float _speed = 0.0f;
    float _currentSpeedDampeningTime = 0.0f;
    State _state = State::None;
    engine::Ref<CameraNode> _currentNode;
    engine::Ref<AspectRatioWidthScaler> _scaleToWidth;
    std::int32_t _acceptingInputLock = 0;
    engine::Tween _positionTween;
    engine::Tween _sizeTween;
};

}  // namespace kelvaro
