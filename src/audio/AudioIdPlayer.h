#pragma once
// AudioIdPlayer: sounds one AudioId from a scene object, as an effect or as a loop, when the
// object starts or whenever it is switched on; switching it off ends its loop.

#include "audio/AudioId.h"
#include "platform/object/Component.h"

namespace kelvaro {

class AudioIdPlayer : public engine::Component {
public:
    AudioId audioId = AudioId::None;
    bool playOnStart = false;
    bool playOnEnable = false;
    bool loop = false;

    void Play();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kelvaro
