#pragma once
// PoliceCarView: loads the patrol's police car from its template ("Prefabs/Vehicles/PoliceCars/"
// and the asset id the scene pairs with the car's id) and dresses it with its driver.

#include <string>
#include <vector>

#include "core/ids/GameIdentifiers.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "station/characters/CharacterSkinData.h"
#include "station/rooms/GarageView.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class VehicleData;

class PoliceCarView : public engine::View {
public:
    static constexpr const char* ASSET_BASE_PATH = "Prefabs/Vehicles/PoliceCars/";

    // The garage's record (one registered record of that name: carId, assetId).
    using PoliceCarIdAssetIdPair = GarageView::PoliceCarIdAssetIdPair;

    std::vector<PoliceCarIdAssetIdPair> carIdToAssetIdMap;
    engine::Ref<VehicleData> currentVehicleData;

    engine::Signal<PoliceCarView*> onNewCarLoaded;

    // Replaces the loaded car; an id that the map does not hold exactly once loads nothing after
    // an error line, and so does a template without VehicleData on its root.
    void Setup(PoliceCarId id);
    // The driver's vehicle skin (with the loot merged in when there is one) on the loaded car.
    void SetUpSkin(const VehicleSkinData& data);

    engine::GameObject* currentCar() const { return _currentCar.Get(); }

private:
    engine::Ref<engine::GameObject> _currentCar;
};

}  // namespace kelvaro
