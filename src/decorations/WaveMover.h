#pragma once
// WaveMover: bobs its object up and down without end (a boat, a buoy), each one at its own
// point of the wave.

#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

namespace kelvaro {

class WaveMover : public engine::Component {
public:
    float amplitudeY = 1.0f;
    float duration = 3.0f;

    void Start() override;

private:
    engine::Tween _wave;
};

}  // namespace kelvaro
