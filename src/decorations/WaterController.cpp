/*
 * Spawns one drop on Start and more as frame time adds up. Each spawn takes a drop from the pool,
 * puts it at the spawn point, aims it at the follower's current position and switches it on.
 * WaterParticle then times the flight and gives the drop back.
 */
#include "decorations/WaterController.h"

#include "core/pool/TemplateInstancePool.h"
#include "decorations/TouchFollower.h"
#include "decorations/WaterParticle.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"WaterController"};

}  // namespace

void WaterController::Start() { Spawn(); }

void WaterController::Update() {
    _currentDelay += engine::Time::deltaTime();
    // At a rate of 10 the wait must exceed 0.1 s. The rate is checked first, so zero is never
    // divided by.
    if (emissionRate <= 0.0f || _currentDelay <= 1.0f / emissionRate) return;
    Spawn();
    _currentDelay = 0.0f;
}

void WaterController::Spawn() {
    TemplateInstancePool* drops = pool.Get();
    engine::GameObject* drop = drops ? drops->Get() : nullptr;
    // The drop is taken before the other references are checked, so the failing path has to hand
    // it back.
    if (!drop || !targetFollower || !spawnPoint) {
        // Once: the stream is broken for the whole scene, and this runs many times a second.
        if (!_reported) {
            LOG("Spawn").Warning("{0} has no {1}", gameObject()->Path(),
                                 !drops ? "pool" : !drop ? "pool template" : !targetFollower ? "targetFollower" : "spawnPoint");
            _reported = true;
        }
        if (drop && drops) drops->Return(drop);
        return;
    }
    if (WaterParticle* particle = drop->GetComponent<WaterParticle>()) {
        particle->pool = drops;
        // Matches the tween time, so the drop's time is up as its flight ends.
        particle->lifetime = duration;
    }
    engine::Transform* t = drop->transform();
    t->SetParent(spawnPoint.Get(), false);
    // A reused drop still has the place and scale of its last flight; zero puts it on its new
    // parent.
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    // Copied at launch, so a drop in the air keeps its aim when the finger moves on.
    const engine::Vector2 target = targetFollower->position;
    LOG("Spawn").Info("point: {0}", target.x);
    // Separate easings bend the path: InBack first pulls y slightly away from the target while x
    // gathers speed.
    engine::TweenPositionX(t, target.x, duration).WithEase(engine::Ease::InCubic);
    engine::TweenPositionY(t, target.y, duration).WithEase(engine::Ease::InBack);
    // Switched on last, once in place; WaterParticle switched it off at the end of its last
    // flight.
    drop->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(WaterController, [](auto& type) {
    type.Field("emissionRate", &WaterController::emissionRate)
        .Field("duration", &WaterController::duration)
        .Field("targetFollower", &WaterController::targetFollower)
        .Field("spawnPoint", &WaterController::spawnPoint)
        .Field("pool", &WaterController::pool)
        .Method("Spawn", &WaterController::Spawn);
});

}  // namespace kelvaro
