#pragma once
// PhasedDecoration: the timing shared by the blinking lamp panels and the flickering screens:
// quiet phases and active phases in turn, without end; every `frameDuration` of an active phase
// a random change is shown, and a quiet phase keeps the last one.

#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace kelvaro {

class PhasedDecoration : public engine::Component {
public:
    float idleDurationMin = 1.0f;
    float idleDurationMax = 2.0f;
    float activityDurationMin = 1.0f;
    float activityDurationMax = 2.0f;
    float frameDuration = 0.2f;

    void Start() override;
    void Update() override;

    bool active() const { return _active; }

protected:
    // One change of the active phase.
    virtual void ShowRandom() = 0;

private:
    engine::Routine Phases();

    bool _active = false;
    float _currentDuration = 0.0f;
};

}  // namespace kelvaro
