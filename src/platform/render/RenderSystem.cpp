/*
 * Keeps the lists of renderers, cameras and drawables and turns them into one presented picture
 * per frame. Joining and leaving edit those lists and set dirty flags; RenderFrame then compacts
 * the drawables, sorts the entries, runs them through one shared batch for each camera and draws
 * the screen drawables last. Entries and the screen order hold indices into the drawables, so
 * compacting forces both to be rebuilt. During the pass a removal merely marks a drawable dead,
 * and the erasing waits until the pass depth is back at zero.
 */
#include "platform/render/RenderSystem.h"

#include "platform/object/EngineSystems.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Saturating.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/OpacityLayer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SharpArt.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextureCache.h"

namespace engine {
namespace {
// Kept outside the singleton so that it can still be read after the singleton is destroyed. It is
// also false until the first Get() constructs the system.
bool g_alive = false;

// A clear ignores the colour's transparency: a background with alpha 0.5 is still written with
// alpha 255.
SDL_Color Opaque(const Color& color) {
    SDL_Color c = ToSDLColor(color);
    c.a = 255;
    return c;
}
}  // namespace

RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    return system;
}

bool RenderSystem::IsAlive() { return g_alive; }

RenderSystem::RenderSystem() { g_alive = true; }

// Both handlers ask IsAlive first, because Get() would otherwise construct the system just to draw
// or reset nothing, or reach it after its destruction at exit.
void InstallRendering(World& world) {
    world.AddPhaseHandler(FramePhase::Render, [] {
        if (RenderSystem::IsAlive()) RenderSystem::Get().RenderFrame();
    });
    world.AddResetHandler([] {
        if (RenderSystem::IsAlive()) RenderSystem::Get().OnWorldReset();
    });
}

RenderSystem::~RenderSystem() { g_alive = false; }

void RenderSystem::Attach(SDL_Renderer* renderer, SDL_Surface* drawnInto) {
    _drawnInto = drawnInto;
    if (renderer == _renderer) return;
    // SDL textures belong to the renderer that made them, so those of the old one are released
    // before the cache is given the new one.
    if (_renderer) Detach();
    _renderer = renderer;
    TextureCache::Get().Attach(renderer);
}

// Textures go first, while the renderer that owns them still exists. With the pointer null,
// RenderFrame counts frames but draws nothing until the next Attach.
void RenderSystem::Detach() {
    OpacityLayer::Release();
    TextureCache::Get().Detach();
    _batch.Begin(nullptr);
    _renderer = nullptr;
    _drawnInto = nullptr;
}

// The renderer remembers its own slot, which lets Unregister find it without a search. SIZE_MAX
// means not registered, so registering twice adds it once.
void RenderSystem::Register(Renderer* renderer) {
    if (renderer->_registryIndex != SIZE_MAX) return;
    renderer->_registryIndex = _renderers.size();
    _renderers.push_back(renderer);
    _entriesDirty = true;
}

// Fills the gap with the last renderer instead of shifting the rest: removing A from [A, B, C]
// leaves [C, B], with C's index now 0. The list order carries no meaning, since drawing order
// comes from the sort keys.
void RenderSystem::Unregister(Renderer* renderer) {
    const std::size_t i = renderer->_registryIndex;
    if (i == SIZE_MAX || i >= _renderers.size() || _renderers[i] != renderer) return;
    _renderers[i] = _renderers.back();
    _renderers[i]->_registryIndex = i;
    _renderers.pop_back();
    // Has to follow the swap: when this renderer is itself the last one, the swap writes its old
    // index back into it.
    renderer->_registryIndex = SIZE_MAX;
    _entriesDirty = true;
}

void RenderSystem::AddCamera(Camera* camera) {
    if (std::find(_cameras.begin(), _cameras.end(), camera) != _cameras.end()) return;
    _cameras.push_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) {
    _cameras.erase(std::remove(_cameras.begin(), _cameras.end(), camera), _cameras.end());
    if (camera) SharpArt::ForgetCamera(*camera);
}

const std::vector<Camera*>& RenderSystem::cameras() {
    // Depth is a plain field that may change at any time; a handful of cameras sort in no time.
    std::stable_sort(_cameras.begin(), _cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return _cameras;
}

// The sequence comes from the counter that renderers use too, so both kinds can be compared by
// age. The owner is held as a handle, not a pointer, and hasOwner tells a drawable that never had
// one from a drawable whose owner is gone.
RenderSystem::DrawableId RenderSystem::AddDrawable(bool world, int layerId, int order, DrawCallback draw,
                                                   const Object* owner) {
    const DrawableId id = _nextDrawableId++;
    _drawables.push_back(Drawable{id, world, layerId, order, TakeSequence(), std::move(draw),
                                  owner ? owner->handle() : Handle{}, owner != nullptr, true});
    _drawablesDirty = true;
    _entriesDirty = true;
    return id;
}

RenderSystem::DrawableId RenderSystem::AddWorldDrawable(SortingLayer layer, int sortingOrder, DrawCallback draw,
                                                        const Object* owner) {
    return AddDrawable(true, layer.id, sortingOrder, std::move(draw), owner);
}

RenderSystem::DrawableId RenderSystem::AddScreenDrawable(int sortingKey, DrawCallback draw, const Object* owner) {
    return AddDrawable(false, 0, sortingKey, std::move(draw), owner);
}

// Outside the pass the drawable is erased at once. Inside it, the dead mark stops further calls
// while the callback now running stays in place. An unknown id removes nothing.
void RenderSystem::RemoveDrawable(DrawableId id) {
    for (Drawable& d : _drawables) {
        if (d.id == id) d.alive = false;
    }
    _drawablesDirty = true;
    CompactDrawables();
}

// World entries read layer and order afresh each frame; the screen order is only rebuilt through
// the dirty flag. A change made during the pass shows in the next frame.
void RenderSystem::SetDrawableOrder(DrawableId id, SortingLayer layer, int order) {
    for (Drawable& d : _drawables) {
        if (d.id != id) continue;
        if (d.world) d.layerId = layer.id;
        d.order = order;
        _drawablesDirty = true;  // the screen order is rebuilt
    }
}

std::size_t RenderSystem::drawableCount() const {
    std::size_t n = 0;
    for (const Drawable& d : _drawables) n += DrawableLive(d) ? 1 : 0;
    return n;
}

bool RenderSystem::DrawableLive(const Drawable& d) const {
    if (!d.alive) return false;
    if (!d.hasOwner) return true;
    // An owner destroyed this frame is still there until the frame's end, but no longer shown.
    const Object* owner = ObjectTable::Resolve(d.owner);
    return owner && !owner->IsBeingDestroyed();
}

void RenderSystem::CompactDrawables() {
    // Not while the pass walks them: a callback may remove itself or another.
    if (_passDepth > 0 || !_drawablesDirty) return;
    // The death of an owner does not set the dirty flag by itself; the pass sets it on meeting
    // such a drawable, and this then erases it.
    _drawables.erase(std::remove_if(_drawables.begin(), _drawables.end(),
                                    [this](const Drawable& d) { return !DrawableLive(d); }),
                     _drawables.end());
    _screenOrder.clear();
    for (std::size_t i = 0; i < _drawables.size(); ++i) {
        if (!_drawables[i].world) _screenOrder.push_back(i);
    }
    // Indices start in joining order and the stable sort keeps that for equal keys: keys 5, 1, 5
    // at indices 0, 1, 2 give the order 1, 0, 2.
    std::stable_sort(_screenOrder.begin(), _screenOrder.end(), [this](std::size_t a, std::size_t b) {
        return _drawables[a].order < _drawables[b].order;
    });
    _drawablesDirty = false;
    _entriesDirty = true;  // drawable indices moved
}

// Sequences are unique, so no two entries tie and the unstable std::sort still gives one fixed
// order. Drawables keep z 0: in the same layer and order, a renderer at z 2 is drawn before them
// and one at z -1 after them.
bool RenderSystem::DrawsBefore(const Entry& a, const Entry& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.order != b.order) return a.order < b.order;
    // Farther (larger z) first, so that nearer things cover them.
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
}

void RenderSystem::BuildEntries() {
    // Last frame's order is kept: keys rarely change, so the list is usually sorted already and
    // the check costs one pass. It is rebuilt when renderers or drawables come or go.
    if (_entriesDirty) {
        _entries.clear();
        for (Renderer* r : _renderers) _entries.push_back(Entry{0, 0, 0.0f, r->creationIndex(), r, 0, false, {}});
        for (std::size_t i = 0; i < _drawables.size(); ++i) {
            if (_drawables[i].world) _entries.push_back(Entry{0, 0, 0.0f, _drawables[i].sequence, nullptr, i, false, {}});
        }
        _entriesDirty = false;
    }
    // Keys are read again every frame because layer, order and position can change without telling
    // the system.
    for (Entry& e : _entries) {
        if (Renderer* r = e.renderer) {
            e.rank = SortingLayers::Rank(r->sortingLayer.id);
            e.order = r->sortingOrder;
            e.z = r->transform()->position().z;
            // Without bounds the pass skips the renderer, which also hides one destroyed this
            // frame. Drawables never set this and are not culled.
            e.hasBounds = !r->IsBeingDestroyed() && r->GetWorldBounds(e.bounds);
        } else {
            const Drawable& d = _drawables[e.drawable];
            e.rank = SortingLayers::Rank(d.layerId);
            e.order = d.order;
        }
    }
    if (!std::is_sorted(_entries.begin(), _entries.end(), DrawsBefore)) {
        std::sort(_entries.begin(), _entries.end(), DrawsBefore);
    }
}

std::vector<Renderer*> RenderSystem::SortedRenderers() {
    BuildEntries();
    std::vector<Renderer*> out;
    for (const Entry& e : _entries) {
        if (e.renderer) out.push_back(e.renderer);
    }
    return out;
}

void RenderSystem::RenderFrame() {
    // Advanced before drawing, so the number stamped on each drawn renderer stays equal to
    // frameIndex() until the next pass starts; Renderer::isVisible relies on that.
    SaturatingIncrement(_frameIndex);
    if (!_renderer) return;
    // Several resizes between two frames cost one refresh. The stored version starts at 0 and
    // Screen's at 1, so the first frame with a renderer attached comes through here as well.
    if (_screenVersion != Screen::version()) {
        _screenVersion = Screen::version();
        TextureCache::Get().OnScreenResized();
        _batch.InvalidateScreen();
    }
    _stats = {};
    SharpArt::BeginFrame();
    // Must run before BuildEntries, which stores drawable indices, and before the pass depth is
    // raised, which would turn it into a no-op.
    CompactDrawables();
    ++_passDepth;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const std::vector<Camera*>& cams = cameras();
    const bool firstClears = !cams.empty() && cams.front()->clearFlags == Camera::ClearFlags::SolidColor;
    BuildEntries();
    _batch.Begin(_renderer, _drawnInto);
    // The screen is cleared even without cameras, or when the first one does not clear; the colour
    // is then black.
    _batch.Clear(Opaque(firstClears ? cams.front()->backgroundColor : Color{0.0f, 0.0f, 0.0f, 1.0f}));
    for (std::size_t c = 0; c < cams.size(); ++c) {
        const Camera* camera = cams[c];
        if (c > 0 && camera->clearFlags == Camera::ClearFlags::SolidColor) {
            _batch.Clear(Opaque(camera->backgroundColor));
        }
        SharpArt::NoteCamera(*camera);
        DrawContext context{_batch, camera->worldToPixels(), camera->viewBounds(), camera};
        // The list is fixed for this pass: a drawable added by a callback is first drawn in the
        // next frame.
        for (const Entry& e : _entries) {
            if (e.renderer) {
                if (!e.hasBounds) continue;
                if (!e.bounds.Overlaps(context.view)) {
                    ++_stats.culled;
                    continue;
                }
                e.renderer->Draw(context);
                e.renderer->_visibleFrame = _frameIndex;
            } else {
                Drawable& d = _drawables[e.drawable];
                if (!DrawableLive(d)) {
                    _drawablesDirty = true;  // its owner is gone: dropped after the pass
                    continue;
                }
                d.draw(context);
            }
            ++_stats.drawn;
        }
    }
    _batch.Flush();
    DrawScreen();
    _batch.EndFrame();
    _stats.drawCalls = _batch.drawCalls();
    _stats.triangles = _batch.triangles();
    // Lowered before the second CompactDrawables, which can now erase what died during the pass.
    --_passDepth;
    SharpArt::ReleaseUnseen(_frameIndex);
    TextureCache::Get().EndFrame();
    CompactDrawables();
    // Read before presenting, because SDL does not keep the back buffer's contents valid
    // afterwards.
    if (!_pendingCapture.empty()) Capture();
    SDL_RenderPresent(_renderer);
}

void RenderSystem::DrawScreen() {
    if (_screenOrder.empty()) return;
    const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    DrawContext context{_batch, Matrix2D{}, screen, nullptr};
    // Stable during the pass: removals only mark drawables dead, and the order is rebuilt after.
    for (std::size_t i : _screenOrder) {
        Drawable& d = _drawables[i];
        if (!DrawableLive(d)) {
            _drawablesDirty = true;
            continue;
        }
        d.draw(context);
        ++_stats.drawn;
    }
    // A clip rectangle set by the last callback would otherwise stay on the batch.
    _batch.SetClipRect(nullptr);
}

void RenderSystem::Capture() {
    const std::string path = std::move(_pendingCapture);
    // A moved-from string need not be empty, and RenderFrame captures whenever this one is not.
    // Clearing it up front also means that a failed save is not tried again.
    _pendingCapture.clear();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Stops at the first failure, so the pixels are not touched when the surface could not be
    // made.
    const bool ok = surface && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                                    surface->pitch) == 0 &&
                    IMG_SavePNG(surface, path.c_str()) == 0;
    if (ok) Log::Info("[RenderSystem] Saved the frame to {0}", path);
    else Log::Error("[RenderSystem] Cannot save the frame to {0}: {1}", path, SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
}

// Renderers and cameras stay listed, since they leave through Unregister and RemoveCamera.
// Drawable ids keep counting, so an id from before the reset does not match a newer drawable.
void RenderSystem::OnWorldReset() {
    _drawables.clear();
    _screenOrder.clear();
    _drawablesDirty = false;
    _entries.clear();
    _entriesDirty = true;
    _stats = {};
    _pendingCapture.clear();
    SortingLayers::ResetToDefault();
    TextureCache::Get().ForgetFiles();
    TextureCache::Get().SetZoomReference(0.0f);
}

}  // namespace engine
