/*
 * Works out where each interface element lies: its rectangle around the pivot, its matrix to the
 * canvas and its matrix to pixels. LayoutTree walks from parent to child and, for each element,
 * applies the safe-area and fitting helpers, runs Layout, then lets a layout group place the
 * children, since each step reads what the one before stored. Layout keeps its last result while
 * the versions and stamps it depends on stay the same. Sibling components register through Attach,
 * which is how the walk finds them.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FitInside.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform, [](auto& type) {
    type.Single();
    RectTransform::DescribeFields(type);
});

namespace {
// Starts at 1 because a stamp of 0 marks an element not laid out yet. All elements share the
// counter, so a new stamp differs from those given before.
std::uint64_t g_nextStamp = 1;

// Far beyond any screen or scroll list; larger sizes only ask the renderer for memory it lacks.
constexpr float MAX_EXTENT = 100000.0f;
constexpr float MAX_SCALE = 1000.0f;

// `v` within ±limit (a value that is no number: 0); `clamped` tells whether it changed.
float Bound(float v, float limit, bool& clamped) {
    // The comparison is false for a value that is not a number, so that takes the clamping path as
    // well.
    if (std::fabs(v) <= limit) return v;
    clamped = true;
    return std::isnan(v) ? 0.0f : std::clamp(v, -limit, limit);
}
Vector2 Bound(Vector2 v, float limit, bool& clamped) { return {Bound(v.x, limit, clamped), Bound(v.y, limit, clamped)}; }
// Positions within ±MAX_EXTENT canvas units, scale and turn within ±MAX_SCALE.
Matrix2D Bound(const Matrix2D& m, bool& clamped) {
    return {Bound(m.a, MAX_SCALE, clamped),  Bound(m.b, MAX_SCALE, clamped),   Bound(m.c, MAX_SCALE, clamped),
            Bound(m.d, MAX_SCALE, clamped),  Bound(m.tx, MAX_EXTENT, clamped), Bound(m.ty, MAX_EXTENT, clamped)};
}

// Tells whether the slot changed, so that a setter given an equal value does not call Touch.
template <class T>
bool Change(T& slot, const T& value) {
    if (slot == value) return false;
    slot = value;
    return true;
}
}  // namespace

// Adds the component on first use; a null object gives null.
RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* existing = object->GetComponent<RectTransform>()) return existing;
    return object->AddComponent<RectTransform>();
}

Graphic* RectTransform::graphic() const { return _graphic.Get(); }
CanvasGroup* RectTransform::group() const { return _group.Get(); }
Selectable* RectTransform::selectable() const { return _selectable.Get(); }
LayoutGroup* RectTransform::layoutGroup() const { return _layoutGroup.Get(); }
Canvas* RectTransform::canvas() const { return _canvas.Get(); }
ScrollRect* RectTransform::scrollRect() const { return _scrollRect.Get(); }
// Each kind has one slot, so a component attached later replaces the earlier one.
void RectTransform::Attach(SafeArea* s) { _safeArea = s; }
void RectTransform::Attach(FitInside* f) { _fitInside = f; }
void RectTransform::Attach(ScrollRect* s) { _scrollRect = s; }
void RectTransform::Attach(Graphic* g) { _graphic = g; }
void RectTransform::Attach(CanvasGroup* g) { _group = g; }
void RectTransform::Attach(Selectable* s) { _selectable = s; }
void RectTransform::Attach(LayoutGroup* l) { _layoutGroup = l; }
void RectTransform::Attach(Canvas* c) { _canvas = c; }

void RectTransform::SetAnchorMin(Vector2 v) {
    if (Change(_anchorMin, v)) Touch();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (Change(_anchorMax, v)) Touch();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 v) {
    if (Change(_pivot, v)) Touch();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (Change(_sizeDelta, v)) Touch();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (Change(_anchoredPosition, v)) Touch();
}
// With the anchors on the parent's corners and nothing added, the element matches the parent's
// rectangle whatever its pivot.
void RectTransform::Stretch() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSizeDelta({});
    SetAnchoredPosition({});
}
void RectTransform::SetFeedbackScale(float scale) {
    if (Change(_feedbackScale, scale)) Touch();
}

void RectTransform::SetFitScale(float scale) {
    if (Change(_fitScale, scale)) Touch();
}

// Turns an enabled SafeArea or FitInside into a driven placement, which Layout then uses in place
// of the anchors. With a SafeArea the element takes the whole safe room. With FitInside alone the
// anchors place it first, and it is then shrunk and moved. The parent must be laid out already, as
// its rectangle and canvas scale are read here.
void RectTransform::ApplyLayoutHelpers(const RectTransform& parent) {
    SafeArea* safe = _safeArea.Get();
    FitInside* fit = _fitInside.Get();
    const bool hasSafe = safe && safe->isActiveAndEnabled();
    const bool hasFit = fit && fit->isActiveAndEnabled();
    if (!hasSafe && !hasFit) return;
    const Rect p = parent._rect;
    Rect room = p;
    // Without a SafeArea, `fit` cannot be null here: the return above has ruled out having
    // neither.
    if (hasSafe || fit->keepInSafeArea) {
        // The parent's rect is in canvas units.
        const ScreenInsets in = SafeArea::InsetsIn(parent._canvasScale);
        room = {p.x + in.left, p.y + in.bottom, std::max(p.width - in.left - in.right, 0.0f),
                std::max(p.height - in.top - in.bottom, 0.0f)};
    }
    Vector2 size = room.size();
    Vector2 pivotPosition{room.x + _pivot.x * room.width, room.y + _pivot.y * room.height};
    if (!hasSafe) {
        const Vector2 a0{p.x + _anchorMin.x * p.width, p.y + _anchorMin.y * p.height};
        const Vector2 a1{p.x + _anchorMax.x * p.width, p.y + _anchorMax.y * p.height};
        // The same sums as in Layout; if they differed, an element that fits as it is would still
        // be moved from where its anchors put it.
        size = Vector2{a1.x - a0.x, a1.y - a0.y} + _sizeDelta;
        pivotPosition = Vector2{Lerp(a0.x, a1.x, _pivot.x), Lerp(a0.y, a1.y, _pivot.y)} + _anchoredPosition;
    }
    if (hasFit) {
        const float m = fit->margin;
        const Rect inner{room.x + m, room.y + m, std::max(room.width - 2.0f * m, 0.0f), std::max(room.height - 2.0f * m, 0.0f)};
        // ScaleFor takes the margin off itself, so it gets the full room and not `inner`.
        const float scale = fit->ScaleFor(size.x, size.y, room.width, room.height);
        SetFitScale(scale);
        // Moved as little as needed to lie inside as well (an inset on one side only).
        const Vector2 shown = size * scale;
        // The shift for one axis. An extent that fills or exceeds the room is centred; otherwise
        // the element moves just to the edge it crosses. In a room from 0 to 100, an extent of 40
        // starting at 80 ends at 120 and moves by -20.
        const auto into = [](float low, float extent, float roomLow, float roomExtent) {
            if (extent >= roomExtent) return roomLow + (roomExtent - extent) * 0.5f - low;
            if (low < roomLow) return roomLow - low;
            if (low + extent > roomLow + roomExtent) return roomLow + roomExtent - (low + extent);
            return 0.0f;
        };
        pivotPosition.x += into(pivotPosition.x - _pivot.x * shown.x, shown.x, inner.x, inner.width);
        pivotPosition.y += into(pivotPosition.y - _pivot.y * shown.y, shown.y, inner.y, inner.height);
    }
    // The size goes over unscaled, because Layout multiplies the fit scale into the matrix.
    SetDriven(pivotPosition, size);
}

// The helpers and layout groups call this on each layout pass, so an unchanged placement must
// return before Touch or every pass would count as a change.
void RectTransform::SetDriven(Vector2 pivotPosition, Vector2 size) {
    if (_driven && _drivenPivot == pivotPosition && _drivenSize == size) return;
    _driven = true;
    _drivenPivot = pivotPosition;
    _drivenSize = size;
    Touch();
}

void RectTransform::ReleaseDriven() {
    if (!_driven) return;
    _driven = false;
    Touch();
}

// Takes the pixel back into the element's own units, so a turned element is tested by its true
// shape. It reads the matrix of the last layout; a change made since then does not show yet.
bool RectTransform::ContainsPixel(Vector2 pixel) const {
    const Vector2 local = _localToPixels.Inverse().Apply(pixel);
    return _rect.Contains(local);
}

// Lays out the whole root canvas, not just this element, and does nothing when there is no root
// canvas.
void RectTransform::ForceLayout() {
    if (Canvas* canvas = Canvas::RootCanvasOf(gameObject())) canvas->UpdateLayout();
}

// Rebuilds only when the element, its Transform, its parent or the canvas stamp has changed.
// `canvasToPixels` and `rootSize` are not compared themselves, so the caller must pass a new
// `canvasStamp` when either changes. The fresh stamp taken at the end makes the children see a
// changed parent, which carries the rebuild down the tree.
void RectTransform::Layout(const RectTransform* parent, const Matrix2D& canvasToPixels, std::uint64_t canvasStamp,
                           Vector2 rootSize) {
    const Transform* t = transform();
    const std::uint64_t parentStamp = parent ? parent->_layoutStamp : 0;
    if (_layoutStamp != 0 && _builtVersion == _version && _builtTransformVersion == t->version() &&
        _builtParent == parent && _builtParentStamp == parentStamp && _builtCanvasStamp == canvasStamp) {
        return;
    }
    _builtVersion = _version;
    _builtTransformVersion = t->version();
    _builtParent = parent;
    _builtParentStamp = parentStamp;
    _builtCanvasStamp = canvasStamp;

    Vector2 size;
    Matrix2D toCanvas;
    if (!parent) {
        size = rootSize;
        // Puts the root's lower left corner at the canvas origin: 800 wide with pivot 0.5, its
        // pivot lies at 400 and its rectangle starts at -400. The root's own Transform is not
        // applied.
        toCanvas = Matrix2D::TRS({_pivot.x * size.x, _pivot.y * size.y}, 0.0f, {1.0f, 1.0f});
    } else {
        const Rect p = parent->_rect;
        Vector2 pivotPosition;
        if (_driven) {
            size = _drivenSize;
            pivotPosition = _drivenPivot;
        } else {
            const Vector2 a0{p.x + _anchorMin.x * p.width, p.y + _anchorMin.y * p.height};
            const Vector2 a1{p.x + _anchorMax.x * p.width, p.y + _anchorMax.y * p.height};
            // For a parent from -100 to 100, anchors 0.25 and 0.75 lie at -50 and 50; a sizeDelta
            // of 20 then makes the width 120.
            size = Vector2{a1.x - a0.x, a1.y - a0.y} + _sizeDelta;
            pivotPosition = Vector2{Lerp(a0.x, a1.x, _pivot.x), Lerp(a0.y, a1.y, _pivot.y)} + _anchoredPosition;
        }
        const Vector3 offset = t->localPosition();
        const Vector3 scale = t->localScale();
        // Feedback and fit scales go into the matrix and not the size, so they shrink the children
        // along with the element and leave its rectangle unchanged.
        const float extra = _feedbackScale * _fitScale;
        // The Transform's offset, turn and scale come after the move to the pivot, so they act
        // about the pivot.
        toCanvas = parent->_localToCanvas * Matrix2D::TRS(pivotPosition, 0.0f, {1.0f, 1.0f}) *
                   Matrix2D::TRS(offset.XY(), t->localRotation(), {scale.x * extra, scale.y * extra});
    }
    bool clamped = false;
    size = Bound(size, MAX_EXTENT, clamped);
    toCanvas = Bound(toCanvas, clamped);
    // Warns once while the element stays clamped; a layout within the limits arms the warning
    // again.
    if (clamped && !_clampLogged) {
        Log::Warning("[RectTransform] \"{0}\": its size, position or scale is beyond what a screen shows; drawn "
                     "clamped",
                     gameObject()->name());
    }
    _clampLogged = clamped;
    // The local origin is the pivot: a width of 100 with pivot 0.25 spans -25 to 75.
    _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    _localToCanvas = toCanvas;
    _localToPixels = canvasToPixels * toCanvas;
    _canvasScale = canvasToPixels.a;
    _layoutStamp = g_nextStamp++;
}

void RectTransform::LayoutTree(RectTransform* element, const RectTransform* parent, const Matrix2D& canvasToPixels,
                               std::uint64_t canvasStamp, Vector2 rootSize) {
    if (parent) element->ApplyLayoutHelpers(*parent);
    element->Layout(parent, canvasToPixels, canvasStamp, rootSize);
    // Runs once the group's own rectangle is known and before the children are visited, so their
    // new places count in this same pass.
    if (LayoutGroup* group = element->layoutGroup(); group && group->isActiveAndEnabled()) group->Arrange(*element);
    for (Transform* child : element->transform()->children()) {
        GameObject* g = child->gameObject();
        // A skipped child keeps its last layout until it is visited again.
        if (!g->activeInHierarchy() || g->IsBeingDestroyed()) continue;
        RectTransform* rt = g->GetComponent<RectTransform>();
        if (!rt) {
            // A plain object gets a rectangle filling its parent, so that elements below it have
            // one to be placed in. Under an enabled layout group, Arrange has already added one
            // without the stretch.
            rt = g->AddComponent<RectTransform>();
            rt->Stretch();
        }
        LayoutTree(rt, element, canvasToPixels, canvasStamp, rootSize);
    }
}

}  // namespace engine
