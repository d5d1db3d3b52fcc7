#pragma once
// WaterController: a water stream (a fire hose) that follows the finger: drops leave
// `spawnPoint` at `emissionRate` a second and fly to where the finger is on `targetFollower`.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace kelvaro {

class TemplateInstancePool;
class TouchFollower;

class WaterController : public engine::Component {
public:
    float emissionRate = 10.0f;  // drops per second
    float duration = 1.0f;       // seconds of a drop's flight
    engine::Ref<TouchFollower> targetFollower;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<TemplateInstancePool> pool;

    void Start() override;
    void Update() override;

    void Spawn();

private:
    float _currentDelay = 0.0f;
    bool _reported = false;
};

}  // namespace kelvaro
