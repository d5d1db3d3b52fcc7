#pragma once
// The front desk's telephone and the station alarm: the phone rings until the child answers it,
// the desk officer takes the call while the camera looks on, then the alarm wails, its light
// flashes and the camera swoops over the station to the garage, where the police car waits.
// While a popup is open the ringing rests (no sound, no shaking handset) and goes on afterwards.

#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/time/DelayedCall.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}

namespace kelvaro {

class CameraControllerHouseView;
class CameraNode;

class StationAlertSubView : public engine::Component {
public:
    static constexpr int SPINE_DEFAULT_TRACK = 0;
    static constexpr float RING_INTERVAL = 3.0f;     // seconds between the officer's jumps at the ringing phone
    static constexpr float TALK_DELAY = 1.0f;        // from picking up to the voice on the line
    static constexpr float CALL_DURATION = 4.0f;     // the officer on the phone
    static constexpr float PHONE_MOVE_DURATION = 1.0f;
    static constexpr float ALARM_MOVE_DURATION = 1.5f;

    engine::Ref<engine::SkeletonAnimation> officerSkeletonAnimation;
    engine::Ref<engine::GameObject> answerPhoneTouchTrigger;
    // Never switched by code: the scene decides when it answers (the garage car's own trigger).
    engine::Ref<engine::GameObject> startMissionTouchTrigger;
    engine::Ref<engine::GameObject> alertSignal;
    engine::Ref<CameraNode> phoneCameraNode;
    engine::Ref<CameraNode> garageCameraNode;
    engine::Ref<CameraControllerHouseView> cameraController;
    std::vector<engine::Ref<engine::GameObject>> phoneRingingItems;

    engine::Signal<> onRespondedToPhone;

    void StartPhoneCall();
    // Bound in the scene to the answer trigger on the telephone.
    void HandleRespondToPhone();
    void StartAlert();
    // A popup over the station silences the ringing until it closes.
    void SetRingingPaused(bool paused);
    // A vehicle leaving takes over: a ringing phone falls silent, a call in progress ends and the
    // alarm's pending camera moves are dropped, so that the camera stays with the vehicle.
    void OnVehicleLeaving();

    bool isRinging() const { return _shouldRunPhoneCall && !_ringingPaused; }
    bool shouldRunPhoneCall() const { return _shouldRunPhoneCall; }

private:
    engine::Routine RunPhoneCall();
    engine::Routine RunStartAlert();
    void ShowRinging(bool ringing);
    void SetOfficer(std::string_view animation, bool loop, std::string_view queued = {}, bool queuedLoop = false);

    bool _shouldRunPhoneCall = false;
    bool _ringingPaused = false;
    engine::RoutineHandle _phoneCall;
    engine::RoutineHandle _alert;
    engine::DelayedCallHandle _talk;
    engine::DelayedCallHandle _garageMove;
};

}  // namespace kelvaro
