/*
 * Turns SDL events and scripted input into per-frame touches, mouse state, back key presses and
 * pointer callbacks. Translate and the Inject functions only queue; RunInputPhase later applies
 * the queue in order, calling component handlers as it goes, and then rebuilds the touch list. One
 * InputSystem holds the state behind the static Input functions. Press picks the object under the
 * pointer, and Release decides from that press whether there was a click or a swipe. InstallInput
 * ties the phase and the reset to the world.
 */
#include "platform/input/Input.h"

#include "platform/object/EngineSystems.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/app/Backend.h"
#include "platform/base/Log.h"
#include "platform/input/BackKey.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/SwipeDetector.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

enum class EventKind { Down, Move, Up, CancelAll, BackKey, Wheel };

struct QueuedEvent {
    EventKind kind = EventKind::Move;
    int pointer = 0;
    // For Wheel this carries the scroll amount instead of a position; BackKey and CancelAll leave
    // it at zero.
    Vector2 pixel{};
};

// One press, from down to up or cancel. It stays in the list for the rest of the frame it ends in,
// so that the touch list can show its last phase.
struct Pointer {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 pressPosition{};
    Vector2 frameStart{};  // where it was when this frame began
    float pressTime = 0.0f;
    Ref<GameObject> pressed;
    bool onInterface = false;
    // No other pointer was down at any time during this press (a swipe needs one finger).
    bool single = true;

    // Began, Moved and Stationary all count as down.
    bool active() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// A finger of the platform, by device and finger, and the pointer id it was given.
struct Finger {
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
    int id = 0;
};

// The back keys, each counted once from going down until it comes up.
enum BackKeySlot { ESCAPE_KEY = 0, PLATFORM_BACK_KEY = 1, BACK_KEY_COUNT = 2 };

// The result indexes _backKeyHeld; -1 means the key is not a back key and must not be used as an
// index.
int BackKeySlotOf(SDL_Keycode key) {
    if (key == SDLK_ESCAPE) return ESCAPE_KEY;
    if (key == SDLK_AC_BACK) return PLATFORM_BACK_KEY;
    return -1;
}

}  // namespace

// The state behind Input's static face.
class InputSystem {
public:
    static InputSystem& Get() {
        static InputSystem system;
        return system;
    }
    // Null before the first Get and after destruction. Detach and RemoveRaycaster use it, so that
    // a late call at shutdown neither creates the system nor touches a destroyed one.
    static InputSystem* instance() { return _instance; }

    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    ~InputSystem() { _instance = nullptr; }

    void Attach(Backend& backend) {
        // Drops the earlier subscription first, so events come from one backend at a time.
        Detach();
        _backend = &backend;
        _subscription = backend.onEvent.Subscribe([this](const SDL_Event& event) { Translate(event); });
    }
    // Uses the stored pointer, so a backend must be detached while it is still alive. A second
    // call does nothing.
    void Detach() {
        if (_backend) _backend->onEvent.Unsubscribe(_subscription);
        _backend = nullptr;
        _subscription = 0;
    }

    void Queue(EventKind kind, int pointer = 0, Vector2 pixel = {}) { _queue.push_back(QueuedEvent{kind, pointer, pixel}); }

    void Translate(const SDL_Event& event);
    void RunInputPhase();
    void OnReset();

    PointerRouter router;
    std::vector<Touch> touches;
    Vector2 mousePosition{};
    bool mouseHeld = false;
    Vector2 mouseWheel{};

private:
    InputSystem() { _instance = this; }

    int FingerId(SDL_TouchID touch, SDL_FingerID finger, bool erase);
    Pointer* FindActive(int id);
    void Apply(const QueuedEvent& event);
    void Press(int id, Vector2 pixel);
    void Release(int id, Vector2 pixel);
    void CancelAll();
    void RebuildTouches();

    static inline InputSystem* _instance = nullptr;

    Backend* _backend = nullptr;
    SubscriptionId _subscription = 0;
    std::vector<QueuedEvent> _queue;
    std::vector<QueuedEvent> _applying;  // the queue being applied; events queued meanwhile wait a frame
    std::vector<Pointer> _pointers;       // in order of pressing
    std::vector<Finger> _fingers;
    bool _backKeyHeld[BACK_KEY_COUNT] = {false, false};
};

// Runs when an event arrives, which may be outside the input phase, so it calls no game code. Only
// the finger table and the held back keys change at once; the rest waits in the queue.
void InputSystem::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The platform's mouse copies of touches: the touches themselves arrive as well.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            // SDL gives mouse positions in window points, while everything after this works in
            // pixels.
            const Vector2 pixel = Screen::PointsToPixels({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            Queue(event.type == SDL_MOUSEBUTTONDOWN ? EventKind::Down : EventKind::Up, Input::MOUSE_POINTER_ID, pixel);
            return;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            const Vector2 pixel = Screen::PointsToPixels({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            Queue(EventKind::Move, Input::MOUSE_POINTER_ID, pixel);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // A flipped wheel reports reversed amounts; the sign is turned back here, so 2 becomes
            // -2.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Queue(EventKind::Wheel, Input::MOUSE_POINTER_ID, Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The platform's touch copies of mouse presses: the mouse events arrive as well.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            // Finger positions are fractions of the window: x 0.5 on a width of 1080 gives pixel
            // 540.
            const Vector2 pixel{event.tfinger.x * static_cast<float>(Screen::width()),
                                event.tfinger.y * static_cast<float>(Screen::height())};
            if (event.type == SDL_FINGERDOWN) {
                // A finger that never reported its release (focus changes) is replaced.
                FingerId(event.tfinger.touchId, event.tfinger.fingerId, true);
                // The smallest id not in use: with 0 and 2 taken, the new finger gets 1. SDL's own
                // finger ids can be large and arbitrary, so they are not handed on.
                int id = 0;
                while (std::any_of(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; })) ++id;
                _fingers.push_back(Finger{event.tfinger.touchId, event.tfinger.fingerId, id});
                Queue(EventKind::Down, id, pixel);
                return;
            }
            const bool up = event.type == SDL_FINGERUP;
            // A release frees the id at once, although its Up event is still queued. A new finger
            // may therefore take the same id within the frame; Press allows for that.
            const int id = FingerId(event.tfinger.touchId, event.tfinger.fingerId, up);
            // A finger missing from the table, such as one still down after a focus loss cleared
            // it, gives -1 and its events are dropped.
            if (id >= 0) Queue(up ? EventKind::Up : EventKind::Move, id, pixel);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int slot = BackKeySlotOf(event.key.keysym.sym);
            if (slot < 0) return;
            if (event.type == SDL_KEYUP) {
                _backKeyHeld[slot] = false;
            } else if (!event.key.repeat && !_backKeyHeld[slot]) {
                _backKeyHeld[slot] = true;
                Queue(EventKind::BackKey);
            }
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            [[fallthrough]];
        case SDL_APP_WILLENTERBACKGROUND:
            // Releases may never arrive while the game is away: every press ends here.
            _fingers.clear();
            // A key-up missed while away would otherwise leave the key marked as held, and its
            // next press would be ignored.
            for (bool& held : _backKeyHeld) held = false;
            // Queued behind what has already arrived, so earlier events are still applied before
            // the cancel.
            Queue(EventKind::CancelAll);
            return;
        default: return;
    }
}

// Gives the id for a platform finger, or -1 when it is unknown. The id is read before the erase,
// which invalidates the iterator.
int InputSystem::FingerId(SDL_TouchID touch, SDL_FingerID finger, bool erase) {
    const auto it = std::find_if(_fingers.begin(), _fingers.end(),
                                 [&](const Finger& f) { return f.touch == touch && f.finger == finger; });
    if (it == _fingers.end()) return -1;
    const int id = it->id;
    if (erase) _fingers.erase(it);
    return id;
}

// The result points into _pointers and is good only until that list changes.
Pointer* InputSystem::FindActive(int id) {
    for (Pointer& p : _pointers) {
        if (p.id == id && p.active()) return &p;
    }
    return nullptr;
}

void InputSystem::RunInputPhase() {
    // These last one frame, so they are cleared ahead of the early return; a quiet frame must not
    // repeat the last press or scroll.
    BackKey::_pressedThisFrame = false;
    BackKey::_consumedThisFrame = false;
    mouseWheel = {};
    if (_queue.empty() && _pointers.empty()) {
        touches.clear();
        return;
    }
    // Ended and cancelled pointers were seen for one frame; the others start this one still.
    _pointers.erase(std::remove_if(_pointers.begin(), _pointers.end(), [](const Pointer& p) { return !p.active(); }),
                    _pointers.end());
    // The base for this frame's movement. A pointer starting at x 100 that moves to 110 and then
    // 125 yields one Moved touch with a delta of 25.
    for (Pointer& p : _pointers) {
        p.phase = TouchPhase::Stationary;
        p.frameStart = p.position;
    }
    // Handlers run inside the loop and may queue more input. The swap sends that to the other
    // vector, so the one being walked does not grow.
    _applying.swap(_queue);
    for (const QueuedEvent& event : _applying) Apply(event);
    _applying.clear();
    // Built after all events, so handlers called during the loop still see the previous frame's
    // touches, while the mouse position is already current.
    RebuildTouches();
}

void InputSystem::Apply(const QueuedEvent& event) {
    switch (event.kind) {
        case EventKind::Down: Press(event.pointer, event.pixel); break;
        case EventKind::Up: Release(event.pointer, event.pixel); break;
        case EventKind::Move: {
            // The mouse position follows the cursor even with no button down; the pointer below
            // exists only during a press.
            if (event.pointer == Input::MOUSE_POINTER_ID) mousePosition = event.pixel;
            Pointer* p = FindActive(event.pointer);
            if (!p || p->position == event.pixel) break;
            p->position = event.pixel;
            // A press that also moves in its first frame stays Began, or code waiting for that
            // phase would miss it.
            if (p->phase != TouchPhase::Began) p->phase = TouchPhase::Moved;
            break;
        }
        case EventKind::CancelAll: CancelAll(); break;
        case EventKind::BackKey:
            // Set before raising, so handlers of the signal already find pressedThisFrame true.
            BackKey::_pressedThisFrame = true;
            BackKey::onPressed.Raise();
            break;
        // Several wheel events in a frame add up: 1 and then 2 give 3.
        case EventKind::Wheel: mouseWheel = mouseWheel + event.pixel; break;
    }
}

// Starts a press: ends any older one with the same id, records the object under the pointer, and
// delivers OnPointerDown last, when the new pointer is already in the list.
void InputSystem::Press(int id, Vector2 pixel) {
    if (id == Input::MOUSE_POINTER_ID) {
        mouseHeld = true;
        mousePosition = pixel;
    }
    if (Pointer* old = FindActive(id)) {
        Log::Warning("[Input] Pointer {0} pressed again before its release; the first press is cancelled", id);
        // Marked as cancelled before its handler runs. The old object gets OnPointerUp so that it
        // can let go, but no click.
        old->phase = TouchPhase::Canceled;
        PointerEvent cancel;
        cancel.pointerId = id;
        cancel.position = old->position;
        cancel.pressPosition = old->pressPosition;
        cancel.pressedObject = old->pressed.Get();
        cancel.pressedOnInterface = old->onInterface;
        PointerRouter::Deliver(old->pressed.Get(), &Component::OnPointerUp, cancel);
    }
    // A pointer that ended earlier in this frame gives way to the new press of the same id.
    _pointers.erase(std::remove_if(_pointers.begin(), _pointers.end(), [id](const Pointer& p) { return p.id == id; }),
                    _pointers.end());

    Pointer pointer;
    pointer.id = id;
    pointer.position = pointer.pressPosition = pointer.frameStart = pixel;
    pointer.pressTime = Time::time();
    // Overlap is marked on both sides and stays marked. If finger 1 taps while finger 0 is down,
    // neither stroke counts as a swipe, even if finger 0 lifts much later.
    for (Pointer& other : _pointers) {
        if (!other.active()) continue;
        other.single = false;
        pointer.single = false;
    }
    const PointerRouter::Hit hit = router.Find(pixel);
    pointer.pressed = hit.object;
    pointer.onInterface = hit.onInterface;
    _pointers.push_back(pointer);

    PointerEvent down;
    down.pointerId = id;
    down.position = down.pressPosition = pixel;
    down.worldPosition = hit.worldPosition;
    down.hitObject = down.pressedObject = hit.object;
    down.pressedOnInterface = hit.onInterface;
    PointerRouter::Deliver(hit.object, &Component::OnPointerDown, down);
}

// Ends a press: OnPointerUp goes to the object that was pressed, wherever the pointer is now, then
// perhaps a click, then perhaps a swipe.
void InputSystem::Release(int id, Vector2 pixel) {
    if (id == Input::MOUSE_POINTER_ID) {
        mouseHeld = false;
        mousePosition = pixel;
    }
    Pointer* p = FindActive(id);
    // An Up with no active press, for example after CancelAll, changes the mouse state above and
    // nothing else.
    if (!p) return;
    // The last step only, taken before the position is overwritten. Pressed at x 100, last seen at
    // 130 and released at 135 gives a delta of 5, while the swipe below measures 35.
    const Vector2 delta = pixel - p->position;
    p->position = pixel;
    p->phase = TouchPhase::Ended;
    // Copied out: handlers must not see the pointer list change under them, nor we under them.
    const Ref<GameObject> pressed = p->pressed;
    const Vector2 pressPosition = p->pressPosition;
    const bool onInterface = p->onInterface;
    const bool single = p->single;
    const float duration = Time::time() - p->pressTime;

    // Found before OnPointerUp is delivered, so the click test uses what was under the pointer at
    // the release, not what the handler left there.
    const PointerRouter::Hit hit = router.Find(pixel);
    PointerEvent up;
    up.pointerId = id;
    up.position = pixel;
    up.worldPosition = hit.worldPosition;
    up.pressPosition = pressPosition;
    up.delta = delta;
    up.hitObject = hit.object;
    up.pressedObject = pressed.Get();
    up.pressedOnInterface = onInterface;
    PointerRouter::Deliver(pressed.Get(), &Component::OnPointerUp, up);
    // A click needs the same object under press and release and a distance within tapDistance. The
    // object is fetched again because OnPointerUp has run since, and a null one gets no click.
    if (pressed.Get() && hit.object == pressed.Get() && Vector2::Distance(pressPosition, pixel) <= Input::tapDistance()) {
        PointerRouter::Deliver(pressed.Get(), &Component::OnPointerClick, up);
    }
    // A stroke that began on the interface belongs to it: an open popup keeps the world still.
    if (single && !onInterface) SwipeDetector::OnStrokeEnded(pixel - pressPosition, duration);
}

// Ends every active press without a click or a swipe.
void InputSystem::CancelAll() {
    mouseHeld = false;
    // Walks by index and fills the event with copies, so nothing held across Deliver points into
    // the list.
    for (std::size_t i = 0; i < _pointers.size(); ++i) {
        if (!_pointers[i].active()) continue;
        _pointers[i].phase = TouchPhase::Canceled;
        PointerEvent cancel;
        cancel.pointerId = _pointers[i].id;
        cancel.position = _pointers[i].position;
        cancel.pressPosition = _pointers[i].pressPosition;
        cancel.pressedObject = _pointers[i].pressed.Get();
        cancel.pressedOnInterface = _pointers[i].onInterface;
        // So that a pressed button lets go; a cancelled press never clicks.
        PointerRouter::Deliver(cancel.pressedObject, &Component::OnPointerUp, cancel);
    }
}

// Fingers come first; the mouse is listed as a touch only when there is no finger. With one finger
// and a held mouse button, touchCount is 1.
void InputSystem::RebuildTouches() {
    touches.clear();
    auto add = [this](const Pointer& p) {
        // The delta covers the whole frame, unlike the last-step delta that Release puts in its
        // event.
        touches.push_back(Touch{p.id, p.phase, p.position, p.position - p.frameStart, p.pressPosition, p.onInterface});
    };
    for (const Pointer& p : _pointers) {
        if (p.id != Input::MOUSE_POINTER_ID) add(p);
    }
    if (!touches.empty()) return;
    for (const Pointer& p : _pointers) {
        if (p.id == Input::MOUSE_POINTER_ID) add(p);
    }
}

// Drops all input without telling any object: unlike CancelAll, no OnPointerUp is delivered. The
// mouse position, the raycasters and the backend subscription are kept.
void InputSystem::OnReset() {
    _queue.clear();
    _applying.clear();
    _pointers.clear();
    _fingers.clear();
    touches.clear();
    mouseHeld = false;
    mouseWheel = {};
    for (bool& held : _backKeyHeld) held = false;
    BackKey::_pressedThisFrame = false;
    BackKey::_consumedThisFrame = false;
}

namespace {

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void InjectPointer(EventKind kind, Vector2 pixel, int pointerId) {
    // Only NaN and infinity are refused. A finite position outside the screen is queued like any
    // other.
    if (!IsFinite(pixel)) {
        Log::Warning("[Input] Scripted pointer {0} at ({1}, {2}) is not on the screen; ignored", pointerId, pixel.x, pixel.y);
        return;
    }
    // Uses the caller's id as it is, with no entry in the finger table, and takes effect in the
    // next input phase to run.
    InputSystem::Get().Queue(kind, pointerId, pixel);
}

}  // namespace

void Input::Attach(Backend& backend) { InputSystem::Get().Attach(backend); }

void Input::Detach() {
    if (InputSystem* system = InputSystem::instance()) system->Detach();
}

void Input::HandleEvent(const SDL_Event& event) { InputSystem::Get().Translate(event); }

int Input::touchCount() { return static_cast<int>(InputSystem::Get().touches.size()); }

// A bad index gives a default Touch and a warning, so callers should check touchCount first.
Touch Input::GetTouch(int index) {
    const auto& list = InputSystem::Get().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        Log::Warning("[Input::GetTouch] No touch at index {0}; touchCount={1}", index, list.size());
        return Touch{};
    }
    return list[static_cast<std::size_t>(index)];
}

// Refers to the live list, which each input phase refills; copy what must outlast the frame.
const std::vector<Touch>& Input::touches() { return InputSystem::Get().touches; }

Vector2 Input::mousePosition() { return InputSystem::Get().mousePosition; }

bool Input::mouseButtonHeld() { return InputSystem::Get().mouseHeld; }
Vector2 Input::mouseWheel() { return InputSystem::Get().mouseWheel; }

float Input::tapDistance() {
    // Measured on the shorter side, so 1080 by 1920 and 1920 by 1080 allow the same distance.
    return TAP_DISTANCE_FRACTION * static_cast<float>(std::min(Screen::width(), Screen::height()));
}

void Input::InjectPointerDown(Vector2 pixel, int pointerId) { InjectPointer(EventKind::Down, pixel, pointerId); }
void Input::InjectPointerMove(Vector2 pixel, int pointerId) { InjectPointer(EventKind::Move, pixel, pointerId); }
void Input::InjectPointerUp(Vector2 pixel, int pointerId) { InjectPointer(EventKind::Up, pixel, pointerId); }
void Input::InjectCancelAll() { InputSystem::Get().Queue(EventKind::CancelAll); }
// Passes by the held-key check, so two calls before a phase raise onPressed twice.
void Input::InjectBackKey() { InputSystem::Get().Queue(EventKind::BackKey); }
void Input::InjectMouseWheel(Vector2 notches) {
    // One NaN would spoil the whole frame's sum, so such a scroll is dropped, without a log line.
    if (!IsFinite(notches)) return;
    InputSystem::Get().Queue(EventKind::Wheel, MOUSE_POINTER_ID, notches);
}

void Input::AddRaycaster(PointerRaycaster* raycaster) { InputSystem::Get().router.AddRaycaster(raycaster); }

void Input::RemoveRaycaster(PointerRaycaster* raycaster) {
    if (InputSystem* system = InputSystem::instance()) system->router.RemoveRaycaster(raycaster);
}

// Both handlers fetch the system when they run, so it need not exist yet when this is called.
void InstallInput(World& world) {
    world.AddPhaseHandler(FramePhase::Input, [] { InputSystem::Get().RunInputPhase(); });
    world.AddResetHandler([] { InputSystem::Get().OnReset(); });
}

}  // namespace engine
