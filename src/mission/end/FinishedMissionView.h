#pragma once
// The finished screen of a patrol: confetti and cheering, and a continue button that leads back to
// the station (the screen also continues by itself).
//
// What the scene sets on it: `content` (the screen's objects, the continue button among them) and
// `confetti`, both inactive in the scene; the continue button calls `OnContinue`.

#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class FinishedMissionView : public engine::View {
public:
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> confetti;

    engine::Signal<> onContinue;

    void Show();
    void OnContinue() { onContinue.Raise(); }
};

}  // namespace kelvaro
