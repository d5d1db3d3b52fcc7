/*
 * Draws a tree of interface elements into a batch and finds the element under a pixel, in both
 * cases bringing the layout up to date first. Enabling a canvas with no other canvas above it
 * registers it as a screen drawable and as a raycaster, and disabling it undoes both. Drawing
 * passes opacity, interactability and the clip rectangle down the tree, parents before children.
 * The hit test goes the opposite way, last sibling first and children before parents, so that what
 * was drawn on top is found first.
 */
#include "platform/ui/Canvas.h"

#include <type_traits>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/OpacityLayer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

static_assert(std::is_same_v<RenderSystem::DrawableId, std::uint32_t>, "Canvas.h keeps the drawable id as this type");

ENGINE_REGISTER_COMPONENT(Canvas, [](auto& type) { Canvas::DescribeFields(type); });

namespace {

// Shared by the canvases, so that two rebuilds never carry the same stamp, even on different
// canvases. Starting at 1 keeps a built canvas apart from the 0 that `_stamp` begins with.
std::uint64_t g_nextCanvasStamp = 1;

bool Live(const Component* c) { return c && c->isActiveAndEnabled(); }

// Null for a child that is inactive, being destroyed or without a RectTransform. The walks stop
// there, so whatever lies below such a child is neither drawn nor hit.
RectTransform* ChildRect(const Transform* child) {
    const GameObject* g = child->gameObject();
    if (!g->activeInHierarchy() || g->IsBeingDestroyed()) return nullptr;
    return g->GetComponent<RectTransform>();
}

// Whole pixels covered by an element's bounds, cut to the clip already in force.
SDL_Rect ClipOf(const RectTransform& element, const std::optional<SDL_Rect>& outer) {
    // The edges are rounded rather than the size, so elements that share an edge meet on the same
    // pixel: 10.4 to 20.6 becomes 10 to 21, a width of 11.
    const Rect r = element.pixelRect();
    const int x0 = static_cast<int>(std::floor(r.xMin() + 0.5f)), y0 = static_cast<int>(std::floor(r.yMin() + 0.5f));
    const int x1 = static_cast<int>(std::floor(r.xMax() + 0.5f)), y1 = static_cast<int>(std::floor(r.yMax() + 0.5f));
    SDL_Rect clip{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    if (outer) {
        SDL_Rect cut{};
        // Clips that do not meet give an empty rectangle, which DrawContent takes as nothing to
        // draw below.
        if (!SDL_IntersectRect(&clip, &*outer, &cut)) cut = {clip.x, clip.y, 0, 0};
        clip = cut;
    }
    return clip;
}

void DrawTree(RectTransform& element, DrawBatch& batch, float alpha, bool interactable,
              const std::optional<SDL_Rect>& clip);

// The pixels each visible graphic of the subtree draws on.
void CollectBounds(RectTransform& element, std::vector<Rect>& out) {
    // Parts hidden by their own group must not count as overlapping. The negated test also skips
    // an alpha that is not a number.
    if (CanvasGroup* group = element.group(); Live(group) && !(group->alpha > 0.0f)) return;
    Rect r;
    if (Graphic* graphic = element.graphic(); Live(graphic) && graphic->GetPixelBounds(r)) out.push_back(r);
    for (Transform* child : element.transform()->children()) {
        if (RectTransform* rt = ChildRect(child)) CollectBounds(*rt, out);
    }
}

void DrawContent(RectTransform& element, DrawBatch& batch, float alpha, bool interactable,
                 const std::optional<SDL_Rect>& clip) {
    if (Selectable* selectable = element.selectable(); Live(selectable)) selectable->RefreshLook(interactable);
    // The element's own graphic goes in before its scroll clip is set, so only the children are
    // cut to the viewport.
    if (Graphic* graphic = element.graphic(); Live(graphic)) graphic->Append(batch, alpha);
    std::optional<SDL_Rect> inner = clip;
    if (Live(element.scrollRect())) {
        inner = ClipOf(element, clip);
        // The batch's clip has not been changed yet, so leaving here needs no restoring.
        if (inner->w <= 0 || inner->h <= 0) return;
        batch.SetClipRect(&*inner);
    }
    for (Transform* child : element.transform()->children()) {
        if (RectTransform* rt = ChildRect(child)) DrawTree(*rt, batch, alpha, interactable, inner);
    }
    // Puts the outer clip back, or none, since the siblings drawn next must not be cut to this
    // viewport.
    if (Live(element.scrollRect())) batch.SetClipRect(clip ? &*clip : nullptr);
}

// A group below full opacity whose parts overlap is drawn as one picture and faded as a whole, so
// that its parts never show through each other. False: draw it part by part.
bool DrawFadingGroup(RectTransform& element, DrawBatch& batch, float alpha, bool interactable,
                     const std::optional<SDL_Rect>& clip) {
    std::vector<Rect> bounds;
    CollectBounds(element, bounds);
    // An empty list has to leave here, because front() below needs an element.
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
    // Drawn at full opacity because End applies `alpha` to the finished picture. A nested group
    // still fades within it: 0.5 inside a group of 0.5 comes out at 0.25, as it would part by
    // part.
    DrawContent(element, batch, 1.0f, interactable, clip);
    OpacityLayer::End(batch, alpha);
    return true;
}

void DrawTree(RectTransform& element, DrawBatch& batch, float alpha, bool interactable,
              const std::optional<SDL_Rect>& clip) {
    bool fading = false;
    if (CanvasGroup* group = element.group(); Live(group)) {
        alpha *= Clamp01(group->alpha);
        interactable = interactable && group->interactable;
        // Judged on the product with the groups above, so a group at full opacity also counts as
        // fading when its parent is being drawn part by part at less than 1.
        fading = alpha < 1.0f;
    }
    if (alpha <= 0.0f) return;
    if (fading && DrawFadingGroup(element, batch, alpha, interactable, clip)) return;
    DrawContent(element, batch, alpha, interactable, clip);
}

GameObject* RaycastTree(RectTransform& element, Vector2 pixel, float alpha) {
    if (CanvasGroup* group = element.group(); Live(group)) {
        // Ends the walk for the whole subtree; a group further down that blocks raycasts cannot
        // bring it back.
        if (!group->blocksRaycasts) return nullptr;
        alpha *= Clamp01(group->alpha);
    }
    if (alpha <= 0.0f) return nullptr;
    // What a scroll viewport clips away cannot be touched either.
    const bool clipsAway = Live(element.scrollRect()) && !element.ContainsPixel(pixel);
    const auto& children = element.transform()->children();
    // Starting from 0 skips the children altogether when the pixel is clipped away, while the
    // viewport's own graphic is still tested below. Otherwise three children are visited as 2, 1,
    // 0.
    for (std::size_t i = clipsAway ? 0 : children.size(); i-- > 0;) {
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

// Climbs to the top instead of stopping at the first canvas, so the last one found is the
// outermost. Disabled canvases count too, and a null object gives null.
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
    // Before joining, storing the order is enough: Join registers the drawable with it.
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
    // The search starts at the parent, since RootCanvasOf would otherwise find this canvas itself.
    const Transform* parent = transform()->parent();
    _root = !parent || !RootCanvasOf(parent->gameObject());
    if (_root) Join();
}

void Canvas::OnDisable() { Leave(); }

void Canvas::Join() {
    if (_joined) return;
    _joined = true;
    // The callback holds a bare `this`, so the drawable has to be removed before the canvas goes;
    // OnDisable does so through Leave.
    _drawable = RenderSystem::Get().AddScreenDrawable(_sortingOrder, [this](DrawContext& c) { Draw(c); }, this);
    Input::AddRaycaster(this);
}

void Canvas::Leave() {
    if (!_joined) return;
    _joined = false;
    // The render system may already be gone when canvases are disabled at shutdown.
    if (RenderSystem::IsAlive()) RenderSystem::Get().RemoveDrawable(_drawable);
    Input::RemoveRaycaster(this);
}

void Canvas::UpdateLayout() {
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    float scale = 1.0f;
    if (Canvas* source = _scaleSource.Get()) {
        // The source is laid out first so that its scale is current, and it takes precedence over
        // a scaler here. Scale sources must not form a loop, or this call would never return.
        source->UpdateLayout();
        scale = source->scaleFactor();
    } else if (auto* scaler = GetComponent<CanvasScaler>(); Live(scaler)) {
        scale = scaler->ScaleFor(screen);
    }
    // `_builtScale` starts at 0, so the first layout with a positive scale always builds.
    if (scale != _builtScale || Screen::version() != _builtScreenVersion) {
        _builtScale = _scale = scale;
        _builtScreenVersion = Screen::version();
        _size = screen / scale;
        // Flips y: at scale 2 on a screen 1080 pixels high, the canvas point (10, 20) lands on
        // pixel (20, 1040).
        _canvasToPixels = {scale, 0.0f, 0.0f, -scale, 0.0f, screen.y};
        _stamp = g_nextCanvasStamp++;
    }
    RectTransform::LayoutTree(_rect, nullptr, _canvasToPixels, _stamp, _size);
}

void Canvas::Draw(DrawContext& context) {
    UpdateLayout();
    DrawTree(*_rect, context.batch, 1.0f, true, std::nullopt);
}

ScreenInsets Canvas::safeAreaInsets() const { return SafeArea::InsetsIn(_scale); }

Rect Canvas::safeRect() const {
    const ScreenInsets in = safeAreaInsets();
    return {in.left, in.bottom, std::max(_size.x - in.left - in.right, 0.0f), std::max(_size.y - in.top - in.bottom, 0.0f)};
}

GameObject* Canvas::Raycast(Vector2 pixel) {
    if (!isActiveAndEnabled()) return nullptr;
    // A hit test can come before the frame's draw, so it cannot rely on the layout made there.
    UpdateLayout();
    GameObject* hit = RaycastTree(*_rect, pixel, 1.0f);
    // Pointer callbacks go to the hit object only, so a label or icon inside a button answers
    // for the button.
    for (GameObject* g = hit; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        auto* rt = g->GetComponent<RectTransform>();
        if (rt && Live(rt->selectable())) return g;
        // The climb ends at this canvas's object. With no enabled selectable on the way, the
        // graphic's own object is reported.
        if (g == gameObject()) break;
    }
    return hit;
}

}  // namespace engine
