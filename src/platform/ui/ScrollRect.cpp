#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect, [](auto& type) { ScrollRect::DescribeFields(type); });

void ScrollRect::Awake() {
    _rect = RectTransform::Of(gameObject());
    _rect->Attach(this);
}

void ScrollRect::OnDisable() {
    _tracking = false;
    _dragging = false;
}

Vector2 ScrollRect::maxScroll() const {
    const RectTransform* c = content.Get();
    if (!c) return {};
    const Rect view = _rect->rect();
    // The content's own size (before the scroll moved it), which does not wait for a layout.
    const Vector2 size = c->isDriven() ? c->rect().size() : c->sizeDelta();
    return {horizontal ? std::max(size.x - view.width, 0.0f) : 0.0f,
            vertical ? std::max(size.y - view.height, 0.0f) : 0.0f};
}

void ScrollRect::SetScrollPosition(Vector2 position) {
    const Vector2 most = maxScroll();
    _position = {std::clamp(position.x, 0.0f, most.x), std::clamp(position.y, 0.0f, most.y)};
    Apply();
}

void ScrollRect::Apply() {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!_hasRest) {
        _rest = c->anchoredPosition();
        _hasRest = true;
    }
    c->SetAnchoredPosition({_rest.x - _position.x, _rest.y + _position.y});
}

void ScrollRect::ScrollToShow(const RectTransform& child) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (Canvas* canvas = Canvas::RootCanvasOf(gameObject())) canvas->UpdateLayout();
    // The child's and the viewport's rectangles in the viewport's space.
    const Matrix2D toView = _rect->localToCanvas().Inverse() * child.localToCanvas();
    Rect shown = Rect::FromMinMax(toView.Apply(child.rect().min()), toView.Apply(child.rect().min()));
    shown.Encapsulate(toView.Apply(child.rect().max()));
    const Rect view = _rect->rect();
    Vector2 p = _position;
    if (shown.yMax() > view.yMax()) p.y -= shown.yMax() - view.yMax();
    else if (shown.yMin() < view.yMin()) p.y += view.yMin() - shown.yMin();
    if (shown.xMin() < view.xMin()) p.x -= view.xMin() - shown.xMin();
    else if (shown.xMax() > view.xMax()) p.x += shown.xMax() - view.xMax();
    SetScrollPosition(p);
}

bool ScrollRect::PressedInside(Vector2 pixel) const {
    if (!_rect->ContainsPixel(pixel)) return false;
    // Only a press that this canvas gives to the viewport or something in it; one on a popup
    // above the list is not a scroll.
    Canvas* canvas = Canvas::RootCanvasOf(gameObject());
    GameObject* hit = canvas ? canvas->Raycast(pixel) : nullptr;
    for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        if (t == transform()) return true;
    }
    return false;
}

void ScrollRect::Update() {
    const float scale = _rect->canvasScale() > 0.0f ? _rect->canvasScale() : 1.0f;
    Vector2 target = _position;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && !_tracking && PressedInside(touch.pressPosition)) {
            _tracking = true;
            _dragging = false;
            _pointer = touch.fingerId;
        }
        if (!_tracking || touch.fingerId != _pointer) continue;
        if (!_dragging && Vector2::Distance(touch.position, touch.pressPosition) > Input::tapDistance()) {
            _dragging = true;
            // The stretch until the pointer counted as a drag is scrolled as well, so the
            // content stays under the finger.
            const Vector2 moved = touch.position - touch.pressPosition - touch.deltaPosition;
            target = target - moved * (1.0f / scale);
        }
        // Pixels run y down and the scroll y up: a finger moving up shows what lies below.
        if (_dragging) target = target - touch.deltaPosition * (1.0f / scale);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            _tracking = false;
            _dragging = false;
        }
    }
    const Vector2 wheel = Input::mouseWheel();
    if ((wheel.x != 0.0f || wheel.y != 0.0f) && _rect->ContainsPixel(Input::mousePosition())) {
        target = target + Vector2{wheel.x, -wheel.y} * wheelStep;
    }
    // Every frame: the content or the viewport may have changed size since.
    SetScrollPosition(target);
}

}  // namespace engine
