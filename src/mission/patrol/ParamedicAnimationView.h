#pragma once
// ParamedicAnimationView: the paramedics who run out of the ambulance to the accident, stand by
// while it is resolved, and run back in.

#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}

namespace kelvaro {

class ParamedicAnimationView : public engine::Component {
public:
    static constexpr float MOVEMENT_SPEED = 10.0f;

    engine::Ref<engine::SkeletonAnimation> paramedicAnimation;
    engine::Ref<engine::GameObject> characterContainer;
    engine::Ref<engine::GameObject> startPosition;
    engine::Ref<engine::GameObject> endPostion;

    // Ignored when empty or when the skeleton has no skin of that name.
    void SetSkin(const std::string& skinId);
    void MoveOut();
    void MoveIn();
    void MoveTo(engine::Ref<engine::GameObject> position, std::function<void()> onCompletion);
    void CancelMove();

private:
    void Face(bool left);
    void Play(const char* animation, bool loop);

    engine::TweenHandle _currentTween;
};

}  // namespace kelvaro
