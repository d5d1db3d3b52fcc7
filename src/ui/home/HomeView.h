#pragma once
// The home screen: the start and settings buttons, the content that fades in and out, and the
// elements held back on the very first visit.

#include <functional>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "ui/screens/UIScreenView.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class FadeableCanvasGroup;

class HomeView : public UIScreenView {
public:
    std::vector<engine::Ref<engine::GameObject>> tutorialLockedItems;
    engine::Ref<FadeableCanvasGroup> content;

    engine::Signal<> onOpenRewards;
    engine::Signal<> onStart;
    engine::Signal<> onParentArea;
    engine::Signal<> onSettings;
    engine::Signal<std::function<void()>> onDebugUITransitionAndContinueWith;

    void Show() override;
    void Hide() override;

    // The host's advert requests come first, before the buttons do their own work.
    void OnStart();
    void OnSettings();
    void OnParentArea() { onParentArea.Raise(); }
    void OnRewards() { onOpenRewards.Raise(); }

    void SetTutorialLockedItems(bool locked);
    // Releases what the old scene leaves unreferenced both before and after it goes.
    void SwitchToScene(const std::string& sceneName);
    void LeaveApplication();

    void TestChaseOnFoot() { DebugSwitchTo("ChaseOnFoot"); }
    void TestSpotTheBurglar() { DebugSwitchTo("SpotTheBurglar"); }
    void TestWanted() { DebugSwitchTo("Wanted"); }
    void TestChaseOnCar() { DebugSwitchTo("CarChase"); }
    void TestPatrol() { DebugSwitchTo("Patrol"); }
    void TestMissionAccident() {}

private:
    void DebugSwitchTo(std::string sceneName);
};

}  // namespace kelvaro
