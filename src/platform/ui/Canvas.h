#pragma once
// Canvas: the root of an interface laid over the world in screen space. It lays its tree out in
// canvas units (scaled to pixels by a CanvasScaler on the same object, else one unit per pixel),
// draws it after the world as one screen drawable (children over their parents, later siblings
// over earlier ones) and answers the pointer's hit test before the world's colliders. Canvases
// draw and are hit in `sortingOrder`: a higher order lies on top.
//
// A Canvas below another canvas is part of that canvas's tree and does nothing of its own.

#include <cstdint>

#include "platform/base/Math.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Rect.h"
#include "platform/ui/SafeArea.h"

namespace engine {

class RectTransform;
struct DrawContext;

class Canvas final : public Component, public PointerRaycaster {
public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    // Canvas units to pixels, from the scaler (or the scale source), as of the last layout.
    float scaleFactor() const { return _scale; }
    // Takes its scale from another canvas (a drop-down's list follows its owner's canvas).
    void SetScaleSource(Canvas* source) { _scaleSource = source; }
    // The canvas's size in canvas units: the screen divided by the scale factor.
    Vector2 size() const { return _size; }
    // Canvas units (y up from the bottom-left corner) to drawable pixels (y down).
    const Matrix2D& canvasToPixels() const { return _canvasToPixels; }
    Vector2 PixelToCanvas(Vector2 pixel) const { return _canvasToPixels.Inverse().Apply(pixel); }
    // The screen's safe-area insets in canvas units, and the canvas less them (y up), as of
    // the last layout's scale.
    ScreenInsets safeAreaInsets() const;
    Rect safeRect() const;

    bool isRootCanvas() const { return _root; }
    RectTransform* rectTransform() const { return _rect; }
    // The outermost canvas above `object` (itself included), or null.
    static Canvas* RootCanvasOf(const GameObject* object);

    // Lays the tree out where anything changed; drawing and hit tests call this first.
    void UpdateLayout();

    // PointerRaycaster: the topmost visible element with a raycast target at the pixel, reported
    // as its nearest button, toggle or drop-down when it lies inside one.
    GameObject* Raycast(Vector2 pixel) override;
    int priority() const override { return _sortingOrder; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("sortingOrder", &Canvas::_sortingOrder);
    }

private:
    void Draw(DrawContext& context);
    void Join();
    void Leave();

    int _sortingOrder = 0;
    Ref<Canvas> _scaleSource;
    RectTransform* _rect = nullptr;  // on this object, which lives as long as the canvas
    bool _root = false;
    bool _joined = false;
    std::uint32_t _drawable = 0;  // a RenderSystem::DrawableId, without the drawing headers
    float _scale = 1.0f;
    Vector2 _size{};
    Matrix2D _canvasToPixels{};
    std::uint64_t _stamp = 0;
    float _builtScale = 0.0f;
    unsigned _builtScreenVersion = 0;
};

}  // namespace engine
