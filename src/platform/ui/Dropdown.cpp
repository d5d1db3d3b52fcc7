/*
 * Shows the chosen option in a caption and opens the full list on a separate canvas that shares
 * the scale of the control's canvas. Show builds the list's objects anew at each opening, and Hide
 * destroys them. A click on a row goes through Select, which closes the list and then calls
 * SetValue; that stores the index, refreshes the caption and notifies, the scene document's calls
 * before the code's. A touch on the backdrop, the back key, and disabling or destroying the
 * control also end in Hide.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/input/BackKey.h"
#include "platform/object/GameObject.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Dropdown, [](auto& type) {
    type.Base(TypeTag<Selectable>{});
    Dropdown::DescribeFields(type);
});

namespace {

// The dimmed backdrop behind an open list: a touch anywhere else closes the list.
class DropdownBackdrop final : public Component {
public:
    Ref<Dropdown> owner;
    void OnPointerClick(const PointerEvent&) override {
        if (Dropdown* d = owner.Get()) d->Hide();
    }
};

RectTransform* MakeElement(const char* name, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    return RectTransform::Of(g);
}

}  // namespace

void Dropdown::Awake() {
    Selectable::Awake();
    RefreshShownValue();
}

// The list is not a child of the control, so it would stay on screen if it were not closed here.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

bool Dropdown::ValidIndex(int index) const { return index >= 0 && index < static_cast<int>(options.size()); }

void Dropdown::SetValueWithoutNotify(int index) {
    if (!ValidIndex(index)) {
        Log::Warning("[Dropdown] {0}: value {1} is not one of its {2} options", gameObject()->Path(), index,
                     options.size());
        // A refused index leaves the value and the caption as they were, which is how SetValue can
        // tell that nothing changed.
        return;
    }
    _value = index;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    // An unchanged index returns quietly only while it is valid; one that no longer fits the
    // options goes on to the warning.
    if (index == _value && ValidIndex(index)) return;
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value == before) return;
    // A handler may destroy the dropdown, so the second notice is raised only if it is still
    // there. It passes the value as it stands by then, which a handler may have changed.
    const Ref<Dropdown> self(this);
    onValueChanged.Invoke();
    if (self) valueChanged.Raise(_value);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Falls back to the first option without notifying: value 4 becomes 0 when three texts come
    // in. An empty list keeps the old index, and the caption goes blank.
    if (!options.empty() && !ValidIndex(_value)) _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get()) caption->SetText(ValidIndex(_value) ? options[_value] : std::string());
}

void Dropdown::Press() {
    if (isExpanded()) Hide();
    else Show();
}

void Dropdown::Select(int index) {
    // A finger that scrolled the list and came back to where it began is still a scroll.
    if (ScrollRect* scroll = _scroll.Get(); scroll && scroll->isDragging()) return;
    // Closed before the handlers run, as they may destroy the dropdown. The clicked row is only
    // freed at the end of the frame, so its callback can finish.
    Hide();
    SetValue(index);
}

void Dropdown::Show() {
    if (isExpanded() || options.empty() || !isActiveAndEnabled()) return;
    Canvas* ownerCanvas = Canvas::RootCanvasOf(gameObject());
    if (!ownerCanvas) {
        Log::Warning("[Dropdown] {0}: is not on a canvas; the list cannot open", gameObject()->Path());
        return;
    }
    // The matrices and the safe area read below are those of the last layout, so it has to be
    // current.
    ownerCanvas->UpdateLayout();
    const RectTransform* self = rectTransform();
    // The control's rectangle in canvas units, which the list's canvas shares.
    const Rect r = self->rect();
    // Starts as a point at one corner and grows to take in the other three, so a rotated control
    // still gets its full enclosing box.
    Rect box = Rect::FromMinMax(self->localToCanvas().Apply(r.min()), self->localToCanvas().Apply(r.min()));
    box.Encapsulate(self->localToCanvas().Apply(r.max()));
    box.Encapsulate(self->localToCanvas().Apply({r.xMin(), r.yMax()}));
    box.Encapsulate(self->localToCanvas().Apply({r.xMax(), r.yMin()}));

    GameObject* root = GameObject::Create("Dropdown List");
    _list = root;
    // The back key closes the open list, and only the list.
    _backKey = BackKey::onPressed.Connect(this, [this] {
        if (!isExpanded()) return;
        BackKey::Consume();
        Hide();
    });
    auto* canvas = root->AddComponent<Canvas>();
    // With the same scale, `box` and the safe area, measured on the owner's canvas, can be used on
    // the list's canvas unchanged.
    canvas->SetScaleSource(ownerCanvas);
    canvas->SetSortingOrder(LIST_SORTING_ORDER);

    // Made before the panel, so that as the earlier sibling it lies beneath it and only gets the
    // touches the panel does not take.
    RectTransform* backdrop = MakeElement("Backdrop", root->transform());
    backdrop->Stretch();
    backdrop->gameObject()->AddComponent<Image>()->color = backdropColor;
    backdrop->gameObject()->AddComponent<DropdownBackdrop>()->owner = this;

    // The whole list, or as much of it as the safe area holds (it scrolls then):
    // below the control when it fits there or does not fit above it, else above; moved in.
    Rect safe = ownerCanvas->safeRect();
    // A little off the edges, so that the list reads as a card rather than running off the screen.
    const float edge = std::min(LIST_EDGE_MARGIN, 0.25f * std::min(safe.width, safe.height));
    // The margin is at most a quarter of the shorter side, so at least half of each side remains.
    safe = {safe.x + edge, safe.y + edge, safe.width - 2.0f * edge, safe.height - 2.0f * edge};
    const float fullHeight = static_cast<float>(options.size()) * itemHeight + 2.0f * listPadding;
    const float height = std::min(fullHeight, safe.height);
    const float width = std::min(box.width, safe.width);
    const float roomBelow = box.yMin() - safe.yMin(), roomAbove = safe.yMax() - box.yMax();
    // A full height of 300 with 100 below and 400 above opens upwards. With only 200 above it fits
    // neither way and opens below, and the clamp then moves it up over the control.
    const bool below = fullHeight <= roomBelow || fullHeight > roomAbove;
    float bottom = below ? box.yMin() - height : box.yMax();
    // std::clamp needs an upper limit no smaller than the lower one; the inner max ensures that
    // when the list fills the safe area.
    bottom = std::clamp(bottom, safe.yMin(), std::max(safe.yMin(), safe.yMax() - height));
    const float x = std::clamp(box.x, safe.xMin(), std::max(safe.xMin(), safe.xMax() - width));

    RectTransform* panel = MakeElement("List", root->transform());
    auto* panelImage = panel->gameObject()->AddComponent<Image>();
    panelImage->sprite = listSprite;
    panelImage->color = listColor;
    if (listSprite && listSprite->isSliced()) panelImage->type = Image::Type::Sliced;
    // Anchors and pivot at the bottom-left corner let `x` and `bottom` serve directly as the
    // position in canvas units.
    panel->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    panel->SetPivot({0.0f, 0.0f});
    panel->SetSizeDelta({width, height});
    panel->SetAnchoredPosition({x, bottom});

    // The rows scroll under the panel's padding, not over its outline.
    RectTransform* viewport = MakeElement("Viewport", panel->transform());
    viewport->Stretch();
    viewport->SetSizeDelta({0.0f, -2.0f * listPadding});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeElement("Content", viewport->transform());
    // Hung from the viewport's top-left corner, so the first row starts at the top and surplus
    // rows run out below.
    content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    // Taking the padding off again leaves exactly the height of the rows.
    content->SetSizeDelta({width, fullHeight - 2.0f * listPadding});
    scroll->content = content;
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding = {listPadding, listPadding, 0.0f, 0.0f};
    column->childAlignment = TextAnchor::UpperCenter;
    // Kept for Select, which must tell a scroll from a choice.
    _scroll = scroll;

    RectTransform* selected = nullptr;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string name = "Item " + std::to_string(i);
        RectTransform* item = MakeElement(name.c_str(), content->transform());
        item->SetSizeDelta({width - 2.0f * listPadding, itemHeight});
        auto* background = item->gameObject()->AddComponent<Image>();
        background->sprite = itemSprite;
        if (itemSprite && itemSprite->isSliced()) background->type = Image::Type::Sliced;
        background->color = static_cast<int>(i) == _value ? selectedItemColor : itemColor;
        auto* button = item->gameObject()->AddComponent<Button>();
        const int index = static_cast<int>(i);
        // Each row captures its own copy of the index, as the loop variable is gone by the time of
        // a click.
        button->clicked.Subscribe(this, [this, index] { Select(index); });
        if (index == _value) selected = item;

        RectTransform* label = MakeElement("Label", item->transform());
        label->Stretch();
        label->SetSizeDelta({-2.0f * listPadding, 0.0f});
        auto* text = label->gameObject()->AddComponent<Text>();
        // Leaves the touch to the row's background, which fills the whole row.
        text->raycastTarget = false;
        text->color = itemTextColor;
        text->SetFontSize(itemFontSize);
        text->SetBestFit(true);
        text->SetWrap(false);
        if (const Text* caption = captionText.Get()) text->SetLocale(caption->locale());
        text->SetText(options[i]);
    }
    // The chosen option in view as the list opens.
    if (selected) scroll->ScrollToShow(*selected);
}

// Does nothing further when no list is open. `_list` is cleared before the list is deactivated, so
// a call that comes back here meanwhile finds nothing left to close.
void Dropdown::Hide() {
    _backKey.Reset();
    GameObject* list = _list.Get();
    _list = nullptr;
    if (!list) return;
    // Gone from the screen and from touches now, freed at the end of the frame.
    list->SetActive(false);
    GameObject::Destroy(list);
}

}  // namespace engine
