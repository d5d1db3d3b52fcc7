#pragma once
// The garage: shows the police car the child has picked, dressed with its driver, and changes it
// with a dip out of sight and a bounce back in when the car is touched.

#include <functional>
#include <string>
#include <vector>

#include "core/ids/GameIdentifiers.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/tween/Ease.h"
#include "station/characters/CharacterSkinData.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class GarageView : public engine::View {
public:
    static constexpr const char* ASSET_BASE_PATH = "Prefabs/Vehicles/Station/";

    struct PoliceCarIdAssetIdPair {
        PoliceCarId carId = PoliceCarId::None;
        std::string assetId;
    };

    engine::Ref<engine::GameObject> carContainer;
    std::vector<PoliceCarIdAssetIdPair> carIdToAssetIdMap;
    engine::Ref<engine::GameObject> currentVehicle;
    PoliceCarIdAssetIdPair currentCarAssetPair;

    engine::Signal<PoliceCarId> onNewCarLoaded;
    engine::Signal<> onNextCar;

    // Replaces the car on display; an id that the map does not hold exactly once leaves the garage
    // empty after an error line.
    void Setup(PoliceCarId carId);
    void SetUpSkin(const VehicleSkinData& data);
    void TweenOutCar(std::function<void()> onFinished);
    void TweenInCar(std::function<void()> onFinished);
    // Bound in the scene to the car's touch trigger.
    void OnCarTrigger() { onNextCar.Raise(); }

    static std::string PathForAssetId(const std::string& assetId) { return ASSET_BASE_PATH + assetId; }

private:
    void TweenCarTo(float y, engine::Ease ease, std::function<void()> onFinished);
};

}  // namespace kelvaro
