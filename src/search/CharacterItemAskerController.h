#pragma once
// A room's officer who asks for an item: it waves with the picture until the child touches it,
// then holds the picture up in a speech bubble for a few seconds; the search starts at the touch.

#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "search/ItemAskerController.h"
#include "station/characters/CharacterSpineController.h"
#include "station/characters/IdleCharacterController.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class CharacterItemAskerController : public ItemAskerController {
public:
    static constexpr float ASK_DURATION = 4.0f;  // seconds the bubble shows

    engine::Ref<engine::GameObject> itemContainer;       // holds the picture, inside the bubble
    engine::Ref<engine::GameObject> askForItemContainer;  // the speech bubble
    engine::Ref<CharacterSpineController> spineCharacterController;
    engine::Ref<IdleCharacterController> idleCharacterController;

    void Awake() override;

    void AskForItem(HiddenObjectItem* item) override;
    void Clear() override;
    void OnClick() override;

private:
    engine::Routine Ask();
    void ResumeIdle();
};

}  // namespace kelvaro
