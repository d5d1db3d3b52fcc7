#pragma once
// The logic behind a screen: a small state machine that obeys UI_SCREENS_SHOW and UI_SCREENS_HIDE
// when their id list names this screen. Subclasses give their id and add their own work around
// Show, Hide, OnShown and OnHidden, calling the base.

#include "platform/framework/Mediator.h"
#include "platform/framework/View.h"
#include "platform/object/Signal.h"
#include "core/ids/UIScreenId.h"
#include "ui/screens/UIScreenView.h"

namespace kelvaro {

class UIScreenMediator : public engine::Mediator {
public:
    enum class State { None = 0, Showing = 1, Shown = 2, Hiding = 3, Hidden = 4 };

    virtual UIScreenView* uiScreenView() const = 0;
    virtual UIScreenId screenId() const { return UIScreenId::None; }
    // Only a fully shown screen takes input.
    virtual bool acceptingInput() const { return _state == State::Shown; }
    State state() const { return _state; }

    void OnRegister() override;

    virtual void Show();
    virtual void Hide();
    virtual void OnShown();
    virtual void OnHidden();

protected:
    static bool CanShow(State s) { return s == State::None || s == State::Hiding || s == State::Hidden; }
    static bool CanHide(State s) { return s == State::None || s == State::Showing || s == State::Shown; }
    static bool InTransition(State s) { return s == State::Showing || s == State::Hiding; }

    State _state = State::None;

private:
    void OnUIScreensShow(const UIScreenIds& ids);
    void OnUIScreensHide(const UIScreenIds& ids);
};

ENGINE_ENUM_NAMES(UIScreenMediator::State, {UIScreenMediator::State::None, "None"},
                  {UIScreenMediator::State::Showing, "Showing"}, {UIScreenMediator::State::Shown, "Shown"},
                  {UIScreenMediator::State::Hiding, "Hiding"}, {UIScreenMediator::State::Hidden, "Hidden"})

// A screen mediator whose view is of class V (the context hands it the view as `view`).
template <class V>
class UIScreenMediatorOf : public UIScreenMediator {
public:
    using ViewType = V;
    engine::Ref<V> view;

    UIScreenView* uiScreenView() const override { return view.Get(); }

private:
    void SetView(engine::View& v) final { view = engine::Ref<V>(static_cast<V*>(&v)); }
};

}  // namespace kelvaro
