#pragma once
// Layout groups place their active children in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup) inside the element's rectangle less `padding`, `spacing` apart, each at
// its own size (its sizeDelta times its scale), the whole run aligned by `childAlignment`. The
// children's anchors are then ignored; they are placed again whenever the layout runs.

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"

namespace engine {

class RectTransform;

// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool operator==(const RectOffset&) const = default;
};

enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};
ENGINE_ENUM_NAMES(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
                  {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
                  {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
                  {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
                  {TextAnchor::LowerRight, "LowerRight"})

class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children of `self` (this group's element); called by the layout pass.
    void Arrange(RectTransform& self);

    void Awake() override;
    void OnDisable() override;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("padding", &LayoutGroup::padding)
            .Field("spacing", &LayoutGroup::spacing)
            .Field("childAlignment", &LayoutGroup::childAlignment);
    }

protected:
    explicit LayoutGroup(bool horizontal) : _horizontal(horizontal) {}

private:
    bool _horizontal;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
