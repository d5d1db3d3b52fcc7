#pragma once
// TouchReaction: makes a decoration answer a finger in the same frame: a sound, a squash and
// stretch of its art, set-ups of a TweenAnimation replayed from their start (a light flashes, a
// car bounces, the sun spins), and a scene event for anything else the scene wires in.

#include <string>
#include <vector>

#include "audio/AudioId.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class TweenAnimation;
}

namespace kelvaro {

class TouchReaction : public engine::Component {
public:
    static constexpr float SQUASH_DURATION = 0.07f;
    static constexpr float SETTLE_DURATION = 0.28f;

    AudioId audioId = AudioId::None;
    // The object's sound comes from a component beside it (a door, a light, a siren): this one
    // only squashes, and a missing audioId is no mistake.
    bool silent = false;
    // What squashes about its pivot; this object when unset.
    engine::Ref<engine::GameObject> squashTarget;
    // How much wider and flatter the art gets at the height of the squash; 0 leaves it alone.
    float squash = 0.15f;
    engine::Ref<engine::TweenAnimation> animation;
    // Ids of `animation`'s set-ups started again from the beginning on every touch.
    std::vector<std::string> restart;
    engine::SceneEvent onTouched;

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

    // Everything a touch does; scene events and other components may call it too.
    void React();
    int touches() const { return _touches; }

private:
    void Squash();

    // The object squashed last and its size at rest, read before its first squash.
    engine::Ref<engine::GameObject> _squashed;
    engine::Vector3 _restScale{1.0f, 1.0f, 1.0f};
    engine::Tween _squashTween;
    int _touches = 0;
};

}  // namespace kelvaro
