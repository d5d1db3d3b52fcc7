#pragma once
// The station scene as a whole: it tells its mediator when the scene has started, runs the alarm
// timer, dresses the drivers of the parked vehicles and leaves the scene for the next one. Its
// buttons (home, the radio) only raise notifications.

#include <string>
#include <vector>

#include "core/ids/GameIdentifiers.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/time/Routine.h"
#include "station/characters/CharacterSkinData.h"

namespace kelvaro {

class CameraControllerHouseView;
class CameraNode;
class HouseVehicleController;

class HouseView : public engine::View {
public:
    // A vehicle parked in the station with the camera nodes that frame it.
    struct VehicleDriverData {
        MissionVehicleId id = MissionVehicleId::None;
        engine::Ref<HouseVehicleController> vehicle;
        engine::Ref<CameraNode> zoomOutNode;
        engine::Ref<CameraNode> zoomInNode;
    };

    std::vector<VehicleDriverData> vehicles;
    engine::Ref<CameraControllerHouseView> cameraController;
    // The scene a leave unloads; empty means the scene this view is in, so the same station
    // under another name ("TutorialStation") leaves itself.
    std::string sceneToUnload;

    engine::Signal<> onStart;
    engine::Signal<> onAlertTimerFinished;
    engine::Signal<> onHomeButtonPressed;
    engine::Signal<> onSwitchBackgroundMusic;

    void Start() override;

    // The one entry of `list` for the vehicle, or null after an error line when there is none or
    // more than one (the station goes on without that vehicle).
    static const VehicleDriverData* FindVehicleDriver(const std::vector<VehicleDriverData>& list,
                                                      MissionVehicleId vehicleId);

    void Setup(const CharacterSkinData& skinData);
    void StartAlertTimer(float duration);
    void ClearAlertTimer();
    bool alertTimerRunning() const { return _alertTimer.IsRunning(); }
    virtual std::string SceneToUnload() const;
    void LoadScene(const std::string& sceneName);

    void OnHome() { onHomeButtonPressed.Raise(); }
    void OnSwitchBackgroundMusic() { onSwitchBackgroundMusic.Raise(); }

private:
    engine::Routine AlertTimer(float duration);

    engine::RoutineHandle _alertTimer;
};

}  // namespace kelvaro
