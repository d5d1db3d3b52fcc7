#include "station/sky/SkyCamera.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SkyCamera"};

}  // namespace

void SkyCamera::Awake() {
    _camera = GetComponent<engine::Camera>();
    if (!_camera) LOG("Awake").Warning("{0} has no Camera", gameObject()->Path());
}

void SkyCamera::Start() {
    if (_camera && engine::Camera::main() == _camera.Get()) {
        LOG("Start").Warning("{0} is the main camera: the scene's own camera needs the tag {1}", gameObject()->Path(),
                             engine::Camera::MAIN_CAMERA_TAG);
    }
}

float SkyCamera::FittingSize(engine::Vector2 artSize, float aspect) {
    const float half = artSize.y * 0.5f;
    if (aspect <= 0.0f) return half;
    return std::min(half, artSize.x * 0.5f / aspect);
}

// The screen may change shape at any frame (a window resized, a phone turned); the size is set
// again only when it did.
void SkyCamera::LateUpdate() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const float aspect = camera->aspect();
    if (aspect == _fittedAspect) return;
    _fittedAspect = aspect;
    camera->SetOrthographicSize(FittingSize(artSize, aspect));
}

ENGINE_REGISTER_COMPONENT(SkyCamera, [](auto& type) { type.Field("artSize", &SkyCamera::artSize); });

}  // namespace kelvaro
