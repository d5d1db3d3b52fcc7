#pragma once
// The ghost that asks for an item in its room: it floats and drifts between its markers, waves
// with the picture until touched, then shows it in a bubble and reports the search only once its
// ask animation has played out; touched while idle, it giggles.

#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"
#include "search/ItemAskerController.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class GhostItemAskerController : public ItemAskerController {
public:
    static constexpr const char* ANIMATION_ID_GETTING_ATTENTION = "wave";
    static constexpr const char* ANIMATION_ID_ASK = "ask";
    static constexpr const char* ANIMATION_ID_TICKLE = "tickle";
    static constexpr float ASK_DURATION = 3.8f;     // seconds before the search is reported
    static constexpr float TICKLE_DURATION = 3.5f;  // seconds
    static constexpr float HOVER_HEIGHT = 1.0f;     // local y at the top of the hover
    static constexpr float HOVER_DURATION = 3.0f;   // seconds one way

    engine::Ref<engine::GameObject> itemContainer;
    engine::Ref<engine::GameObject> askForItemContainer;
    engine::Ref<engine::GameObject> characterContainer;  // what floats and moves
    engine::Ref<engine::SkeletonAnimation> spine;
    std::vector<engine::Ref<engine::GameObject>> movementNodes;  // only their x counts

    void Awake() override;
    void Start() override;
    // The tweens drive other objects than this one: they must not outlive it.
    void OnDestroy() override;

    void AskForItem(HiddenObjectItem* item) override;
    void Clear() override;
    void OnClick() override;

    bool isIdling() const { return _shouldIdle; }

private:
    void StartIdling(bool forceMoves);
    void StopIdling();
    void Play(const std::string& animation, bool loop);
    engine::Routine Idle(bool forceMoves);
    engine::Routine Ask();
    engine::Routine Tickle();

    engine::Tween _hoverSequence;
    engine::Tween _movementTween;
    engine::RoutineHandle _idleRoutine;
    bool _shouldIdle = false;
};

}  // namespace kelvaro
