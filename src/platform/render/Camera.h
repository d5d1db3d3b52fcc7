#pragma once
// Camera: an orthographic view of the world. `orthographicSize` is half the visible height in
// world units; the width follows the screen's aspect. It looks from its transform's position
// (and z rotation). Screen points are in pixels with y down; the world has y up.

#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/render/Rect.h"
#include "platform/tween/OrthographicSizeTarget.h"

namespace engine {

class Camera : public Component, public OrthographicSizeTarget {
public:
    enum class ClearFlags { SolidColor = 0, Nothing = 1 };
    ENGINE_NESTED_ENUM_NAMES(ClearFlags, {ClearFlags::SolidColor, "SolidColor"}, {ClearFlags::Nothing, "Nothing"})

    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // The enabled camera tagged "MainCamera", else the first enabled camera in drawing order; or null.
    static Camera* main();

    // Sizes at or below zero are held at a tiny positive size (a tween may overshoot through zero).
    float orthographicSize() const;
    void SetOrthographicSize(float size) override { _orthographicSize = size; }
    float GetOrthographicSize() const override { return orthographicSize(); }

    Color backgroundColor{0.42f, 0.75f, 0.93f, 1.0f};
    ClearFlags clearFlags = ClearFlags::SolidColor;
    // Cameras draw in increasing depth; the first one's background fills the screen.
    float depth = 0.0f;

    // Width over height of the view (the screen's).
    float aspect() const;
    // The visible size in world units.
    Vector2 viewSize() const;
    // The visible part of the world (its bounding rectangle if the camera is rotated).
    Rect viewBounds() const;
    // Pixels per world unit.
    float pixelsPerUnit() const;

    // z passes through as the distance from the camera's plane, as for a perspective camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    const Matrix2D& worldToPixels() const;
    const Matrix2D& pixelsToWorld() const;

    // The fields scene documents set: "orthographicSize", "backgroundColor", "clearFlags", "depth".
    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("orthographicSize", &Camera::_orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("clearFlags", &Camera::clearFlags)
            .Field("depth", &Camera::depth);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh() const;

    float _orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    // Recomputed when the screen, the transform or the size changed.
    mutable Matrix2D _worldToPixels{};
    mutable Matrix2D _pixelsToWorld{};
    mutable unsigned _screenVersion = 0;
    mutable std::uint32_t _transformVersion = 0;
    mutable float _cachedSize = -1.0f;
};

}  // namespace engine
