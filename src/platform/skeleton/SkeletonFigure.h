#pragma once
// SkeletonFigure: the half of a figure component that does not draw. It owns the figure's
// Skeleton and AnimationState, builds them from its data path, and is updated once per frame in
// the skeletons phase: advance the animations, pose the skeleton, compute world transforms.
//
// It is a mixin beside the component base, not a component itself, so that each figure component
// can have the base its drawing needs: SkeletonAnimation (world) is a Renderer and SkeletonGraphic
// (interface) a Graphic, each with SkeletonFigure beside it, and they forward their hooks here.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonQuads.h"

namespace engine {

class World;

class SkeletonFigure {
public:
    std::string dataPath;          // the figure file, e.g. "skeletons/RegularCop"
    std::string initialSkinName;   // "" keeps the default skin
    std::string initialAnimation;  // "" starts with empty tracks
    bool loop = true;              // whether initialAnimation loops
    float timeScale = 1.0f;

    SkeletonFigure(const SkeletonFigure&) = delete;
    SkeletonFigure& operator=(const SkeletonFigure&) = delete;
    virtual ~SkeletonFigure();

    // Makes sure a skeleton exists, building it from dataPath if there is none. With `overwrite`
    // it is built afresh: set-up pose, initial skin and animation, empty queues, no mirroring. The
    // Skeleton and AnimationState objects keep their addresses. False when the data cannot load.
    bool Initialize(bool overwrite = false);
    bool IsValid() const { return _skeleton != nullptr; }

    // Null until initialised.
    Skeleton* skeleton() const { return _skeleton.get(); }
    AnimationState* animationState() const { return _state.get(); }
    const std::shared_ptr<const SkeletonData>& data() const { return _data; }
    Component& owner() const { return _owner; }

    // One frame of the figure: advance by deltaTime (times timeScale), pose, world transforms.
    void UpdateFigure(float deltaTime);

    // Maps skeleton space into the space the figure is drawn in: the owner's transform.
    virtual Matrix2D SkeletonToWorld() const;
    // Appends the figure's visible quads in draw order, in the space of SkeletonToWorld.
    void CollectQuads(std::vector<SkeletonQuad>& out) const;

    // The fields scene documents set on every figure: "dataPath", "initialSkinName",
    // "initialAnimation", "loop", "timeScale".
    template <class TypeBuilder>
    static void DescribeFigureFields(TypeBuilder& type) {
        type.Field("dataPath", &SkeletonFigure::dataPath)
            .Field("initialSkinName", &SkeletonFigure::initialSkinName)
            .Field("initialAnimation", &SkeletonFigure::initialAnimation)
            .Field("loop", &SkeletonFigure::loop)
            .Field("timeScale", &SkeletonFigure::timeScale);
    }

    // The figures the skeletons phase updates (enabled components on active objects), in no fixed order.
    static void ForEachLive(const std::function<void(SkeletonFigure&)>& visit);
    static std::size_t LiveCount();

protected:
    // `kind` names the component class in log lines.
    SkeletonFigure(Component& owner, const char* kind) : _owner(owner), _kind(kind) {}

    // For the owner's hooks: Awake builds the figure when a data path is set; enabling joins the
    // skeletons phase and disabling or destroying leaves it.
    void AwakeFigure();
    void SetLive(bool live);

private:
    friend void InstallSkeletons(World& world);
    static void UpdateLive();

    Component& _owner;
    const char* _kind;
    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    std::ptrdiff_t _liveIndex = -1;
};

}  // namespace engine
