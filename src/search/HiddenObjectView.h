#pragma once
// The view of the search: it finds the taking-part rooms and their hiding places, hides item
// pictures in the places, hands pictures to the rooms' askers, switches which place answers a
// touch, and passes touches and accepted requests on to its mediator.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/OrderedMap.h"
#include "config/RoomData.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "search/HiddenObjectLocation.h"
#include "search/HiddenObjectRoomController.h"
#include "search/LocationData.h"

namespace kelvaro {

class HiddenObjectView : public engine::View {
public:
    engine::Signal<std::int32_t> onLocationTouched;
    engine::Signal<> onSearchStarted;

    std::map<std::string, engine::Ref<HiddenObjectRoomController>> idRoomMap;
    // A place's id is its index here.
    std::vector<engine::Ref<HiddenObjectLocation>> locations;

    // Takes the places of every active room tagged "Room" whose id is among `rooms`.
    void SetUpRooms(const OrderedMap<RoomData>& rooms);
    void ResetLocations();
    std::vector<LocationData> GetLocations() const;
    // A new picture of the item, hidden in place `locationId`.
    void SetItem(std::int32_t locationId, const std::string& itemId);
    // A new picture of the item, for the asker of room `roomId`.
    void AskForItem(const std::string& itemId, const std::string& roomId);
    void ClearAskForItem();
    // Place `index` answers touches, no other does.
    void SetLocationActive(std::int32_t index);
    void SetAllLocationsInactive();

    void OnLocationTouched(std::int32_t id) { onLocationTouched.Raise(id); }
    void OnSearchStarted() { onSearchStarted.Raise(); }

protected:
    // The picture of the item from its template; a stand-in without a picture, with a warning,
    // when there is no template, so that the search still goes on.
    HiddenObjectItem* CreateItem(const std::string& itemId);

private:
    void ClearLocations();

    engine::Subscriptions _roomSubscriptions;
    engine::Subscriptions _locationSubscriptions;
};

}  // namespace kelvaro
