#pragma once
// The parental gate that stays in its scene: shown with three callbacks, it asks one addition
// written in words and hides after one answer (the back key is a cancel). The first digit decides: success or failure,
// half a second later; the close button cancels. A second digit during the check only clicks.

#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Subscription.h"
#include "platform/time/Routine.h"
#include "ui/gate/Sum.h"

namespace engine {
class GameObject;
class Text;
}

namespace kelvaro {

class QuorvaneGateView : public engine::Component {
public:
    static constexpr float CHECK_DELAY = 0.5f;

    engine::Ref<engine::Text> headline;
    engine::Ref<engine::Text> task;
    engine::Ref<engine::Text> result;
    engine::Ref<engine::GameObject> container;

    void Awake() override;

    void Show(std::function<void()> onSuccess, std::function<void()> onFailure, std::function<void()> onCancel);
    void OnNumberClick(std::string number);
    void OnCloseClick();

    bool isShown() const;
    // The question now shown (its words and its answer); for tests and the log.
    const Sum* currentTask() const;

    static std::vector<Sum> GenerateTasks() { return PanelTasks(); }

private:
    engine::Routine Check(std::string number);
    void SetContainer(bool active);
    // The back key cancels the gate while it is up, and nothing else takes that press.
    void ListenToBackKey(bool listen);

    std::string _correctResult;
    int _taskIndex = 0;
    std::vector<Sum> _tasks;
    bool _checkingResult = false;
    std::function<void()> _onSuccess;
    std::function<void()> _onFailure;
    std::function<void()> _onCancel;
    engine::Subscription _backKey;
};

}  // namespace kelvaro
