#pragma once
// The view of the first scene. When it starts (the context is built by then) it loads the intro
// and the persistent interface beside the first scene, and removes the first scene's camera.

#include "platform/framework/View.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class InitView : public engine::View {
public:
    engine::Ref<engine::GameObject> cameraObject;

    void Start() override;
};

}  // namespace kelvaro
