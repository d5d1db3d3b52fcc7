#pragma once
// RectTransform: where an interface element sits in its parent's rectangle. Anchors (0..1 of the
// parent's rect, y up) give a reference area; the element's size is that area plus `sizeDelta`,
// and its pivot sits `anchoredPosition` away from the anchors' point. The object's Transform then
// acts about the pivot: its position is an extra offset (0 as a rule, so tweens can nudge an
// element), its rotation and scale turn and grow the element around the pivot.
//
// Rectangles are in canvas units with y up; pixelRect and the matrices turn them into drawable
// pixels (y down). The canvas lays its tree out before it draws or is hit-tested, and only the
// elements whose inputs changed (their fields, their Transform, the parent's rect, the screen)
// are computed again. Sizes and positions beyond ±100000 canvas units, scales beyond ±1000 and
// values that are no numbers are clamped (with a warning), so that no data asks the renderer for
// more than a screen.

#include <cstdint>

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class FitInside;
class LayoutGroup;
class SafeArea;
class ScrollRect;
class Selectable;

class RectTransform final : public Component {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform* Of(GameObject* object);

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Fills the parent: anchors 0..1, no size delta, no offset.
    void Stretch();

    // Scale applied on top of the Transform's, about the pivot; the press feedback of buttons.
    float feedbackScale() const { return _feedbackScale; }
    void SetFeedbackScale(float scale);
    // Scale applied on top of the others, about the pivot, by a FitInside on the same object.
    float fitScale() const { return _fitScale; }
    void SetFitScale(float scale);

    // As of the last layout: the rectangle around the pivot in the element's own space (canvas
    // units, y up), the element's space to canvas units and to pixels, and its pixel bounds.
    Rect rect() const { return _rect; }
    const Matrix2D& localToCanvas() const { return _localToCanvas; }
    const Matrix2D& localToPixels() const { return _localToPixels; }
    Rect pixelRect() const { return _rect.Transformed(_localToPixels); }
    // Pixels per canvas unit of the canvas this element was laid out in.
    float canvasScale() const { return _canvasScale; }
    // Whether a pixel lies inside the element's (possibly turned) rectangle.
    bool ContainsPixel(Vector2 pixel) const;
    // Bumped each time the layout of this element changes; caches of drawn geometry compare it.
    std::uint64_t layoutStamp() const { return _layoutStamp; }

    // Lays the subtree out now if anything changed (normally the canvas does this).
    void ForceLayout();

    // Layout groups place their children with this instead of the anchors: the pivot's position
    // in the parent's space and the size. Cleared by ReleaseDriven.
    void SetDriven(Vector2 pivotPosition, Vector2 size);
    void ReleaseDriven();
    bool isDriven() const { return _driven; }

    // The interface components on this object, as they announce themselves.
    Graphic* graphic() const;
    CanvasGroup* group() const;
    Selectable* selectable() const;
    LayoutGroup* layoutGroup() const;
    Canvas* canvas() const;
    ScrollRect* scrollRect() const;
    void Attach(Graphic* g);
    void Attach(SafeArea* s);
    void Attach(FitInside* f);
    void Attach(ScrollRect* s);
    void Attach(CanvasGroup* g);
    void Attach(Selectable* s);
    void Attach(LayoutGroup* l);
    void Attach(Canvas* c);

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("anchorMin", &RectTransform::_anchorMin)
            .Field("anchorMax", &RectTransform::_anchorMax)
            .Field("pivot", &RectTransform::_pivot)
            .Field("sizeDelta", &RectTransform::_sizeDelta)
            .Field("anchoredPosition", &RectTransform::_anchoredPosition);
    }

    // For the canvas's layout pass: lays this element out inside `parent` (null for a canvas
    // root, which fills `rootSize` canvas units) given the canvas's units-to-pixels matrix.
    void Layout(const RectTransform* parent, const Matrix2D& canvasToPixels, std::uint64_t canvasStamp,
                Vector2 rootSize);
    // Lays out an element and its active descendants; an object without a RectTransform gets one
    // that fills its parent (a plain container in a document needs none of its own).
    static void LayoutTree(RectTransform* element, const RectTransform* parent, const Matrix2D& canvasToPixels,
                           std::uint64_t canvasStamp, Vector2 rootSize);

private:
    void Touch() { ++_version; }
    // What a SafeArea or FitInside on this object asks of the layout inside `parent`.
    void ApplyLayoutHelpers(const RectTransform& parent);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition{};
    float _feedbackScale = 1.0f;
    float _fitScale = 1.0f;
    bool _driven = false;
    bool _clampLogged = false;  // until the values are within bounds again
    Vector2 _drivenPivot{};
    Vector2 _drivenSize{};

    // What the last layout was computed from.
    std::uint32_t _version = 1;
    std::uint32_t _builtVersion = 0;
    std::uint32_t _builtTransformVersion = 0;
    std::uint64_t _builtParentStamp = 0;
    const RectTransform* _builtParent = nullptr;
    std::uint64_t _builtCanvasStamp = 0;

    Rect _rect{};
    Matrix2D _localToCanvas{};
    Matrix2D _localToPixels{};
    std::uint64_t _layoutStamp = 0;
    float _canvasScale = 1.0f;

    Ref<Graphic> _graphic;
    Ref<CanvasGroup> _group;
    Ref<Selectable> _selectable;
    Ref<LayoutGroup> _layoutGroup;
    Ref<Canvas> _canvas;
    Ref<SafeArea> _safeArea;
    Ref<FitInside> _fitInside;
    Ref<ScrollRect> _scrollRect;
};

}  // namespace engine
