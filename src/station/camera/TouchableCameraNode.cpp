/*
 * Turns a touch into one camera request. The scene binds both references and the handler through
 * the names registered at the end, and OnTouched hands the node and the zoom time to the
 * controller. With either reference missing, the touch only leaves a warning.
 */
#include "station/camera/TouchableCameraNode.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"TouchableCameraNode"};

}  // namespace

void TouchableCameraNode::OnTouched() {
    CameraControllerHouseView* controller = cameraController.Get();
    if (!controller || !cameraNode) {
        // The controller is tested first, so with both references missing the warning names only
        // cameraController.
        LOG("OnTouched").Warning("{0} has no {1}", gameObject()->Path(), controller ? "cameraNode" : "cameraController");
        return;
    }
    controller->RequestToMoveToNode(cameraNode.Get(), ZOOM_IN_DURATION);
}

ENGINE_REGISTER_COMPONENT(TouchableCameraNode, [](auto& type) {
    type.Field("cameraController", &TouchableCameraNode::cameraController)
        .Field("cameraNode", &TouchableCameraNode::cameraNode)
        .Method("OnTouched", &TouchableCameraNode::OnTouched);
});

}  // namespace kelvaro
