/*
 * Builds the collection page of one room at a time and animates it. Init lists the rooms that have
 * both a collection and room data. Show and the arrows choose an index into that list, and
 * InitContent builds the officer, cells and badges for it. An opening for a found item highlights
 * its cell or, when the collection has just been completed, starts a celebration that replaces the
 * cells. Opening, closing and paging call StopAnimations, so that nothing from the earlier page
 * runs on. The services must be set before Init, and Init must run before Show.
 */
#include "ui/collections/CollectionsPopupView.h"

#include <algorithm>
#include <utility>

#include "audio/AudioService.h"
#include "config/ConfigService.h"
#include "config/Configuration.h"
#include "core/ids/CharacterAttributes.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "search/model/HiddenObjects.h"
#include "state/UserState.h"
#include "station/characters/CharacterSkinData.h"
#include "station/characters/CharacterSkinUtils.h"
#include "station/characters/CharacterSpineSkeletonController.h"
#include "station/characters/SpecialCharacterContainer.h"
#include "ui/collections/CollectionItem.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"CollectionsPopupView"};
constexpr int TRACK = 0;
constexpr const char* ANIMATION_BLINK = "blink";
constexpr const char* ANIMATION_IDLE = "idle";
constexpr const char* ANIMATION_CHEER = "cheer";

// Lets callers switch optional parts without testing them first; an unset reference is skipped.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void CollectionsPopupView::Awake() {
    View::Awake();
    // Keeps each badge's authored scale under the badge's own index, with 1 standing in for an
    // unset badge so that the indexes stay in step. The celebration and StopAnimations return to
    // these values, because a badge caught in mid-growth no longer has its normal size.
    for (const auto& badge : badges) {
        _badgeScales.push_back(badge ? badge->transform()->localScale() : engine::Vector3{1.0f, 1.0f, 1.0f});
    }
}

void CollectionsPopupView::PlayEffect(AudioId id) {
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(id);
}

void CollectionsPopupView::Init() {
    const std::pair<const char*, bool> required[] = {
        {"content", static_cast<bool>(content)}, {"main", static_cast<bool>(main)},
        {"row1", static_cast<bool>(row1)},       {"row2", static_cast<bool>(row2)},
        {"staffGuy", static_cast<bool>(staffGuy)}, {"skeletons", static_cast<bool>(skeletons)},
    };
    // Missing references are only reported; the code that uses them tests them again and goes on
    // without them.
    for (const auto& [field, set] : required) {
        if (!set) LOG("Init").Warning("\"{0}\" CollectionsPopupView.{1} is not set", gameObject()->Path(), field);
    }
    if (badges.size() != frames.size()) {
        LOG("Init").Warning("\"{0}\" CollectionsPopupView has {1} badges but {2} frames", gameObject()->Path(),
                            badges.size(), frames.size());
    }
    SetActive(content, false);
    // Cleared so that a repeated Init does not list the rooms twice.
    _rooms.clear();
    _roomData.clear();
    if (configurationService) {
        // A failure leaves the room data empty, so no room passes the test below and the popup
        // opens on its empty page.
        try {
            _roomData = configurationService->GetRooms();
        } catch (const std::exception& e) {
            LOG("Init").Error("Failed to read the rooms: {0}", e.what());
        }
    }
    if (configuration) {
        for (const auto& [roomId, items] : configuration->hiddenObject.collections) {
            // Page numbers are indexes into this list, which follows the configuration's order and
            // leaves out collections without room data.
            if (_roomData.Contains(roomId)) _rooms.push_back(roomId);
        }
    }
    LOG("Init").Info("Collections to show: {0}", _rooms.size());
    // The popup is set up behind the start-up's intro: the page it opens on from the home screen
    // is made once here, so that its cells' template is read and its items' pictures are drawn
    // before the first opening has to.
    if (_rooms.size() >= 2) {
        // Index 1 is the page Show picks when no item is highlighted, and it exists only with two
        // rooms or more.
        _currentRoomId = 1;
        if (const std::vector<std::string>* items = CollectionOf(currentRoom())) {
            for (const std::string& id : *items) SetupItem(id, false);
        }
        ClearItems();
    }
}

std::string CollectionsPopupView::currentRoom() const {
    // Negatives are tested before the cast, which would turn -1 into a huge unsigned number.
    if (_currentRoomId < 0 || static_cast<std::size_t>(_currentRoomId) >= _rooms.size()) return {};
    return _rooms[static_cast<std::size_t>(_currentRoomId)];
}

void CollectionsPopupView::Show(bool highlightItem) {
    SetActive(content, true);
    // Ends a page turn or celebration still under way, whose next step would otherwise clear or
    // move the page built below.
    StopAnimations();
    if (main) {
        engine::Vector3 p = main->transform()->localPosition();
        // StopAnimations ends a slide without recentring the page, so an interrupted turn is
        // straightened here.
        p.x = 0.0f;
        main->transform()->SetLocalPosition(p);
    }
    if (staffGuy && staffGuy->Initialize()) staffGuy->skeleton()->SetFlipX(true);
    ClearItems();
    if (_rooms.empty()) {
        // An empty page: the close button still closes it.
        LOG("Show").Warning("No collection to show");
        _currentRoomId = 0;
        SetBadge(0);
        SetActive(levelUpCharacterShine, false);
        return;
    }
    std::string highlight;
    if (highlightItem) {
        // With no current item, or one whose room is not listed, the search ends at end() and the
        // popup falls back to a plain opening without a highlight.
        const HiddenObjects::Item* item = hiddenObjects ? hiddenObjects->currentItem.get() : nullptr;
        const auto at = item ? std::find(_rooms.begin(), _rooms.end(), item->roomId) : _rooms.end();
        if (at != _rooms.end()) {
            _currentRoomId = static_cast<int>(at - _rooms.begin());
            highlight = item->id;
        } else {
            LOG("Show").Warning("The item found has no collection to show (item={0}, roomId={1})",
                                item ? item->id : std::string(), item ? item->roomId : std::string());
            highlightItem = false;
        }
    }
    // A plain opening lands on index 1, the second room; with a single room only 0 is left.
    if (!highlightItem) _currentRoomId = _rooms.size() >= 2 ? 1 : 0;
    InitContent(highlight);
}

void CollectionsPopupView::OnArrowLeft() {
    PlayEffect(AudioId::UIButtonClickedStandard);
    if (_rooms.empty()) return;
    // Wraps below zero: with five rooms, 0 goes to 4. The index changes now, but the cells are
    // replaced only when the old page has slid out.
    _currentRoomId = _currentRoomId <= 0 ? static_cast<int>(_rooms.size()) - 1 : _currentRoomId - 1;
    AnimateAndUpdate(false);
}

void CollectionsPopupView::OnArrowRight() {
    PlayEffect(AudioId::UIButtonClickedStandard);
    if (_rooms.empty()) return;
    // Wraps at the end: with five rooms, 4 gives (4 + 1) % 5 = 0.
    _currentRoomId = (_currentRoomId + 1) % static_cast<int>(_rooms.size());
    AnimateAndUpdate(true);
}

void CollectionsPopupView::OnClose() {
    PlayEffect(AudioId::UIButtonClickedStandard);
    SetActive(content, false);
    StopAnimations();
    onClose.Raise();
}

void CollectionsPopupView::StopAnimations() {
    // Routines stop before the tweens they wait on, so Page cannot take its next step because its
    // slide was killed.
    engine::StopAllRoutines(this);
    if (main) engine::KillTweensOf(main->transform());
    for (std::size_t i = 0; i < badges.size(); ++i) {
        if (!badges[i]) continue;
        engine::KillTweensOf(badges[i]->transform());
        // A growth tween killed halfway would leave the badge at an in-between size.
        if (i < _badgeScales.size()) badges[i]->transform()->SetLocalScale(_badgeScales[i]);
    }
    for (const auto& frame : frames) {
        if (!frame) continue;
        if (auto* image = frame->GetComponent<engine::Graphic>()) {
            engine::KillTweensOf(image);
            // The celebration fades a frame in from 0; stopped early, the frame would stay partly
            // transparent.
            image->color.a = 1.0f;
        }
    }
}

void CollectionsPopupView::ClearItems() {
    for (const auto& row : {row1, row2}) {
        if (!row) continue;
        for (CollectionItem* cell : row->GetComponentsInChildren<CollectionItem>(true)) {
            // Off at once, so that the row lays out without it before the destroy at the end of the frame.
            cell->gameObject()->SetActive(false);
            // Destruction waits for the end of the frame, so the cell leaves the row now.
            // Otherwise Items() and the next ClearItems in the same frame would still find it.
            cell->transform()->SetParent(nullptr, false);
            engine::GameObject::Destroy(cell->gameObject());
        }
    }
}

// Lists row1's cells before row2's, the same order in which PlaceCell fills the rows.
std::vector<CollectionItem*> CollectionsPopupView::Items() const {
    std::vector<CollectionItem*> cells;
    for (const auto& row : {row1, row2}) {
        if (!row) continue;
        for (CollectionItem* cell : row->GetComponentsInChildren<CollectionItem>(true)) cells.push_back(cell);
    }
    return cells;
}

bool CollectionsPopupView::IsItemCollected(const std::string& itemId, const std::string& roomId) const {
    if (!userState) return false;
    for (const UserState::Collection& c : userState->collections) {
        if (c.id != roomId) continue;
        // The first record with the room's id decides; a room without a record counts as having
        // nothing collected.
        return std::find(c.collectedItems.begin(), c.collectedItems.end(), itemId) != c.collectedItems.end();
    }
    return false;
}

CollectionItem* CollectionsPopupView::SetupItem(const std::string& id, bool isActive) {
    // Made inside the popup's canvas, so that the picture is drawn for that canvas's pixels.
    engine::GameObject* instance = engine::Instantiate(CollectionItem::RESOURCE_PATH, row1 ? row1->transform() : nullptr);
    CollectionItem* cell = instance ? instance->GetComponent<CollectionItem>() : nullptr;
    if (!cell) {
        LOG("SetupItem").Error("{0} has no CollectionItem (item={1})", CollectionItem::RESOURCE_PATH, id);
        // An instance without the component is of no use as a cell and would otherwise stay behind
        // in the row.
        if (instance) engine::GameObject::Destroy(instance);
        return nullptr;
    }
    cell->SetItem(id);
    cell->SetIsActive(isActive);
    const auto* item = configuration ? configuration->hiddenObject.items.Find(id) : nullptr;
    // Both the table entry and the object it holds are tested before the size is read. The
    // shrinking goes on the background, because the cell's own scale is set back to 1 in its
    // Start.
    if (item && *item && (*item)->size == HiddenObjectSizeId::Large && cell->background) {
        cell->background->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    }
    return cell;
}

void CollectionsPopupView::PlaceCell(CollectionItem* cell, std::size_t index) {
    // SetupItem has already put the cell under row1, so a cell whose target row is unset simply
    // stays there.
    const engine::Ref<engine::GameObject>& row = index < ITEMS_IN_FIRST_ROW ? row1 : row2;
    if (!cell || !row) return;
    cell->transform()->SetParent(row->transform(), false);
}

void CollectionsPopupView::SetBadge(int level) {
    // Badges and frames work in pairs, so the shorter list sets the limit.
    const std::size_t n = std::min(badges.size(), frames.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Level 2 lights indexes 0 and 1; level 0 lights none.
        const bool on = static_cast<int>(i) < level;
        SetActive(badges[i], on);
        SetActive(frames[i], on);
    }
}

// Null without a configuration or when the room has no collection; callers then build a page with
// no cells.
const std::vector<std::string>* CollectionsPopupView::CollectionOf(const std::string& roomId) const {
    return configuration ? configuration->hiddenObject.collections.Find(roomId) : nullptr;
}

void CollectionsPopupView::InitContent(const std::string& highlightItem) {
    const std::string roomId = currentRoom();
    SetupCharacterSkin(roomId);
    ShowIdleAnimation();
    SetActive(levelUpCharacterShine, false);
    int collected = 0;
    if (const std::vector<std::string>* items = CollectionOf(roomId)) {
        for (std::size_t i = 0; i < items->size(); ++i) {
            const std::string& id = (*items)[i];
            const bool isCollected = IsItemCollected(id, roomId);
            CollectionItem* cell = SetupItem(id, isCollected);
            PlaceCell(cell, i);
            // The cheer replaces the blink started above, so the blink is queued again behind it.
            // This happens only when the found item's cell could be made.
            if (cell && id == highlightItem) {
                if (staffGuy && staffGuy->animationState()) {
                    staffGuy->animationState()->SetAnimation(TRACK, ANIMATION_CHEER, false);
                    // Back to breathing and blinking once the cheer is over.
                    _idleQueued = false;
                    ShowIdleAnimation();
                }
                cell->Highlight();
            }
            if (isCollected) ++collected;
        }
    }
    const int level = userState ? userState->GetCollectionUpgradeLevel(roomId) : 0;
    // A level of at least 1 with nothing collected, on an opening for a found item, is taken as a
    // collection completed just now. Level 2 with 0 collected celebrates; level 2 with 1
    // collected, or level 0, only sets the badges.
    if (collected == 0 && level >= 1 && !highlightItem.empty()) {
        CollectionCompleteAnimation();
        onCollectionCompleted.Raise();
    } else {
        SetBadge(level);
    }
}

void CollectionsPopupView::CollectionCompleteAnimation() {
    PlayEffect(AudioId::UICollectionComplete);
    _celebration = engine::StartRoutine(this, HighlightAllItems());
}

// Rebuilds the page with every cell lit, bounces the cells one after another, and after a further
// wait shows the badges, growing the newest one while its frame fades in. StopAnimations can end
// it at any of the waits, which is why that method restores scale and opacity.
engine::Routine CollectionsPopupView::HighlightAllItems() {
    ClearItems();
    SetBadge(0);
    const std::string roomId = currentRoom();
    // Read before the waits, so the badge revealed at the end belongs to the room and level this
    // celebration began with.
    const int level = userState ? userState->GetCollectionUpgradeLevel(roomId) : 0;
    // Held as references because a cell may be destroyed during the waits; a cell that is gone is
    // skipped, though its interval is still waited out.
    std::vector<engine::Ref<CollectionItem>> cells;
    if (const std::vector<std::string>* items = CollectionOf(roomId)) {
        for (std::size_t i = 0; i < items->size(); ++i) {
            // Lit regardless of the user's record, in which none of these items counts as
            // collected at this point.
            CollectionItem* cell = SetupItem((*items)[i], true);
            PlaceCell(cell, i);
            if (cell) cells.emplace_back(cell);
        }
    }
    for (const auto& cell : cells) {
        if (cell) cell->Bounce();
        co_await engine::WaitForSeconds(BOUNCE_INTERVAL);
    }
    co_await engine::WaitForSeconds(BADGE_DELAY);
    SetBadge(level);
    // Index of the highest lit badge. With five badges, level 2 gives min(5, 2) - 1 = 1 and level
    // 9 gives 4; level 0 gives -1, which skips both effects.
    const int i = static_cast<int>(std::min(badges.size(), static_cast<std::size_t>(std::max(level, 0)))) - 1;
    if (i >= 0 && badges[static_cast<std::size_t>(i)]) {
        engine::Transform* badge = badges[static_cast<std::size_t>(i)]->transform();
        // The authored scale is the target; the live one is used only for a badge with no
        // remembered scale.
        const engine::Vector3 normal =
            static_cast<std::size_t>(i) < _badgeScales.size() ? _badgeScales[static_cast<std::size_t>(i)] : badge->localScale();
        badge->SetLocalScale(normal * BADGE_START_SCALE);
        // OutBack overshoots the normal size a little before settling on it.
        engine::TweenLocalScale(badge, normal, BADGE_GROW_DURATION).WithEase(engine::Ease::OutBack);
    }
    if (i >= 0 && static_cast<std::size_t>(i) < frames.size() && frames[static_cast<std::size_t>(i)]) {
        if (auto* image = frames[static_cast<std::size_t>(i)]->GetComponent<engine::Graphic>()) {
            // Made transparent in the same step that switched the frame on, so it is not seen at
            // full strength before the fade.
            image->color.a = 0.0f;
            engine::TweenOpacity(image, 1.0f, BADGE_GROW_DURATION);
        }
    }
    // At once, with the badge: the officer's blink would hold the cheer back to the end of its loop.
    if (staffGuy && staffGuy->animationState()) staffGuy->animationState()->SetAnimation(TRACK, ANIMATION_CHEER, true);
    SetActive(levelUpCharacterShine, true);
}

void CollectionsPopupView::AnimateAndUpdate(bool animateToRightSide) {
    // Also ends a turn already under way, so a quick second press starts a new slide from wherever
    // the page stands, towards the index chosen last.
    StopAnimations();
    if (staffGuy && staffGuy->animationState()) {
        staffGuy->animationState()->SetAnimation(TRACK, ANIMATION_BLINK, false);
        _idleQueued = false;
        ShowIdleAnimation();
    }
    engine::StartRoutine(this, Page(animateToRightSide ? 1.0f : -1.0f));
}

// Direction 1 slides the page out to +PAGE_DISTANCE, moves it at once to -PAGE_DISTANCE and brings
// it in to 0; direction -1 mirrors this. Without main the content is swapped with no slide.
engine::Routine CollectionsPopupView::Page(float direction) {
    if (!main) {
        ClearItems();
        InitContent("");
        co_return;
    }
    engine::Transform* page = main->transform();
    co_await engine::WaitForCompletion(
        engine::TweenLocalPositionX(page, direction * PAGE_DISTANCE, PAGE_SLIDE_DURATION).WithEase(engine::Ease::InCubic));
    engine::Vector3 p = page->localPosition();
    p.x = -direction * PAGE_DISTANCE;
    page->SetLocalPosition(p);
    // The content changes while the page stands off to the side, between the slide out and the
    // slide in.
    ClearItems();
    InitContent("");
    co_await engine::WaitForSeconds(PAGE_PAUSE);
    co_await engine::WaitForCompletion(
        engine::TweenLocalPositionX(page, 0.0f, PAGE_SLIDE_DURATION).WithEase(engine::Ease::OutCubic));
}

// Starts the officer's idle cycle: a looping blink whose completions call SecondIdleAnimation,
// which now and then queues one idle, whose own completion comes back here.
void CollectionsPopupView::ShowIdleAnimation() {
    engine::AnimationState* state = staffGuy ? staffGuy->animationState() : nullptr;
    if (!state) return;
    _idleQueued = false;
    std::shared_ptr<engine::TrackEntry> blink = state->AddAnimation(TRACK, ANIMATION_BLINK, true);
    if (blink) blink->OnComplete([this](engine::TrackEntry&) { SecondIdleAnimation(); }, this);
}

void CollectionsPopupView::SecondIdleAnimation() {
    engine::AnimationState* state = staffGuy ? staffGuy->animationState() : nullptr;
    // The blink may complete again while an idle is waiting, and the flag keeps a second idle from
    // being queued behind it.
    if (!state || _idleQueued) return;
    // Draws from 0 to 7 leave the blink looping; only a higher one queues the idle.
    if (engine::Random::Range(0, 10) <= 7) return;
    std::shared_ptr<engine::TrackEntry> idle = state->AddAnimation(TRACK, ANIMATION_IDLE, false);
    if (!idle) return;
    _idleQueued = true;
    idle->OnComplete([this](engine::TrackEntry&) { ShowIdleAnimation(); }, this);
}

// Chooses who appears with the collection: a special character if exactly one carries the room's
// id, otherwise the officer dressed for the room. No match and duplicate matches both lead to the
// officer.
void CollectionsPopupView::SetupCharacterSkin(const std::string& roomId) {
    int matches = 0;
    for (const auto& special : specialCharacters) {
        if (special && special->id == roomId) ++matches;
    }
    if (matches == 1) {
        if (staffGuy) staffGuy->gameObject()->SetActive(false);
        for (const auto& special : specialCharacters) {
            // Sets the others inactive in the same pass, since the previous page may have left one
            // of them showing.
            if (special) special->gameObject()->SetActive(special->id == roomId);
        }
        return;
    }
    for (const auto& special : specialCharacters) {
        if (special) special->gameObject()->SetActive(false);
    }
    if (!staffGuy) return;
    staffGuy->gameObject()->SetActive(true);
    staffGuy->Initialize(true);
    if (const RoomData* room = _roomData.Find(roomId)) {
        // The character's atlas type selects the figure. When one is returned, staffGuy points at
        // it from now on, so later animation calls reach the new figure; otherwise the current
        // figure is kept and dressed instead.
        engine::SkeletonGraphic* figure =
            skeletons ? skeletons->SetSkeletonUI(CharacterAttributes::GetAtlasTypeId(room->characterId)) : nullptr;
        if (figure) {
            staffGuy = engine::Ref<engine::SkeletonGraphic>(figure);
            figure->Initialize(true);
        } else {
            LOG("SetupCharacterSkin").Warning("No interface figure for character={0} of roomId={1}",
                                              room->characterId, roomId);
        }
        if (staffGuy->skeleton()) {
            CharacterSkinData data;
            data.id = room->characterId;
            data.job = room->characterJob;
            CharacterSkinUtils::SetCharacterSkin(*staffGuy->skeleton(), data);
            // Flipped again because Show turned the figure before this rebuild, and staffGuy may
            // by now be another one.
            staffGuy->skeleton()->SetFlipX(true);
        }
    }
    if (engine::Skeleton* skeleton = staffGuy->skeleton()) {
        // Returns to the setup pose after the skin change, then applies the current animation
        // state over it, so the figure is not left standing in the bare setup pose.
        skeleton->SetToSetupPose();
        if (staffGuy->animationState()) staffGuy->animationState()->Apply(*skeleton);
    }
}

ENGINE_REGISTER_COMPONENT(CollectionsPopupView, [](auto& type) {
    type.Field("row1", &CollectionsPopupView::row1)
        .Field("row2", &CollectionsPopupView::row2)
        .Field("staffGuy", &CollectionsPopupView::staffGuy)
        .Field("skeletons", &CollectionsPopupView::skeletons)
        .Field("content", &CollectionsPopupView::content)
        .Field("main", &CollectionsPopupView::main)
        .Field("levelUpCharacterShine", &CollectionsPopupView::levelUpCharacterShine)
        .Field("specialCharacters", &CollectionsPopupView::specialCharacters)
        .Field("badges", &CollectionsPopupView::badges)
        .Field("frames", &CollectionsPopupView::frames)
        .Method("OnArrowLeft", &CollectionsPopupView::OnArrowLeft)
        .Method("OnArrowRight", &CollectionsPopupView::OnArrowRight)
        .Method("OnClose", &CollectionsPopupView::OnClose)
        .Single();
});

}  // namespace kelvaro
