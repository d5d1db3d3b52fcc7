/*
 * Ties a drawn element to the RectTransform of its object and answers pixel bounds and hit tests
 * from that rectangle; before Awake there is none, and both answer false.
 */
#include "platform/ui/Graphic.h"

#include "platform/object/GameObject.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Graphic, [](auto& type) { Graphic::DescribeFields(type); });

void Graphic::Awake() {
    _rect = RectTransform::Of(gameObject());
    _rect->Attach(this);
}

bool Graphic::GetPixelBounds(Rect& bounds) const {
    if (!_rect || !IsVisible()) return false;
    bounds = _rect->rect().Transformed(_rect->localToPixels());
    return true;
}

// Tests the rectangle alone; `raycastTarget` and the opacity play no part here.
bool Graphic::HitTest(Vector2 pixel) const { return _rect && _rect->ContainsPixel(pixel); }

}  // namespace engine
