/*
 * Two helpers for an officer on foot: one starts a run and returns its length in seconds without
 * waiting for it, the other changes the look of the car left behind.
 */
#include "mission/patrol/OfficerRun.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/TweenShortcuts.h"
#include "station/vehicles/TruckSpineController.h"

namespace kelvaro {

float RunOfficerTo(engine::SkeletonAnimation& officer, float endX, float endY, float speed, const char* animation) {
    engine::GameObject* body = officer.gameObject();
    engine::Transform* t = body->transform();
    const engine::Vector3 from = t->position();
    // Only x counts: from x 2 to 18 at speed 8 takes 2 seconds, however much y changes.
    const float duration = std::fabs(endX - from.x) / speed;
    body->SetActive(true);
    if (officer.Initialize() && officer.animationState()) {
        officer.animationState()->SetAnimation(0, animation, true);
        // The delay equals the run time, so the blink takes over as the tween ends.
        officer.animationState()->AddAnimation(0, "blink", true, duration);
    }
    engine::TweenPosition(t, engine::Vector3{endX, endY, from.z}, duration).WithEase(engine::Ease::Linear);
    return duration;
}

void ShowCarWithoutDriver(TruckSpineController* car) {
    if (!car) return;
    engine::SkeletonAnimation* figure = car->skeletonAnimation.Get();
    // A positive duration is the test that the figure has this animation; a missing figure also
    // ends in "stand-open".
    const bool hasEmpty = figure && figure->Initialize() && figure->data()->AnimationDuration("stand-empty") > 0.0f;
    car->SetAnimation(hasEmpty ? "stand-empty" : "stand-open", true);
}

}  // namespace kelvaro
