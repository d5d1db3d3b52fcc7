#pragma once
// MissionPuddleController: a puddle on the road that splashes when a vehicle's wheel rolls
// through it: a splash from its pool for 1.5 s and its sound.

#include <vector>

#include "audio/AudioId.h"
#include "core/pool/TemplateInstancePool.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class MissionPuddleController : public engine::Component {
public:
    static constexpr float SPLASH_DURATION = 1.5f;
    // The marker on the wheels of the mission vehicles.
    static constexpr const char* WHEEL_MARKER = "TruckWheel";

    engine::Ref<TemplateInstancePool> pool;
    AudioId sound = AudioId::None;

    void OnTriggerEnter2D(engine::GameObject* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts a splash and plays the sound, as a wheel's contact does.
    void OnCollision();

    std::size_t activeSplashes() const { return _splashes.size(); }

private:
    static bool IsWheel(const engine::GameObject* other);
    engine::Routine Splash(engine::Ref<engine::GameObject> splash);
    void ReturnSplash(engine::GameObject* splash);
    void ReturnStopped();

    struct Running {
        engine::Ref<engine::GameObject> splash;
        engine::RoutineHandle routine;
    };
    std::vector<Running> _splashes;
    bool _poolReported = false;
};

}  // namespace kelvaro
