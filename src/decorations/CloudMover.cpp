/*
 * Runs as a loop without an Update: ResetPosition places the cloud and starts a tween, whose
 * completion calls ResetPosition again. Without a `start` box no tween is made, so the loop stops
 * there.
 */
#include "decorations/CloudMover.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CloudMover"};

}  // namespace

void CloudMover::Start() { ResetPosition(); }

void CloudMover::ResetPosition() {
    if (!start) {
        // The flag keeps repeated calls, which scene events can make too, from logging the same
        // warning again.
        if (!_reported) LOG("ResetPosition").Warning("{0} has no start", gameObject()->Path());
        _reported = true;
        return;
    }
    const engine::Bounds2D box = start->bounds();
    const engine::Vector2 centre = box.center();
    const engine::Vector2 half = box.size() * 0.5f;
    const float x = engine::Random::Range(centre.x - half.x, centre.x + half.x);
    const float y = engine::Random::Range(centre.y - half.y, centre.y + half.y);
    engine::Transform* t = transform();
    t->SetPosition({x, y, 0.0f});
    ++_crossings;
    const auto seconds = static_cast<float>(engine::Random::Range(DURATION_MIN, DURATION_MAX));
    // The end is relative to the random x: from 1.5 the cloud travels to 41.5, so the distance is
    // the same for every crossing and only the speed varies.
    _crossing = engine::TweenPositionX(t, x + TRAVEL, seconds).WithEase(engine::Ease::Linear).WhenComplete([this] {
        ResetPosition();
    });
}

ENGINE_REGISTER_COMPONENT(CloudMover, [](auto& type) {
    type.Field("start", &CloudMover::start).Method("ResetPosition", &CloudMover::ResetPosition);
});

}  // namespace kelvaro
