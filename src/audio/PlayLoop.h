#pragma once
// PlayLoop: a named loop of the audio service that sounds while its scene object is switched on.

#include "audio/AudioId.h"
#include "platform/object/Component.h"

namespace kelvaro {

class PlayLoop : public engine::Component {
public:
    AudioId loopId = AudioId::None;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kelvaro
