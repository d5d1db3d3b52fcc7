#pragma once
// PlayEffectOnTrigger: plays a sound when triggered; with `blockInputWhilePlaying`, further
// triggers are ignored until the sound has ended, so quick touches do not pile sounds up.

#include "audio/AudioId.h"
#include "platform/object/Component.h"
#include "platform/time/DelayedCall.h"

namespace kelvaro {

class PlayEffectOnTrigger : public engine::Component {
public:
    AudioId effectId = AudioId::None;
    bool blockInputWhilePlaying = false;

    void OnDisable() override;
    void OnTrigger();
    bool acceptingInput() const { return _acceptingInput; }

private:
    bool _acceptingInput = true;
    engine::DelayedCallHandle _unblock;
};

}  // namespace kelvaro
