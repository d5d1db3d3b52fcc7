#pragma once
// The jailbreak: the camera pulls back over the station, the cells blow open with a bang and a
// shake, the bars hang broken and the alarm wails; then the station goes after the crooks.

#include <functional>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class CameraControllerHouseView;

class StationBreakOutSubView : public engine::Component {
public:
    static constexpr float OVERVIEW_MOVE_DURATION = 1.0f;
    static constexpr float SHAKE_DURATION = 2.0f;
    static constexpr float SHAKE_STRENGTH = 1.0f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    engine::Ref<CameraControllerHouseView> cameraController;
    std::vector<engine::Ref<engine::GameObject>> explosionItems;
    std::vector<engine::Ref<engine::GameObject>> jailsNormal;
    std::vector<engine::Ref<engine::GameObject>> jailsExploded;
    engine::Ref<engine::GameObject> alertSignal;

    // Runs the sequence; `onFinished` is called at its end (about 8 s on).
    void Run(std::function<void()> onFinished);
    bool isRunning() const { return _run.IsRunning(); }

private:
    engine::Routine RunBreakOut(std::function<void()> onFinished);

    engine::RoutineHandle _run;
};

}  // namespace kelvaro
