/*
 * Places an element's active children in one run, along a row or down a column. Arrange goes over
 * them twice through ForEachChild: first to add up the length of the run, then to hand each child
 * its place with SetDriven, which overrides the anchors until OnDisable releases them. The group's
 * own rectangle must be up to date before Arrange runs.
 */
#include "platform/ui/LayoutGroup.h"

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_RECORD(RectOffset, [](auto& type) {
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
});
ENGINE_REGISTER_COMPONENT(LayoutGroup, [](auto& type) { LayoutGroup::DescribeFields(type); });
ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup, [](auto& type) { type.Base(TypeTag<LayoutGroup>{}); });
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup, [](auto& type) { type.Base(TypeTag<LayoutGroup>{}); });

namespace {
// Both passes of Arrange must see the same children, so the filter sits here. A child without a
// RectTransform gets one.
template <class F>
void ForEachChild(const RectTransform& self, F&& visit) {
    for (Transform* child : self.transform()->children()) {
        GameObject* g = child->gameObject();
        if (!g->activeInHierarchy() || g->IsBeingDestroyed()) continue;
        visit(*RectTransform::Of(g));
    }
}
Vector2 LaidOutSize(const RectTransform& child) {
    const Vector3 s = child.transform()->localScale();
    return {child.sizeDelta().x * s.x, child.sizeDelta().y * s.y};
}
}  // namespace

void LayoutGroup::Awake() { RectTransform::Of(gameObject())->Attach(this); }

void LayoutGroup::OnDisable() {
    if (RectTransform* self = gameObject()->GetComponent<RectTransform>()) {
        // Inactive children are released too, since they may have been placed while active.
        for (Transform* child : self->transform()->children()) {
            if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->ReleaseDriven();
        }
    }
}

void LayoutGroup::Arrange(RectTransform& self) {
    const int anchor = static_cast<int>(childAlignment);
    // The enum counts three columns to a row: MiddleRight is 5, column 2 of row 1, giving alignX 1
    // and alignY 0.5.
    const float alignX = static_cast<float>(anchor % 3) * 0.5f;
    const float alignY = 1.0f - static_cast<float>(anchor / 3) * 0.5f;  // y up: Upper is the top
    const Rect r = self.rect();
    const Rect area{r.x + padding.left, r.y + padding.bottom, r.width - padding.left - padding.right,
                    r.height - padding.top - padding.bottom};

    float total = 0.0f;
    int count = 0;
    ForEachChild(self, [&](const RectTransform& child) {
        const Vector2 size = LaidOutSize(child);
        total += _horizontal ? size.x : size.y;
        ++count;
    });
    if (count == 0) return;
    total += spacing * static_cast<float>(count - 1);

    // Rows run left to right; columns run top to bottom.
    float cursor = _horizontal ? area.x + (area.width - total) * alignX
                               : area.yMax() - (area.height - total) * (1.0f - alignY);
    ForEachChild(self, [&](RectTransform& child) {
        const Vector2 size = LaidOutSize(child);
        Vector2 corner;
        if (_horizontal) {
            corner = {cursor, area.y + (area.height - size.y) * alignY};
            cursor += size.x + spacing;
        } else {
            // The corner is the lower one, so the cursor moves down first. With the area's top at
            // 100, spacing 10 and UpperLeft, two children 30 high get corners at 70 and 30.
            cursor -= size.y;
            corner = {area.x + (area.width - size.x) * alignX, cursor};
            cursor -= spacing;
        }
        const Vector2 pivot = child.pivot();
        // The position uses the scaled size, but the size goes over unscaled: the child's Layout
        // applies its scale, which would otherwise count twice.
        child.SetDriven({corner.x + pivot.x * size.x, corner.y + pivot.y * size.y}, child.sizeDelta());
    });
}

}  // namespace engine
