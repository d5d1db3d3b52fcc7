/*
 * Maps between world units and screen pixels for an orthographic view, and keeps the camera in
 * RenderSystem's list while it is enabled. Refresh builds both matrices on demand; the point
 * conversions and viewBounds reach them through worldToPixels and pixelsToWorld. The view
 * calculations take their size from orthographicSize(), so a zero or NaN in the field never
 * reaches a division.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/render/Screen.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera, [](auto& type) { Camera::DescribeFields(type); });
namespace {
constexpr float MIN_ORTHOGRAPHIC_SIZE = 1e-4f;
}

Camera* Camera::main() {
    const std::vector<Camera*>& cameras = RenderSystem::Get().cameras();
    for (Camera* camera : cameras) {
        if (camera->gameObject()->CompareTag(MAIN_CAMERA_TAG)) return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::orthographicSize() const {
    // NaN and infinity fall back to the minimum as well, so the result is finite and positive
    // whatever the field holds.
    return std::isfinite(_orthographicSize) && _orthographicSize > MIN_ORTHOGRAPHIC_SIZE ? _orthographicSize
                                                                                         : MIN_ORTHOGRAPHIC_SIZE;
}

void Camera::Awake() {
    // Tests the raw field, because orthographicSize() would hide the bad value. A positive size
    // below the minimum, such as 0.00005, is raised without a warning.
    if (!(std::isfinite(_orthographicSize) && _orthographicSize > 0.0f)) {
        Log::Warning("[Camera] {0}: orthographicSize {1} is not a positive number; drawing at {2}", gameObject()->Path(),
                     _orthographicSize, MIN_ORTHOGRAPHIC_SIZE);
    }
}

float Camera::aspect() const { return Screen::aspect(); }

Vector2 Camera::viewSize() const { return {2.0f * orthographicSize() * aspect(), 2.0f * orthographicSize()}; }

float Camera::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2.0f * orthographicSize()); }

Rect Camera::viewBounds() const {
    const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return screen.Transformed(pixelsToWorld());
}

void Camera::Refresh() const {
    const Transform* t = transform();
    const std::uint32_t version = t ? t->version() : 0;
    const float size = orthographicSize();
    // _cachedSize starts at -1, which orthographicSize() cannot return, so the first call computes
    // the matrices.
    if (_screenVersion == Screen::version() && _transformVersion == version && _cachedSize == size) return;
    _screenVersion = Screen::version();
    _transformVersion = version;
    _cachedSize = size;

    const Vector3 position = t ? t->position() : Vector3{};
    const float rotation = t ? t->rotation() : 0.0f;
    const Matrix2D cameraToWorld = Matrix2D::TRS(position.XY(), rotation, {1.0f, 1.0f});
    const float k = pixelsPerUnit();
    // World y up becomes screen y down, with the camera's position at the screen's centre.
    const Matrix2D toPixels{k, 0.0f, 0.0f, -k, static_cast<float>(Screen::width()) * 0.5f,
                            static_cast<float>(Screen::height()) * 0.5f};
    // The inverse camera pose is applied first, then the scaling to pixels. With an 800 by 600
    // screen, size 3 and an unrotated camera at the origin, k is 100 and world (1, 2) lands on
    // pixel (500, 100).
    _worldToPixels = toPixels * cameraToWorld.Inverse();
    _pixelsToWorld = _worldToPixels.Inverse();
}

const Matrix2D& Camera::worldToPixels() const {
    Refresh();
    return _worldToPixels;
}

const Matrix2D& Camera::pixelsToWorld() const {
    Refresh();
    return _pixelsToWorld;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 p = worldToPixels().Apply(world.XY());
    const float cameraZ = transform() ? transform()->position().z : 0.0f;
    // Depth is relative to the camera: with the camera at z -10, a point at z 0 gets 10, and
    // ScreenToWorldPoint adds -10 to return to 0.
    return {p.x, p.y, world.z - cameraZ};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 p = pixelsToWorld().Apply(screen.XY());
    const float cameraZ = transform() ? transform()->position().z : 0.0f;
    return {p.x, p.y, cameraZ + screen.z};
}

void Camera::OnEnable() { RenderSystem::Get().AddCamera(this); }

void Camera::OnDisable() { RenderSystem::Get().RemoveCamera(this); }

// RenderSystem lists cameras by raw pointer, so none may stay there after it is destroyed.
void Camera::OnDestroy() { RenderSystem::Get().RemoveCamera(this); }

}  // namespace engine
