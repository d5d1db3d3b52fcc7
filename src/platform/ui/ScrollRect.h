#pragma once
// ScrollRect: a viewport onto content taller (or wider) than itself. Its children are drawn and
// touched only inside its rectangle. A finger or the mouse pressed inside it and moved further
// than a tap scrolls the content with the pointer (so the press does not click whatever it began
// on), and the mouse wheel over it scrolls by `wheelStep` a notch; the scroll stops at the ends.
//
// The content (a child) is moved through its anchoredPosition: give it its anchors and pivot at
// the viewport's top-left (anchors [0, 1], pivot [0, 1]) and its full size in sizeDelta.

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Component {
public:
    Ref<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    // Canvas units a wheel notch scrolls.
    float wheelStep = 120.0f;

    // How far the content is scrolled from its start (canvas units; y > 0: moved up to show
    // what lies below), and the furthest it can go.
    Vector2 scrollPosition() const { return _position; }
    Vector2 maxScroll() const;
    // Held between 0 and maxScroll.
    void SetScrollPosition(Vector2 position);
    // Scrolls as little as needed to show `child` (an element inside the content) whole.
    void ScrollToShow(const RectTransform& child);
    // Whether a pointer is moving the content now.
    bool isDragging() const { return _dragging; }

    RectTransform* rectTransform() const { return _rect; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("content", &ScrollRect::content)
            .Field("vertical", &ScrollRect::vertical)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("wheelStep", &ScrollRect::wheelStep);
    }

private:
    bool PressedInside(Vector2 pixel) const;
    void Apply();

    RectTransform* _rect = nullptr;  // on this object, alive as long as this
    Vector2 _position{};
    Vector2 _rest{};  // the content's own anchoredPosition, which the scroll is added to
    bool _hasRest = false;
    int _pointer = 0;
    bool _tracking = false;
    bool _dragging = false;
};

}  // namespace engine
