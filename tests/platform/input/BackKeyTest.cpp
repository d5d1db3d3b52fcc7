/*
 * Counts how often BackKey::onPressed fires for SDL key events and for scripted presses. Events
 * given to Input wait until Frame runs the input phase, and only then may the fixture's counter
 * change. After a frame, pressedThisFrame has to agree with that counter.
 */
#include <SDL.h>

#include "platform/input/BackKey.h"
#include "platform/input/InputTestSupport.h"

namespace input_test {
namespace {

// The zeroed event gets only the fields a key event needs; repeat marks the copies a platform
// sends while a key is held.
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

class BackKeyPresses : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Subscribes after the base has reset the world, and TearDown unsubscribes before the next
        // reset, because the handler captures this fixture.
        _subscription = BackKey::onPressed.Subscribe([this] { ++presses; });
    }
    void TearDown() override {
        BackKey::onPressed.Unsubscribe(_subscription);
        InputFixture::TearDown();
    }
    int presses = 0;

private:
    SubscriptionId _subscription = 0;
};

TEST_F(BackKeyPresses, EachPressCountsOnceAndRepeatsAreIgnored) {
    struct Case {
        const char* name;
        // One inner list per frame, matched by index with pressesPerFrame. A second down without a
        // release gives {1, 0}: the key still counts as held in the next frame.
        std::vector<std::vector<SDL_Event>> frames;
        std::vector<int> pressesPerFrame;
    };
    const Case cases[] = {
        {"one press", {{Key(SDL_KEYDOWN, SDLK_ESCAPE)}}, {1}},
        {"key repeats", {{Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, true)}, {Key(SDL_KEYDOWN, SDLK_ESCAPE, true)}},
         {1, 0}},
        {"a second down without a release", {{Key(SDL_KEYDOWN, SDLK_ESCAPE)}, {Key(SDL_KEYDOWN, SDLK_ESCAPE)}}, {1, 0}},
        {"released and pressed again", {{Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE)}},
         {2}},
        {"the platform back button", {{Key(SDL_KEYDOWN, SDLK_AC_BACK), Key(SDL_KEYDOWN, SDLK_AC_BACK, true)}}, {1}},
        {"other keys", {{Key(SDL_KEYDOWN, SDLK_BACKSPACE), Key(SDL_KEYDOWN, SDLK_a)}}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();  // no key held from the case before
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // Cleared per frame, so the expected numbers are not running totals.
            presses = 0;
            for (const SDL_Event& e : c.frames[i]) Input::HandleEvent(e);
            EXPECT_EQ(presses, 0) << "raised only in the input phase";
            Frame();
            EXPECT_EQ(presses, c.pressesPerFrame[i]) << "frame " << i;
            EXPECT_EQ(BackKey::pressedThisFrame(), c.pressesPerFrame[i] > 0) << "frame " << i;
        }
    }
}

TEST_F(BackKeyPresses, ScriptedPressesCountLikeRealOnesForOneFrame) {
    Input::InjectBackKey();
    Input::InjectBackKey();
    EXPECT_EQ(presses, 0);
    Frame();
    // Two scripted presses in one frame count as two, though no release lies between them.
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(BackKey::pressedThisFrame());
    Frame();
    // The frame after it has no new press: the count stays and pressedThisFrame falls back to
    // false.
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(BackKey::pressedThisFrame());
}

}  // namespace
}  // namespace input_test
