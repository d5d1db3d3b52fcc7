#pragma once
// The collections popup: one room's collection at a time as two rows of item cells, collected
// items lit, the room's officer beside them and the badges of the collection's level (bronze,
// silver, gold). Arrows page through the rooms; an item just found is highlighted, and the item
// that completes a collection sets off a celebration.

#include <cstddef>
#include <string>
#include <vector>

#include "audio/AudioId.h"
#include "config/OrderedMap.h"
#include "config/RoomData.h"
#include "platform/base/Math.h"
#include "platform/framework/View.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/time/Routine.h"

namespace engine {
class SkeletonGraphic;
}  // namespace engine

namespace kelvaro {

class CharacterSpineSkeletonController;
class CollectionItem;
class ConfigService;
class Configuration;
class HiddenObjects;
class SpecialCharacterContainer;
class UserState;

class CollectionsPopupView : public engine::View {
public:
    static constexpr float BOUNCE_INTERVAL = 0.2f;
    static constexpr float BADGE_DELAY = 0.5f;
    static constexpr float BADGE_GROW_DURATION = 1.0f;
    static constexpr float BADGE_START_SCALE = 0.1f;
    static constexpr float PAGE_DISTANCE = 2000.0f;
    static constexpr float PAGE_SLIDE_DURATION = 0.3f;
    static constexpr float PAGE_PAUSE = 0.1f;
    static constexpr std::size_t ITEMS_IN_FIRST_ROW = 3;

    engine::Ref<engine::GameObject> row1;
    engine::Ref<engine::GameObject> row2;
    engine::Ref<engine::SkeletonGraphic> staffGuy;
    engine::Ref<CharacterSpineSkeletonController> skeletons;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::GameObject> levelUpCharacterShine;
    std::vector<engine::Ref<SpecialCharacterContainer>> specialCharacters;
    std::vector<engine::Ref<engine::GameObject>> badges;
    std::vector<engine::Ref<engine::GameObject>> frames;

    // Handed over by the mediator before Init.
    UserState* userState = nullptr;
    Configuration* configuration = nullptr;
    HiddenObjects* hiddenObjects = nullptr;
    ConfigService* configurationService = nullptr;

    engine::Signal<> onClose;
    engine::Signal<> onCollectionCompleted;

    // Hides the popup and builds the list of pages: every collection that is also a room.
    void Init();
    // With `highlightItem`, the page of the item just found (hiddenObjects' current item);
    // otherwise the second page (the first when there is only one).
    void Show(bool highlightItem);
    void OnArrowLeft();
    void OnArrowRight();
    void OnClose();

    void ClearItems();
    bool IsItemCollected(const std::string& itemId, const std::string& roomId) const;
    CollectionItem* SetupItem(const std::string& id, bool isActive);
    void SetBadge(int level);
    void SetupCharacterSkin(const std::string& roomId);
    void ShowIdleAnimation();
    void SecondIdleAnimation();
    void CollectionCompleteAnimation();

    const std::vector<std::string>& rooms() const { return _rooms; }
    int currentRoomIndex() const { return _currentRoomId; }
    // The room shown, or "" when there is none.
    std::string currentRoom() const;
    // The cells of the page, row by row.
    std::vector<CollectionItem*> Items() const;
    bool isCelebrating() const { return _celebration.IsRunning(); }
    bool isOpen() const { return content && content->activeSelf(); }

    void Awake() override;

private:
    void InitContent(const std::string& highlightItem);
    void AnimateAndUpdate(bool animateToRightSide);
    engine::Routine Page(float direction);
    engine::Routine HighlightAllItems();
    void PlaceCell(CollectionItem* cell, std::size_t index);
    void StopAnimations();
    const std::vector<std::string>* CollectionOf(const std::string& roomId) const;
    static void PlayEffect(AudioId id);

    int _currentRoomId = 0;
    std::vector<std::string> _rooms;
    OrderedMap<RoomData> _roomData;
    std::vector<engine::Vector3> _badgeScales;
    engine::RoutineHandle _celebration;
    bool _idleQueued = false;
};

}  // namespace kelvaro
