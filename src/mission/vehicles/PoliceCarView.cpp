/*
 * Swaps the car under this view's transform and dresses the one that is loaded. Setup finds the
 * id's asset, instantiates its template and raises onNewCarLoaded; a listener can then call
 * SetUpSkin, which works on currentVehicleData. That ref is cleared before the search, so after a
 * failed Setup SetUpSkin finds nothing and returns.
 */
#include "mission/vehicles/PoliceCarView.h"

#include "mission/vehicles/VehicleData.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "station/characters/CharacterSkinUtils.h"
#include "station/vehicles/TruckSpineController.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"PoliceCarView"};

}  // namespace

ENGINE_REGISTER_COMPONENT(PoliceCarView, [](auto& type) {
    type.Field("carIdToAssetIdMap", &PoliceCarView::carIdToAssetIdMap);
});

void PoliceCarView::Setup(PoliceCarId id) {
    if (engine::GameObject* old = _currentCar.Get()) engine::GameObject::Destroy(old);
    _currentCar = nullptr;
    currentVehicleData = nullptr;
    // Counts the hits instead of stopping at the first: two pairs with the same id give matches =
    // 2 and are refused just as none would be, so the order of the map does not decide which car
    // appears.
    const PoliceCarIdAssetIdPair* match = nullptr;
    int matches = 0;
    for (const PoliceCarIdAssetIdPair& pair : carIdToAssetIdMap) {
        if (pair.carId != id) continue;
        match = &pair;
        ++matches;
    }
    if (matches != 1) {
        LOG.Error("Failed to find matching asset for id={0}", id);
        return;
    }
    const std::string path = std::string(ASSET_BASE_PATH) + match->assetId;
    LOG.Info("Loading asset from path {0}", path);
    engine::TemplateHandle prefab = engine::Resources::LoadTemplate(path);
    if (!prefab) return;  // the loader has named the missing template
    _currentCar = engine::Instantiate(prefab, transform());
    engine::GameObject* car = _currentCar.Get();
    if (!car) return;
    currentVehicleData = car->GetComponent<VehicleData>();
    // The instance stays in _currentCar even when this fails, so the next Setup can still destroy
    // it; it is just not announced.
    if (!currentVehicleData) {
        LOG("Setup").Error("Template {0} has no VehicleData on its root", path);
        return;
    }
    // Raised last, because listeners reach the new car through currentVehicleData.
    onNewCarLoaded.Raise(this);
}

void PoliceCarView::SetUpSkin(const VehicleSkinData& data) {
    VehicleData* car = currentVehicleData.Get();
    if (!car) return;
    TruckSpineController* spine = car->spineController.Get();
    // A missing controller becomes a null figure here, so the test below covers both cases.
    engine::SkeletonAnimation* figure = spine ? spine->skeletonAnimation.Get() : nullptr;
    if (!figure || !figure->Initialize() || !figure->skeleton()) {
        LOG("SetUpSkin").Warning("{0} has no skeleton to dress", car->gameObject()->Path());
        return;
    }
    CharacterSkinUtils::SetVehicleSkin(*figure->skeleton(), data);
}

}  // namespace kelvaro
