/*
 * Builds one flat list of hiding places from the tagged rooms and drives them by index. SetUpRooms
 * has to come first: it fills the list and the room map that the other calls look things up in,
 * and connects the signals that carry touches and accepted requests upwards. Pictures are created
 * on demand and handed over to a place or a room. References are checked for null before use,
 * because a place or room can be destroyed after the set-up.
 */
#include "search/HiddenObjectView.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HiddenObjectView"};

}  // namespace

void HiddenObjectView::ClearLocations() {
    // The places must be reset while they are still listed; once the list is cleared they can no
    // longer be reached from here.
    ResetLocations();
    _locationSubscriptions.Clear();
    locations.clear();
}

void HiddenObjectView::SetUpRooms(const OrderedMap<RoomData>& rooms) {
    LOG("SetUpRooms").Info("Setting up rooms");
    ClearLocations();
    _roomSubscriptions.Clear();
    idRoomMap.clear();
    std::string added;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(HiddenObjectRoomController::ROOM_TAG)) {
        HiddenObjectRoomController* room = object->GetComponent<HiddenObjectRoomController>();
        if (!room) continue;
        // Connected before the id check, so a tagged room outside `rooms` still passes on its
        // accepted request, although its places are not taken.
        _roomSubscriptions += room->onSearchStarted.Connect(this, [this] { OnSearchStarted(); });
        const std::string id = room->roomId();
        if (!rooms.Contains(id)) continue;
        for (const auto& place : room->locations) {
            HiddenObjectLocation* location = place.Get();
            if (!location) continue;
            // The size before the append is the index the place is about to get: with two places
            // listed, the next gets id 2. SetItem and SetLocationActive rely on this match, so
            // entries must not be removed or reordered later.
            location->id = static_cast<std::int32_t>(locations.size());
            location->roomId = id;
            _locationSubscriptions +=
                location->onLocationTouched.Connect(this, [this](std::int32_t touched) { OnLocationTouched(touched); });
            locations.emplace_back(location);
        }
        // If two rooms share an id, the later one answers requests for it, while the places of
        // both stay in the list.
        idRoomMap[id] = room;
        if (!added.empty()) added += ", ";
        added += id;
    }
    LOG("GetRooms").Info("Rooms added: {0}", added);
}

void HiddenObjectView::ResetLocations() {
    for (const auto& place : locations) {
        if (HiddenObjectLocation* location = place.Get()) location->Reset();
    }
}

// The result can be shorter than the list, so a place has to be identified by the id in its data
// and not by its position in the result.
std::vector<LocationData> HiddenObjectView::GetLocations() const {
    std::vector<LocationData> data;
    data.reserve(locations.size());
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const HiddenObjectLocation* location = locations[i].Get();
        // A place destroyed since the set-up keeps its index but takes no item.
        if (location) data.push_back(location->GetData());
    }
    return data;
}

HiddenObjectItem* HiddenObjectView::CreateItem(const std::string& itemId) {
    const std::string path = HiddenObjectItem::GetResourcePath(itemId);
    bool missing = false;
    engine::TemplateHandle picture = engine::Resources::FindTemplate(path, &missing);
    engine::GameObject* object = picture ? engine::Instantiate(picture) : nullptr;
    HiddenObjectItem* item = object ? object->GetComponent<HiddenObjectItem>() : nullptr;
    if (item) return item;
    LOG("CreateItem").Warning("No picture for item={0}: \"{1}\" {2}", itemId, path,
                              object ? "has no HiddenObjectItem on its root" : "is missing");
    // An object that lacks the component is kept and gets one below; a new object is made just
    // when there was none.
    if (!object) object = engine::GameObject::Create(itemId);
    return object->AddComponent<HiddenObjectItem>();
}

void HiddenObjectView::SetItem(std::int32_t locationId, const std::string& itemId) {
    const auto index = static_cast<std::size_t>(locationId);
    // The place is resolved before CreateItem runs, so a bad index or a destroyed place leaves no
    // picture behind without an owner.
    HiddenObjectLocation* location = locationId >= 0 && index < locations.size() ? locations[index].Get() : nullptr;
    if (!location) {
        LOG("SetItem").Warning("No location {0} for item={1}", locationId, itemId);
        return;
    }
    location->SetItem(CreateItem(itemId));
}

void HiddenObjectView::AskForItem(const std::string& itemId, const std::string& roomId) {
    const auto it = idRoomMap.find(roomId);
    HiddenObjectRoomController* room = it == idRoomMap.end() ? nullptr : it->second.Get();
    if (!room) {
        LOG("AskForItem").Warning("No room with id={0} to ask for item={1}", roomId, itemId);
        return;
    }
    room->AskForItem(CreateItem(itemId));
}

void HiddenObjectView::ClearAskForItem() {
    for (const auto& [id, room] : idRoomMap) {
        if (HiddenObjectRoomController* controller = room.Get()) controller->ClearAskForItem();
    }
}

void HiddenObjectView::SetLocationActive(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= locations.size()) {
        LOG("SetLocationActive").Warning("Index out of range {0} >= {1}", index, locations.size());
    }
    // The loop also runs after the warning, so an index out of range switches every place off.
    // With three places, index 1 turns on the middle one and turns off the others; index 3 or -1
    // turns off all three.
    for (std::size_t i = 0; i < locations.size(); ++i) {
        if (HiddenObjectLocation* location = locations[i].Get()) {
            location->SetTouchActive(index >= 0 && i == static_cast<std::size_t>(index));
        }
    }
}

void HiddenObjectView::SetAllLocationsInactive() {
    for (const auto& place : locations) {
        if (HiddenObjectLocation* location = place.Get()) location->SetTouchActive(false);
    }
}

ENGINE_REGISTER_COMPONENT(HiddenObjectView, [](auto& type) {
    type.Method("OnSearchStarted", &HiddenObjectView::OnSearchStarted);
});

}  // namespace kelvaro
