#include "platform/ui/Canvas.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/OpacityLayer.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas, [](auto& type) { Canvas::DescribeFields(type); });

namespace {

std::uint64_t g_nextCanvasStamp = 1;

bool Live(const Component* c) { return c && c->isActiveAndEnabled(); }

RectTransform* ChildRect(const Transform* child) {
    const GameObject* g = child->gameObject();
    if (!g->activeInHierarchy() || g->IsBeingDestroyed()) return nullptr;
    return g->GetComponent<RectTransform>();
}

void DrawTree(RectTransform& element, DrawBatch& batch, float alpha, bool interactable);

// The pixels each visible graphic of the subtree draws on.
void CollectBounds(RectTransform& element, std::vector<Rect>& out) {
    if (CanvasGroup* group = element.group(); Live(group) && !(group->alpha > 0.0f)) return;
    Rect r;
    if (Graphic* graphic = element.graphic(); Live(graphic) && graphic->GetPixelBounds(r)) out.push_back(r);
    for (Transform* child : element.transform()->children()) {
        if (RectTransform* rt = ChildRect(child)) CollectBounds(*rt, out);
    }
}

void DrawContent(RectTransform& element, DrawBatch& batch, float alpha, bool interactable) {
    if (Selectable* selectable = element.selectable(); Live(selectable)) selectable->RefreshLook(interactable);
    if (Graphic* graphic = element.graphic(); Live(graphic)) graphic->Append(batch, alpha);
    for (Transform* child : element.transform()->children()) {
        if (RectTransform* rt = ChildRect(child)) DrawTree(*rt, batch, alpha, interactable);
    }
}

// A group below full opacity whose parts overlap is drawn as one picture and faded as a whole, so
// that its parts never show through each other. False: draw it part by part.
bool DrawFadingGroup(RectTransform& element, DrawBatch& batch, float alpha, bool interactable) {
    std::vector<Rect> bounds;
    CollectBounds(element, bounds);
    if (!OpacityLayer::AnyOverlap(bounds)) return false;
    Rect all = bounds.front();
    for (const Rect& r : bounds) {
        all.Encapsulate(r.min());
        all.Encapsulate(r.max());
    }
    switch (OpacityLayer::Begin(batch, all)) {
        case OpacityLayer::Mode::Direct:
            return false;
        case OpacityLayer::Mode::Hidden:
            return true;
        case OpacityLayer::Mode::Layered:
            break;
    }
    DrawContent(element, batch, 1.0f, interactable);
    OpacityLayer::End(batch, alpha);
    return true;
}

void DrawTree(RectTransform& element, DrawBatch& batch, float alpha, bool interactable) {
    bool fading = false;
    if (CanvasGroup* group = element.group(); Live(group)) {
        alpha *= Clamp01(group->alpha);
        interactable = interactable && group->interactable;
        fading = alpha < 1.0f;
    }
    if (alpha <= 0.0f) return;
    if (fading && DrawFadingGroup(element, batch, alpha, interactable)) return;
    DrawContent(element, batch, alpha, interactable);
}

GameObject* RaycastTree(RectTransform& element, Vector2 pixel, float alpha) {
    if (CanvasGroup* group = element.group(); Live(group)) {
        if (!group->blocksRaycasts) return nullptr;
        alpha *= Clamp01(group->alpha);
    }
    if (alpha <= 0.0f) return nullptr;
    const auto& children = element.transform()->children();
    for (std::size_t i = children.size(); i-- > 0;) {
        RectTransform* rt = ChildRect(children[i]);
        if (!rt) continue;
        if (GameObject* hit = RaycastTree(*rt, pixel, alpha)) return hit;
    }
    Graphic* graphic = element.graphic();
    if (Live(graphic) && graphic->raycastTarget && graphic->IsVisible() && graphic->HitTest(pixel)) {
        return element.gameObject();
    }
    return nullptr;
}

}  // namespace

Canvas* Canvas::RootCanvasOf(const GameObject* object) {
    Canvas* found = nullptr;
    for (const GameObject* g = object; g;) {
        if (auto* c = g->GetComponent<Canvas>()) found = c;
        const Transform* parent = g->transform()->parent();
        g = parent ? parent->gameObject() : nullptr;
    }
    return found;
}

void Canvas::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    if (!_joined) return;
    RenderSystem::Get().SetDrawableOrder(_drawable, SortingLayer{}, order);
    // The input system orders raycasters as they join.
    Input::RemoveRaycaster(this);
    Input::AddRaycaster(this);
}

void Canvas::Awake() {
    _rect = RectTransform::Of(gameObject());
    _rect->Attach(this);
}

void Canvas::OnEnable() {
    const Transform* parent = transform()->parent();
    _root = !parent || !RootCanvasOf(parent->gameObject());
    if (_root) Join();
}

void Canvas::OnDisable() { Leave(); }

void Canvas::Join() {
    if (_joined) return;
    _joined = true;
    _drawable = RenderSystem::Get().AddScreenDrawable(_sortingOrder, [this](DrawContext& c) { Draw(c); }, this);
    Input::AddRaycaster(this);
}

void Canvas::Leave() {
    if (!_joined) return;
    _joined = false;
    if (RenderSystem::IsAlive()) RenderSystem::Get().RemoveDrawable(_drawable);
    Input::RemoveRaycaster(this);
}

void Canvas::UpdateLayout() {
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    float scale = 1.0f;
    if (Canvas* source = _scaleSource.Get()) {
        source->UpdateLayout();
        scale = source->scaleFactor();
    } else if (auto* scaler = GetComponent<CanvasScaler>(); Live(scaler)) {
        scale = scaler->ScaleFor(screen);
    }
    if (scale != _builtScale || Screen::version() != _builtScreenVersion) {
        _builtScale = _scale = scale;
        _builtScreenVersion = Screen::version();
        _size = screen / scale;
        _canvasToPixels = {scale, 0.0f, 0.0f, -scale, 0.0f, screen.y};
        _stamp = g_nextCanvasStamp++;
    }
    RectTransform::LayoutTree(_rect, nullptr, _canvasToPixels, _stamp, _size);
}

void Canvas::Draw(DrawContext& context) {
    UpdateLayout();
    DrawTree(*_rect, context.batch, 1.0f, true);
}

GameObject* Canvas::Raycast(Vector2 pixel) {
    if (!isActiveAndEnabled()) return nullptr;
    UpdateLayout();
    GameObject* hit = RaycastTree(*_rect, pixel, 1.0f);
    // Pointer callbacks go to the hit object only, so a label or icon inside a button answers
    // for the button.
    for (GameObject* g = hit; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        auto* rt = g->GetComponent<RectTransform>();
        if (rt && Live(rt->selectable())) return g;
        if (g == gameObject()) break;
    }
    return hit;
}

}  // namespace engine
