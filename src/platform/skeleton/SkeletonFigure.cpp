/*
 * Builds a figure's skeleton and animation state from cached data and steps the enabled figures in
 * the skeletons phase. A step advances the tracks, applies them to the skeleton and then computes
 * world transforms, in that order. Enabled figures stand in one shared list and each remembers its
 * place there, so leaving only blanks that place; the update walk closes the gaps when it is done.
 */
#include "platform/skeleton/SkeletonFigure.h"

#include "platform/object/EngineSystems.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

struct LiveFigures {
    std::vector<SkeletonFigure*> figures;  // null where a figure left during a walk
    int walking = 0;
    bool holes = false;
};

LiveFigures& Live() {
    static LiveFigures live;
    return live;
}

std::string PathOf(const Component& c) { return c.gameObject() ? c.gameObject()->Path() : std::string(); }

}  // namespace

// The list holds raw pointers, so a figure has to leave it before its memory goes.
SkeletonFigure::~SkeletonFigure() { SetLive(false); }

bool SkeletonFigure::Initialize(bool overwrite) {
    if (_skeleton && !overwrite) return true;
    if (dataPath.empty()) {
        Log::Error("[{0}::Initialize] {1} names no figure data", _kind, PathOf(_owner));
        return false;
    }
    // Loading comes before anything is changed, so a failed rebuild leaves the old skeleton and
    // state in place.
    std::shared_ptr<const SkeletonData> data = SkeletonDataCache::Load(dataPath);
    if (!data) return false;  // the cache has said why
    _data = data;
    const std::string label = PathOf(_owner) + " (" + dataPath + ")";
    if (_skeleton) {
        *_skeleton = Skeleton(data);
    } else {
        _skeleton = std::make_unique<Skeleton>(data);
    }
    if (_state) {
        _state->Reset(data);
    } else {
        _state = std::make_unique<AnimationState>(data);
    }
    _skeleton->label = label;
    _state->label = label;
    if (!initialSkinName.empty()) _skeleton->SetSkin(initialSkinName);
    if (!initialAnimation.empty()) _state->SetAnimation(0, initialAnimation, loop);
    // Posed at once, so the figure has a pose to draw before its first update.
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
    return true;
}

void SkeletonFigure::UpdateFigure(float deltaTime) {
    if (!_skeleton) return;
    // Tells after the update whether the owner still exists; no member may be touched until it has
    // been checked.
    const Ref<Component> self(&_owner);
    _state->Update(deltaTime * timeScale);
    // A listener may have destroyed this figure outright.
    if (!self) return;
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

Matrix2D SkeletonFigure::SkeletonToWorld() const {
    return _owner.transform() ? _owner.transform()->localToWorld() : Matrix2D{};
}

void SkeletonFigure::CollectQuads(std::vector<SkeletonQuad>& out) const {
    if (_skeleton) CollectSkeletonQuads(*_skeleton, SkeletonToWorld(), out);
}

void SkeletonFigure::AwakeFigure() {
    if (!dataPath.empty()) Initialize(false);
}

void SkeletonFigure::SetLive(bool live) {
    LiveFigures& figures = Live();
    if (!live) {
        // A second leave, such as OnDisable followed by OnDestroy, does nothing.
        if (_liveIndex < 0) return;
        // Blanked rather than erased, so a walk in progress keeps its position and the other
        // figures' indices stay right.
        figures.figures[static_cast<std::size_t>(_liveIndex)] = nullptr;
        figures.holes = true;
        _liveIndex = -1;
        return;
    }
    if (_liveIndex >= 0) return;
    _liveIndex = static_cast<std::ptrdiff_t>(figures.figures.size());
    figures.figures.push_back(this);
}

void InstallSkeletonDataCache(World& world);

void InstallSkeletons(World& world) {
    world.AddPhaseHandler(FramePhase::Skeletons, &SkeletonFigure::UpdateLive);
    world.AddResetHandler([] {
        LiveFigures& l = Live();
        for (SkeletonFigure* f : l.figures) {
            // A figure that outlives the reset must not keep its old index: SetLive(true) would
            // take it for listed and not add it, and SetLive(false) would write into the cleared
            // list.
            if (f) f->_liveIndex = -1;
        }
        l.figures.clear();
        l.holes = false;
    });
    InstallSkeletonDataCache(world);
}

void SkeletonFigure::UpdateLive() {
    LiveFigures& live = Live();
    const float dt = Time::deltaTime();
    ++live.walking;
    // Figures made by a listener during the walk join from the next frame.
    const std::size_t count = live.figures.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index each round, since a figure joining during the walk may move the vector's
        // storage.
        SkeletonFigure* f = live.figures[i];
        if (f && f->_owner.isActiveAndEnabled()) f->UpdateFigure(dt);
    }
    --live.walking;
    // Nested walks leave the list alone; the outermost one packs it. With [A, null, C], C moves to
    // place 1, its index becomes 1 and the list shrinks to 2.
    if (live.walking == 0 && live.holes) {
        std::size_t out = 0;
        for (SkeletonFigure* f : live.figures) {
            if (!f) continue;
            f->_liveIndex = static_cast<std::ptrdiff_t>(out);
            live.figures[out++] = f;
        }
        live.figures.resize(out);
        live.holes = false;
    }
}

void SkeletonFigure::ForEachLive(const std::function<void(SkeletonFigure&)>& visit) {
    const auto& figures = Live().figures;
    // The size is read again each round, so figures that join during the visit are visited too,
    // unlike in UpdateLive.
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (figures[i] && figures[i]->_owner.isActiveAndEnabled()) visit(*figures[i]);
    }
}

std::size_t SkeletonFigure::LiveCount() {
    std::size_t n = 0;
    for (const SkeletonFigure* f : Live().figures) n += f && f->_owner.isActiveAndEnabled() ? 1 : 0;
    return n;
}

}  // namespace engine
