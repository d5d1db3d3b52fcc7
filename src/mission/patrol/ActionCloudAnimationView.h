#pragma once
// ActionCloudAnimationView: the puffy cloud that hides a rescue or a scuffle while it happens; it
// pops up with an overshoot and shrinks away.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}

namespace kelvaro {

class ActionCloudAnimationView : public engine::Component {
public:
    engine::Ref<engine::GameObject> container;

    void Show();
    void Hide();

private:
    engine::Transform* Container(const char* method);

    engine::TweenHandle _tween;
};

}  // namespace kelvaro
