#pragma once
// SceneryMover: scrolls a loop of pieces past a standing camera (the chase on foot): the items
// move towards -x at `speed`, and each one that has left on the left joins the end of the row.

#include <vector>

#include "mission/scenery/SceneryElement.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

namespace kelvaro {

class SceneryMover : public engine::Component {
public:
    static constexpr float SPEED_CHANGE_DURATION = 2.0f;

    float speed = 1.0f;
    // Left to right.
    std::vector<engine::Ref<SceneryElement>> items;
    bool autostart = false;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Animated: the speed rises from 0 to `speed` in 2 s (InCubic).
    void StartMoving(bool animated);
    // Animated: the speed falls to 0 in 2 s (InCubic), then the items stop.
    void StopMoving(bool animated);
    // Moves the row by `distance`, folding what has left the view (one frame's step).
    void Step(float distance);

    bool isMoving() const { return _shouldMove; }
    float currentSpeed() const { return _currentSpeed; }
    float totalOffset() const { return _totalOffset; }

private:
    void Layout();

    bool _shouldMove = false;
    float _totalOffset = 0.0f;
    float _currentSpeed = 0.0f;
    engine::Tween _speedTween;
};

}  // namespace kelvaro
