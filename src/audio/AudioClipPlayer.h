#pragma once
// AudioClipPlayer: sounds one clip (not from the library) once, through the audio service's
// effects, so that the effects switch applies to it.

#include <memory>

#include "platform/object/Component.h"

namespace engine {
class AudioClip;
}

namespace kelvaro {

class AudioClipPlayer : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1.0f;
    bool playOnStart = false;

    void Play();

    void Start() override;
};

}  // namespace kelvaro
