#pragma once
// Dropdown: a control showing the selected one of its `options` in `captionText`. A click opens
// the list of options above everything else (on a canvas of its own, over a dimmed backdrop); a
// click on an item selects it and closes the list, a click on the backdrop just closes it. The
// list stays inside the screen's safe area; when it is taller than that it scrolls (drag or
// wheel), opened at the selected item. Sprites with a border are drawn nine-sliced. Items
// are set by the text layer, so every language reads. A change of `value` (the selected index)
// runs `onValueChanged` (the calls wired in the document) and raises `valueChanged`.

#include <string>
#include <vector>

#include "platform/object/Signal.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Canvas;
class GameObject;
class ScrollRect;
class Text;

class Dropdown final : public Selectable {
public:
    // The sorting order of the open list's canvas: above every ordinary canvas.
    static constexpr int LIST_SORTING_ORDER = 30000;
    // Canvas units the open list keeps from the edges of the safe area.
    static constexpr float LIST_EDGE_MARGIN = 24.0f;

    std::vector<std::string> options;
    Ref<Text> captionText;
    SceneEvent onValueChanged;
    Signal<int> valueChanged;

    // The look of the open list, in canvas units.
    float itemHeight = 80.0f;
    float itemFontSize = 40.0f;
    float listPadding = 8.0f;
    SpriteHandle listSprite;
    SpriteHandle itemSprite;
    Color listColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color itemColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color selectedItemColor{1.0f, 0.85f, 0.3f, 1.0f};
    Color itemTextColor{0.15f, 0.15f, 0.2f, 1.0f};
    Color backdropColor{0.0f, 0.0f, 0.0f, 0.35f};

    int value() const { return _value; }
    // Selects an option by index and announces the change; an index outside the options logs
    // a warning and changes nothing.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void SetOptions(std::vector<std::string> texts);
    // Shows the selected option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(_list); }
    // The open list's root object (its own canvas), or null.
    GameObject* list() const { return _list.Get(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class TypeBuilder>
    static void DescribeFields(TypeBuilder& type) {
        type.Field("options", &Dropdown::options)
            .Field("value", &Dropdown::_value)
            .Field("captionText", &Dropdown::captionText)
            .Field("onValueChanged", &Dropdown::onValueChanged)
            .Field("itemHeight", &Dropdown::itemHeight)
            .Field("itemFontSize", &Dropdown::itemFontSize)
            .Field("listPadding", &Dropdown::listPadding)
            .Field("listSprite", &Dropdown::listSprite)
            .Field("itemSprite", &Dropdown::itemSprite)
            .Field("listColor", &Dropdown::listColor)
            .Field("itemColor", &Dropdown::itemColor)
            .Field("selectedItemColor", &Dropdown::selectedItemColor)
            .Field("itemTextColor", &Dropdown::itemTextColor)
            .Field("backdropColor", &Dropdown::backdropColor)
            .Method("SetValue", &Dropdown::SetValue)
            .Method("Show", &Dropdown::Show)
            .Method("Hide", &Dropdown::Hide);
    }

protected:
    void Press() override;

private:
    bool ValidIndex(int index) const;
    void Select(int index);

    int _value = 0;
    Ref<GameObject> _list;
    Ref<ScrollRect> _scroll;
    Subscription _backKey;
};

}  // namespace engine
