/*
 * Plays the game by injecting random pointer gestures and back keys, and fails as soon as the log
 * capture holds an error line. Each Tick reads the new log lines, then advances the gesture in
 * flight, then checks the time, and last lets Begin pick an action once the pause is over. Begin
 * and Press leave the gesture's ends and length in members that later Ticks work from. The random
 * choices share one generator, so the order of draws decides whether a seed repeats a run.
 */
#include "platform/app/MonkeyDriver.h"

#include <algorithm>
#include <vector>

#include "platform/app/ScriptDriver.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Selectable.h"

namespace engine {

MonkeyDriver::MonkeyDriver(float seconds) : _seconds(seconds), _log(std::make_unique<LogCapture>()) {
    Log::Info("[MonkeyDriver] Touching at random for {0} s of game time", seconds);
}

MonkeyDriver::~MonkeyDriver() {
    // The game may end the run itself (the back key at home, a reset): the soak's wrapper starts
    // it again and counts the time from this line.
    if (_status == Status::Running) {
        Log::Info("[MonkeyDriver] The game ended the run after {0} actions, {1} s", _actions, _elapsed);
    }
}

Vector2 MonkeyDriver::RandomPoint() {
    // Braces evaluate left to right, so x is drawn before y; as call arguments the order would be
    // the compiler's choice.
    return {_random.Range(0.0f, static_cast<float>(std::max(Screen::width() - 1, 1))),
            _random.Range(0.0f, static_cast<float>(std::max(Screen::height() - 1, 1)))};
}

Vector2 MonkeyDriver::RandomTarget() {
    std::vector<GameObject*> candidates;
    for (Scene* scene : SceneManager::GetLoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (!root->activeInHierarchy()) continue;
            for (Selectable* s : root->GetComponentsInChildren<Selectable>()) {
                if (s->IsInteractable()) candidates.push_back(s->gameObject());
            }
            for (Collider2D* c : root->GetComponentsInChildren<Collider2D>()) candidates.push_back(c->gameObject());
        }
    }
    // Each pass returns or drops one candidate, so the loop ends. ScreenPointOf gives no point for
    // an inactive child, which the root check above lets through.
    while (!candidates.empty()) {
        const auto i = static_cast<std::size_t>(_random.Below(static_cast<std::uint32_t>(candidates.size())));
        if (auto p = ScriptDriver::ScreenPointOf(candidates[i])) {
            if (p->x >= 0.0f && p->y >= 0.0f && p->x < Screen::width() && p->y < Screen::height()) return *p;
        }
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return RandomPoint();
}

void MonkeyDriver::Press(Vector2 point, float shortest, float longest) {
    Input::InjectPointerDown(point);
    // With both ends equal, Tick's interpolation keeps a hold at one point.
    _from = _to = point;
    _gesture = Gesture::Hold;
    _gestureLength = _random.Range(shortest, longest);
}

void MonkeyDriver::Begin() {
    ++_actions;
    const std::uint32_t roll = _random.Below(100);
    if (roll < 55) {  // a tap on something that looks touchable
        Press(RandomTarget(), 0.03f, 0.12f);
    } else if (roll < 70) {  // a tap anywhere
        Press(RandomPoint(), 0.03f, 0.12f);
    } else if (roll < 80) {  // a long hold
        Press(RandomTarget(), 0.4f, 2.0f);
    } else if (roll < 96) {  // a swipe or a drag
        _from = RandomPoint();
        _to = RandomPoint();
        Input::InjectPointerDown(_from);
        _gesture = Gesture::Swipe;
        _gestureLength = _random.Range(0.1f, 0.8f);
    } else {  // the back key
        Input::InjectBackKey();
        // No finger is down and _pause stays at or below zero, so the next Tick may act again at
        // once.
        _gesture = Gesture::None;
    }
    _gestureTime = 0.0f;
}

MonkeyDriver::Status MonkeyDriver::Tick(float deltaTime) {
    if (_status != Status::Running) return _status;
    // Errors come before the time check: one written in the last frame still fails the run.
    const auto& lines = _log->lines();
    for (; _checked < lines.size(); ++_checked) {
        if (lines[_checked].level != LogLevel::Error) continue;
        Log::Error("[MonkeyDriver] Failed after {0} actions, {1} s: an error line was written: {2}", _actions,
                   _elapsed, lines[_checked].text);
        _status = Status::Failed;
        return _status;
    }
    _elapsed += deltaTime;
    if (_gesture != Gesture::None) {
        _gestureTime += deltaTime;
        // The cap stops a long frame overshooting: 0.5 s into a 0.4 s swipe gives 1, not 1.25.
        const float t = std::min(_gestureTime / _gestureLength, 1.0f);
        const Vector2 at = _from + (_to - _from) * t;
        if (t >= 1.0f) {
            Input::InjectPointerUp(at);
            _gesture = Gesture::None;
            _pause = _random.Range(0.05f, 0.6f);
        } else {
            Input::InjectPointerMove(at);
        }
        return _status;
    }
    // Reached only between gestures, so the finger is up when the run finishes, even if that takes
    // it past _seconds.
    if (_elapsed >= _seconds) {
        Log::Info("[MonkeyDriver] Done: {0} actions in {1} s without an error", _actions, _elapsed);
        _status = Status::Finished;
        return _status;
    }
    _pause -= deltaTime;
    if (_pause <= 0.0f) Begin();
    return _status;
}

}  // namespace engine
