#pragma once
// The self-contained parental gate, made from the template "Prefabs/UI/GateCanvas" by whoever
// needs it: it asks one addition in words when it starts, opens `shopURL` on a right answer and
// destroys itself after one answer, a cancel or the back key.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/object/Subscription.h"
#include "platform/time/Routine.h"
#include "ui/gate/Sum.h"

namespace engine {
class Text;
}

namespace kelvaro {

class QuorvaneGate : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/GateCanvas";
    static constexpr float CHECK_DELAY = 0.5f;

    std::string shopURL;
    engine::Ref<engine::Text> headline;
    engine::Ref<engine::Text> task;
    engine::Ref<engine::Text> result;
    std::string correctResult;
    std::string input;
    int taskIndex = 0;
    bool checkingResult = false;
    std::vector<Sum> tasks;

    engine::Signal<> OnCloseGate;

    void Start() override;

    void OnNumberClick(std::string number);
    void OnCloseClick();
    void Close();

    static std::vector<Sum> GenerateTasks() { return StandaloneTasks(); }

private:
    engine::Routine Check();

    engine::Subscription _backKey;
    bool _closed = false;
};

}  // namespace kelvaro
