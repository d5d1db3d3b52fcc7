/*
 * Drives Input with scripted pointers and hand-made SDL events and checks the touches it reports
 * and the callbacks that objects receive. Whatever is injected or handled waits until Frame runs
 * the input phase, so the tests queue input, run a frame and then look. InputTouches uses the
 * fixture's default screen, while InputEvents sets one with two pixels per point to check the
 * conversion to pixels. Objects made by MakeTouchable write their callbacks to the fixture's log,
 * which shows whether a press ended in a click.
 */
#include <SDL.h>

#include "platform/app/HeadlessBackend.h"
#include "platform/base/Log.h"
#include "platform/input/InputTestSupport.h"

namespace input_test {
namespace {

// SDL gives mouse positions in window points. Passing SDL_TOUCH_MOUSEID as which marks a mouse
// event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 7, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

using InputTouches = InputFixture;

// One frame of the script: what is injected before it, then what GetTouch(0) must report after it.
struct FrameStep {
    std::vector<std::pair<char, Vector2>> inject;  // 'd'own, 'm'ove, 'u'p
    int count;
    TouchPhase phase;
    Vector2 position;
    // Movement since the frame before, not since the last move event.
    Vector2 delta;
};

TEST_F(InputTouches, AFingerGoesThroughItsPhasesFrameByFrame) {
    // In the third row the finger moves from (100, 100) by way of (110, 100) to (120, 105) within
    // one frame, so the delta is the sum, (20, 5). The next row moves to the same place and counts
    // as Stationary.
    const FrameStep steps[] = {
        {{{'d', {100, 100}}}, 1, TouchPhase::Began, {100, 100}, {0, 0}},
        {{}, 1, TouchPhase::Stationary, {100, 100}, {0, 0}},
        {{{'m', {110, 100}}, {'m', {120, 105}}}, 1, TouchPhase::Moved, {120, 105}, {20, 5}},
        {{{'m', {120, 105}}}, 1, TouchPhase::Stationary, {120, 105}, {0, 0}},
        {{{'u', {130, 105}}}, 1, TouchPhase::Ended, {130, 105}, {10, 0}},
        {{}, 0, TouchPhase::Canceled, {}, {}},
        // A tap inside one frame is still seen, as ended.
        {{{'d', {50, 60}}, {'u', {50, 60}}}, 1, TouchPhase::Ended, {50, 60}, {0, 0}},
        {{}, 0, TouchPhase::Canceled, {}, {}},
    };
    int frame = 0;
    for (const FrameStep& step : steps) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        for (const auto& [kind, pixel] : step.inject) {
            if (kind == 'd') Input::InjectPointerDown(pixel);
            else if (kind == 'm') Input::InjectPointerMove(pixel);
            else Input::InjectPointerUp(pixel);
        }
        Frame();
        ASSERT_EQ(Input::touchCount(), step.count);
        // Rows with no touch hold filler values, and GetTouch(0) would only log a bad index.
        if (step.count == 0) continue;
        const Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.fingerId, 0);
        EXPECT_EQ(touch.phase, step.phase) << EnumName(touch.phase);
        EXPECT_EQ(touch.position, step.position);
        EXPECT_EQ(touch.deltaPosition, step.delta);
    }
}

TEST_F(InputTouches, EventsWaitForTheInputPhaseOfTheNextFrame) {
    GameObject* crate = MakeTouchable("Crate", {0, 0, 0});
    // A handler's own scripted release is a later event: it does not land in the frame of the press.
    crate->GetComponent<PointerRecorder>()->onDown = [](const PointerEvent& e) { Input::InjectPointerUp(e.position); };
    Input::InjectPointerDown(PixelAt({0, 0}));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(log.empty());
    Frame();
    // The handler injected the release during this same frame, yet only the press has been
    // delivered.
    EXPECT_EQ(log, (std::vector<std::string>{"Down:Crate"}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    // The release comes a frame later at the pressed pixel, so Up is followed by Click.
    EXPECT_EQ(log, (std::vector<std::string>{"Down:Crate", "Up:Crate", "Click:Crate"}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTouches, FingersAreListedInOrderOfTouchingAndTheMouseStandsInWhenNoneIsDown) {
    Input::InjectPointerDown({10, 10}, 0);
    Frame();
    Input::InjectPointerDown({20, 20}, 1);
    Input::InjectPointerDown({30, 30}, Input::MOUSE_POINTER_ID);  // hidden while fingers are down
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // The mouse is missing from the touch list but its button state is still tracked.
    EXPECT_TRUE(Input::mouseButtonHeld());

    Input::InjectPointerUp({10, 10}, 0);
    Frame();
    // A lifted finger stays in the list for one more frame, as Ended.
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::InjectPointerUp({20, 20}, 1);
    Frame();
    // The first frame still lists finger 1 as Ended; only after the second are the fingers gone
    // and the held mouse takes index 0.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::MOUSE_POINTER_ID);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{30, 30}));

    Input::InjectPointerUp({35, 30}, Input::MOUSE_POINTER_ID);
    Frame();
    EXPECT_FALSE(Input::mouseButtonHeld());
    EXPECT_EQ(Input::mousePosition(), (Vector2{35, 30}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTouches, BadRequestsAreLoggedAndHarmless) {
    LogCapture capture;
    // A bad index yields a Canceled touch instead of failing.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(capture.Contains("[Input::GetTouch] No touch at index 0; touchCount=0"));
    Input::InjectPointerDown({NAN, 5});
    // The position is refused when it is injected, before a frame runs.
    EXPECT_TRUE(capture.Contains("[Input] Scripted pointer 0 at (NaN, 5) is not on the screen; ignored"));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // A second press of a pointer that never let go cancels the first: its object still lets go.
    MakeTouchable("Crate", {0, 0, 0});
    Input::InjectPointerDown(PixelAt({0, 0}));
    Frame();
    // The crate covers 72 pixels around (640, 360), so (5, 5) lies well outside it. The "Up:Crate"
    // below therefore comes from cancelling the first press, and a cancelled press gives no Click.
    Input::InjectPointerDown({5, 5});
    Input::InjectPointerUp({5, 5});
    Frame();
    EXPECT_TRUE(capture.Contains("[Input] Pointer 0 pressed again before its release; the first press is cancelled"));
    EXPECT_EQ(log, (std::vector<std::string>{"Down:Crate", "Up:Crate"}));
}

class InputEvents : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // 2560x1440 pixels over 1280x720 points. A mouse at point (100, 50) becomes pixel (200,
        // 100), and a finger at (0.25, 0.5) becomes (640, 720).
        Screen::Set(2560, 1440, 1280, 720);  // two pixels per point
    }
};

TEST_F(InputEvents, PlatformCopiesOfEventsAreDroppedAndCoordinatesBecomePixels) {
    struct Case {
        const char* name;
        SDL_Event down;
        SDL_Event up;
        int fingerId;  // of the touch seen, or -2 for none
        Vector2 pixel;
    };
    // The last three cases must leave no touch: two are SDL's own copies of an event from the
    // other device, which would count one press twice, and one is not the left button.
    const Case cases[] = {
        {"mouse", MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), MouseButton(SDL_MOUSEBUTTONUP, 100, 50),
         Input::MOUSE_POINTER_ID, {200, 100}},
        {"finger", Finger(SDL_FINGERDOWN, 0.25f, 0.5f), Finger(SDL_FINGERUP, 0.25f, 0.5f), 0, {640, 720}},
        {"mouse copy of a touch", MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID),
         MouseButton(SDL_MOUSEBUTTONUP, 100, 50, SDL_TOUCH_MOUSEID), -2, {}},
        {"touch copy of the mouse", Finger(SDL_FINGERDOWN, 0.25f, 0.5f, 0, SDL_MOUSE_TOUCHID),
         Finger(SDL_FINGERUP, 0.25f, 0.5f, 0, SDL_MOUSE_TOUCHID), -2, {}},
        {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, 0, SDL_BUTTON_RIGHT),
         MouseButton(SDL_MOUSEBUTTONUP, 100, 50, 0, SDL_BUTTON_RIGHT), -2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::HandleEvent(c.down);
        Frame();
        if (c.fingerId == -2) {
            EXPECT_EQ(Input::touchCount(), 0);
        } else {
            ASSERT_EQ(Input::touchCount(), 1);
            EXPECT_EQ(Input::GetTouch(0).fingerId, c.fingerId);
            EXPECT_EQ(Input::GetTouch(0).position, c.pixel);
        }
        Input::HandleEvent(c.up);
        Frame();
        // The first frame may still show the touch as Ended; the second must have none.
        Frame();
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(InputEvents, PlatformFingersGetTheLowestFreeIdAndMoveByTheirOwn) {
    // SDL's finger numbers are arbitrary. 1234 arrives first and gets id 0, 98 gets id 1, and
    // later events are matched by SDL's number.
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1234));
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 0.2f, 0.2f, 98));
    Frame();
    Input::HandleEvent(Finger(SDL_FINGERMOTION, 0.5f, 0.5f, 98));
    Input::HandleEvent(Finger(SDL_FINGERUP, 0.1f, 0.1f, 1234));
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 0.75f, 0.75f, 55));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The list follows the order of touching and not the ids, so id 1 now stands before the newly
    // pressed id 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{1280, 720}));
    // The lifted finger's id is free again; its ended touch gives way to the new press.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // 0.75 of 2560 by 1440.
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{1920, 1080}));
}

TEST_F(InputEvents, LosingFocusCancelsEveryPressWithoutAClick) {
    MakeTouchable("Crate", {0, 0, 0});
    const Vector2 centre = PixelAt({0, 0});
    // Divides by the screen size in pixels to get back the fractions that SDL would send.
    Input::HandleEvent(Finger(SDL_FINGERDOWN, centre.x / 2560.0f, centre.y / 1440.0f));
    Frame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleEvent(focus);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The cancelled touch is still listed for one frame, so code that polls can see how it ended.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The release that arrives later belongs to a press that is already over.
    Input::HandleEvent(Finger(SDL_FINGERUP, centre.x / 2560.0f, centre.y / 1440.0f));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Cancelling lets the crate go without a Click, and the late finger-up adds no second Up.
    EXPECT_EQ(log, (std::vector<std::string>{"Down:Crate", "Up:Crate"}));
}

TEST_F(InputEvents, AnAttachedBackEndFeedsTheStreamUntilDetached) {
    auto backend = HeadlessBackend::Create(400, 200);
    ASSERT_TRUE(backend);
    // From here on, events polled by the back end reach Input without a call to HandleEvent.
    Input::Attach(*backend);
    SDL_Event down = Finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    SDL_PushEvent(&down);
    backend->PollEvents();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Half of 400 by 200: the conversion uses the back end's size by now and not the 2560x1440
    // from SetUp.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{200, 100}));

    Input::Detach();
    SDL_Event up = Finger(SDL_FINGERUP, 0.5f, 0.5f);
    SDL_PushEvent(&up);
    backend->PollEvents();
    Frame();
    // The finger-up was polled after Detach and reached nobody, so the touch counts as held and
    // unmoved.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Resets the world while the back end still exists; the fixture's own reset would come only
    // after the body has ended.
    World::Get().Reset();
    backend.reset();
}

}  // namespace
}  // namespace input_test
