/*
 * Runs a row of items leftwards as a closed loop. Start drops empty references and lays the row;
 * while `_shouldMove` is set, LateUpdate turns speed and frame time into a distance and Step
 * shifts the row by it. StartMoving and StopMoving set the speed at once or ease it with the one
 * shared tween. The order of `items` is the order in which they are laid, and Step changes it as
 * items wrap round.
 */
#include "mission/scenery/SceneryMover.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SceneryMover"};

}  // namespace

void SceneryMover::Start() {
    // Layout uses each item without a check, so the empty references have to go first.
    const auto missing = std::remove_if(items.begin(), items.end(), [](const engine::Ref<SceneryElement>& item) {
        return !item;
    });
    if (missing != items.end()) {
        LOG("Start").Error("{0}: {1} of its items are missing; the row is laid without them", gameObject()->Path(),
                           static_cast<int>(items.end() - missing));
        items.erase(missing, items.end());
    }
    Layout();
    if (autostart) StartMoving(false);
}

void SceneryMover::Layout() {
    _totalOffset = 0.0f;
    float previousRight = 0.0f;
    bool first = true;
    for (const auto& ref : items) {
        SceneryElement* item = ref.Get();
        engine::Transform* t = item->transform();
        engine::Vector3 p = t->localPosition();
        // Widths 10 and 20 give centres 0 and 15 and a total of 30, the length of one full round.
        p.x = first ? 0.0f : previousRight + item->width * 0.5f;
        t->SetLocalPosition(p);
        previousRight = p.x + item->width * 0.5f;
        _totalOffset += item->width;
        item->gameObject()->SetActive(true);
        first = false;
    }
}

void SceneryMover::StartMoving(bool animated) {
    // This must precede setting `_shouldMove`: a slowdown still under way clears the flag when it
    // is killed, and the row would stay still.
    _speedTween.Kill();
    _shouldMove = true;
    if (!animated) {
        _currentSpeed = speed;
        return;
    }
    _currentSpeed = 0.0f;
    _speedTween = engine::TweenFloat(
                      this, [this] { return _currentSpeed; }, [this](float v) { _currentSpeed = v; }, speed,
                      SPEED_CHANGE_DURATION)
                      .WithEase(engine::Ease::InCubic);
}

void SceneryMover::StopMoving(bool animated) {
    _speedTween.Kill();
    if (!animated) {
        // `_currentSpeed` keeps its old value, which does no harm to a restart because StartMoving
        // sets it again.
        _shouldMove = false;
        return;
    }
    // Killed or completed, the row stops.
    _speedTween = engine::TweenFloat(
                      this, [this] { return _currentSpeed; }, [this](float v) { _currentSpeed = v; }, 0.0f,
                      SPEED_CHANGE_DURATION)
                      .WithEase(engine::Ease::InCubic)
                      .WhenKilled([this] { _shouldMove = false; });
}

void SceneryMover::LateUpdate() {
    // A speed of 4 over a frame of 0.5 s is a step of 2 units to the left.
    if (_shouldMove) Step(engine::Time::deltaTime() * _currentSpeed);
}

void SceneryMover::Step(float d) {
    if (items.empty()) return;
    std::size_t folded = 0;
    for (const auto& ref : items) {
        SceneryElement* item = ref.Get();
        if (!item) continue;
        engine::Transform* t = item->transform();
        engine::Vector3 p = t->localPosition();
        // An item wraps once its centre would pass its own width left of the origin. With width
        // 10, a total of 30 and x at -9.5, a step of 1 gives -10.5, so it goes to 19.5.
        if (p.x - d < -item->width) {
            p.x = _totalOffset + (p.x - d);
            t->SetLocalPosition(p);
            ++folded;
        }
    }
    folded = std::min(folded, items.size());
    // Takes as many items from the front as have wrapped and puts them at the back, so the next
    // loop lays them at the end of the row.
    std::rotate(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(folded), items.end());

    SceneryElement* previous = nullptr;
    for (const auto& ref : items) {
        SceneryElement* item = ref.Get();
        if (!item) continue;
        engine::Transform* t = item->transform();
        engine::Vector3 p = t->localPosition();
        // Only the leading item moves by the distance; the others are laid against their left
        // neighbour, so wrapping and rounding open no gaps.
        p.x = previous ? previous->transform()->localPosition().x + previous->width * 0.5f + item->width * 0.5f
                       : p.x - d;
        t->SetLocalPosition(p);
        previous = item;
    }
}

// The tween's callbacks capture `this`, so it must not outlive the component.
void SceneryMover::OnDestroy() { _speedTween.Kill(); }

ENGINE_REGISTER_COMPONENT(SceneryMover, [](auto& type) {
    type.Field("speed", &SceneryMover::speed)
        .Field("items", &SceneryMover::items)
        .Field("autostart", &SceneryMover::autostart)
        .Method("StartMoving", &SceneryMover::StartMoving)
        .Method("StopMoving", &SceneryMover::StopMoving);
});

}  // namespace kelvaro
