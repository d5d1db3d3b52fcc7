/*
 * Turns scene start, the end of the alarm timer and button presses into signals, and carries out
 * the commands that come back: dressing vehicles, running the timer and switching scenes. A single
 * routine handle holds the timer, so one view has at most one alarm pending. A leave first settles
 * which scene to unload, then passes both scene names on together.
 */
#include "station/house/HouseView.h"

#include "core/scenes/SceneManagementUtils.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"
#include "station/vehicles/HouseVehicleController.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"HouseView"};

}  // namespace

void HouseView::Start() {
    View::Start();
    onStart.Raise();
}

// Walks the whole list instead of stopping at the first hit, because that is how a duplicate
// shows: two entries with the same id give matches = 2 and a null result. The pointer returned
// points into the list, so it must not outlive the list or a change to its size.
const HouseView::VehicleDriverData* HouseView::FindVehicleDriver(const std::vector<VehicleDriverData>& list,
                                                                 MissionVehicleId vehicleId) {
    const VehicleDriverData* found = nullptr;
    int matches = 0;
    for (const VehicleDriverData& entry : list) {
        if (entry.id != vehicleId) continue;
        found = &entry;
        ++matches;
    }
    if (matches != 1) {
        LOG("StartVehicle").Error("Failed to find vehicle/driver for vehicleId={0}", vehicleId);
        return nullptr;
    }
    return found;
}

void HouseView::Setup(const CharacterSkinData& skinData) {
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        HouseVehicleController* vehicle = vehicles[i].vehicle.Get();
        // An unset reference costs only its own entry; the vehicles after it are still dressed.
        if (!vehicle) {
            LOG("Setup").Error("\"{0}\" vehicles[{1}] has no vehicle", gameObject()->name(), i);
            continue;
        }
        vehicle->SetSkin(skinData);
    }
}

void HouseView::StartAlertTimer(float duration) {
    // Without this stop, a second start would leave two routines running, and each would raise the
    // signal.
    ClearAlertTimer();
    _alertTimer = engine::StartRoutine(this, AlertTimer(duration));
}

engine::Routine HouseView::AlertTimer(float duration) {
    co_await engine::WaitForSeconds(duration);
    onAlertTimerFinished.Raise();
}

void HouseView::ClearAlertTimer() {
    engine::StopRoutine(_alertTimer);
    _alertTimer = {};
}

std::string HouseView::SceneToUnload() const {
    if (!sceneToUnload.empty()) return sceneToUnload;
    engine::Scene* scene = engine::SceneManager::SceneOf(gameObject());
    return scene ? scene->name() : std::string{};
}

void HouseView::LoadScene(const std::string& sceneName) {
    const std::string leaving = SceneToUnload();
    // With no scene to leave, the next one is still loaded, additively, so the player is not held
    // here.
    if (leaving.empty()) {
        LOG("LoadScene").Error("\"{0}\" is in no scene to unload", gameObject()->name());
        engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
        return;
    }
    SceneManagementUtils::SwitchToSceneAndCleanUpAssets(sceneName, leaving);
}

ENGINE_REGISTER_RECORD(HouseView::VehicleDriverData, [](auto& type) {
    type.Field("id", &HouseView::VehicleDriverData::id)
        .Field("vehicle", &HouseView::VehicleDriverData::vehicle)
        .Field("zoomOutNode", &HouseView::VehicleDriverData::zoomOutNode)
        .Field("zoomInNode", &HouseView::VehicleDriverData::zoomInNode);
});

ENGINE_REGISTER_COMPONENT(HouseView, [](auto& type) {
    type.Field("vehicles", &HouseView::vehicles)
        .Field("cameraController", &HouseView::cameraController)
        .Field("sceneToUnload", &HouseView::sceneToUnload)
        .Method("OnHome", &HouseView::OnHome)
        .Method("OnSwitchBackgroundMusic", &HouseView::OnSwitchBackgroundMusic);
});

}  // namespace kelvaro
