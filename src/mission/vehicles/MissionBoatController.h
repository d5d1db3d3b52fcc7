/*
 * Holds the boat's tuning values, its links to scene objects and the two tweens that SetSpeed
 * keeps replacing. The speed itself is not stored: it is read back from the wheel joints when a
 * stop is timed. Touch handlers and outside callers share SetSpeed as the one way to change speed.
 */
#pragma once
// MissionBoatController: the police boat on a patrol (its touch area calls it directly): slow,
// fast with the siren and the blue light while held, and at a stop it bobs on the waves.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/tween/Tween.h"
#include "station/characters/CharacterSkinData.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace kelvaro {

class ObjectFollower;
class WaveMover;

class MissionBoatController : public engine::Component {
public:
    // The camera takes twice as long as a normal speed change, 3 s against 1.5 s, so it is still
    // gliding when the speed has settled.
    static constexpr float CHANGE_CAMERA_OFFSET_DURATION = 3.0f;
    static constexpr float CHANGE_SPEED_DURATION = 1.5f;

    // Zero is the deliberate stop, with bobbing and its own camera offset; None is the unset
    // value.
    enum class Speed : std::int32_t { None = 0, Slow = 1, Fast = 2, Zero = 3 };
    ENGINE_NESTED_ENUM_NAMES(Speed, {Speed::None, "None"}, {Speed::Slow, "Slow"}, {Speed::Fast, "Fast"},
                             {Speed::Zero, "Zero"})

    float slowSpeed = -400.0f;
    // Slow and fast share a sign, so both drive the same way.
    float fastSpeed = -800.0f;
    float cameraOffsetSlow = 8.0f;
    float cameraOffsetFast = 3.0f;
    float cameraOffsetZero = 10.0f;
    std::vector<engine::Ref<engine::WheelJoint2D>> wheelJoints;
    engine::Ref<ObjectFollower> objectFollower;
    engine::Ref<WaveMover> waveMover;
    std::vector<engine::Ref<engine::ParticleSystem>> waterParticles;
    engine::Ref<engine::SkeletonAnimation> driverSkeletonAnimation;
    engine::Ref<engine::SkeletonAnimation> alarmLightSkeletonAnimation;
    std::string baseSkinId;
    engine::Ref<engine::GameObject> touchTrigger;

    void Awake() override;

    void OnTouch() { SetSpeed(Speed::Fast); }
    void OnTouchReleased() { SetSpeed(Speed::Slow); }
    void SetSpeed(Speed speed);
    void OnArrivedAtMissionLocation();
    void SetSkin(const CharacterSkinData& skinData);

    float GetSpeedValue(Speed speed) const;
    float GetCameraOffsetX(Speed speed) const;

private:
    void PlayLight(const char* animation);

    // Kept as members so that the next SetSpeed can kill them.
    engine::Tween _cameraOffsetTween;
    engine::Tween _speedTween;
};

}  // namespace kelvaro
