/*
 * Turns a wheel's contact into a pooled splash and a sound. Both physics callbacks filter with
 * IsWheel and meet in OnCollision, which can also be called by its registered name. Each splash
 * has its own timed routine, and `_splashes` lists the ones still out, so that a disabled puddle
 * can stop their timers and give them back, at once or when it is enabled again.
 */
#include "mission/scenery/MissionPuddleController.h"

#include <algorithm>
#include <string_view>

#include "audio/AudioService.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collision2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"MissionPuddleController"};

}  // namespace

bool MissionPuddleController::IsWheel(const engine::GameObject* other) {
    // The marker is recognised by its registered name: the vehicles live beside the scenery in
    // the layers, and a marker has nothing to call.
    if (!other) return false;
    const auto& components = other->components();
    return std::any_of(components.begin(), components.end(), [](const auto& component) {
        // The string_view makes this a comparison of text, not of pointers.
        return !component->IsBeingDestroyed() && component->typeName() == std::string_view(WHEEL_MARKER);
    });
}

void MissionPuddleController::OnTriggerEnter2D(engine::GameObject* other) {
    if (IsWheel(other)) OnCollision();
}

void MissionPuddleController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (IsWheel(collision.other)) OnCollision();
}

void MissionPuddleController::OnCollision() {
    // Contacts with a disabled puddle give neither splash nor sound.
    if (!isActiveAndEnabled()) return;
    LOG("OnCollision").Info("Triggering puddle");
    if (TemplateInstancePool* splashes = pool.Get()) {
        // A pool that hands out nothing costs only the water; the sound below still plays.
        if (engine::GameObject* splash = splashes->Get()) {
            engine::Transform* t = splash->transform();
            // Parented first, because the local position and scale count from the new parent; the
            // splash is shown once it is in place.
            t->SetParent(transform(), false);
            t->SetLocalPosition({0.0f, 0.0f, 0.0f});
            t->SetLocalScale(engine::Vector3::One());
            splash->SetActive(true);
            // The handle is kept beside its splash because several can overlap: contacts at 0, 0.5
            // and 1 s leave three entries, each with its own 1.5 s.
            Running running{splash, {}};
            running.routine = engine::StartRoutine(this, Splash(splash));
            _splashes.push_back(running);
        }
    } else if (!_poolReported) {
        LOG("OnCollision").Warning("{0} has no pool; it splashes without water", gameObject()->Path());
        // Keeps the warning to the first contact instead of one for every wheel.
        _poolReported = true;
    }
    if (sound != AudioId::None) {
        if (AudioService* audio = AudioService::instance()) audio->PlayEffect(sound);
    }
}

engine::Routine MissionPuddleController::Splash(engine::Ref<engine::GameObject> splash) {
    co_await engine::WaitForSeconds(SPLASH_DURATION);
    const auto it = std::find_if(_splashes.begin(), _splashes.end(),
                                 [&splash](const Running& running) { return running.splash == splash; });
    // The entry goes before the splash is returned, so ReturnStopped cannot return the same one
    // again.
    if (it != _splashes.end()) _splashes.erase(it);
    ReturnSplash(splash.Get());
}

void MissionPuddleController::ReturnSplash(engine::GameObject* splash) {
    if (!splash || splash->IsBeingDestroyed()) return;
    if (TemplateInstancePool* splashes = pool.Get()) splashes->Return(splash);
    else splash->SetActive(false);
}

void MissionPuddleController::OnDisable() {
    // The timers stop here in either case; otherwise one could run out later and return a splash
    // that has already gone back.
    for (const Running& r : _splashes) engine::StopRoutine(r.routine);
    // While the object's subtree is being switched off its children stay where they are; the
    // splashes go back to the pool when the puddle is on again.
    if (gameObject()->activeInHierarchy()) ReturnStopped();
}

void MissionPuddleController::OnEnable() { ReturnStopped(); }

void MissionPuddleController::ReturnStopped() {
    std::vector<Running> stopped;
    // The list is emptied before the first return, so a nested call would find nothing to return
    // twice.
    stopped.swap(_splashes);
    for (const Running& r : stopped) ReturnSplash(r.splash.Get());
}

ENGINE_REGISTER_COMPONENT(MissionPuddleController, [](auto& type) {
    type.Field("pool", &MissionPuddleController::pool)
        .Field("sound", &MissionPuddleController::sound)
        .Method("OnCollision", &MissionPuddleController::OnCollision);
});

}  // namespace kelvaro
