/*
 * Feeds timed strokes through the input system and checks which ones SwipeDetector reports. The
 * fixture listens to the static onSwipe signal and collects each reported delta in swipes, while
 * Stroke injects a press, evenly spaced moves and a release, one step per frame. Length, duration
 * and straightness decide whether a stroke counts, and strokes begun on the interface, made with
 * two fingers or cancelled do not. The conversions between deltas and directions are checked
 * separately.
 */
#include <SDL.h>

#include "platform/input/InputTestSupport.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/input/SwipeDetector.h"

namespace input_test {
namespace {

class SwipeGestures : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        _subscription = SwipeDetector::onSwipe.Subscribe([this](Vector2 delta) { swipes.push_back(delta); });
    }
    // The signal is static and outlives the fixture, and the handler captures this, so it must be
    // removed before the fixture goes.
    void TearDown() override {
        SwipeDetector::onSwipe.Unsubscribe(_subscription);
        InputFixture::TearDown();
    }
    // Presses at `start`, moves evenly to `start + delta` over `frames` frames and lets go there.
    static void Stroke(Vector2 start, Vector2 delta, int frames, int pointerId = 0) {
        Input::InjectPointerDown(start, pointerId);
        Frame();
        // The last step is left to the release, so press and release lie `frames` frames apart. A
        // delta of 200 over 10 frames moves to 20, 40 and so on up to 180, then lets go at 200.
        for (int i = 1; i < frames; ++i) {
            Input::InjectPointerMove(start + delta * (static_cast<float>(i) / static_cast<float>(frames)), pointerId);
            Frame();
        }
        Input::InjectPointerUp(start + delta, pointerId);
        Frame();
    }
    std::vector<Vector2> swipes;

private:
    SubscriptionId _subscription = 0;
};

TEST_F(SwipeGestures, OnlyQuickLongStraightStrokesAreSwipes) {
    // On 1280x720: at least 50.4 pixels, at most 0.7 s, across the axis at most 0.6 of along it.
    ASSERT_FLOAT_EQ(SwipeDetector::minDistance(), 50.4f);
    struct Case {
        const char* name;
        Vector2 delta;
        int frames;  // 60 per second
        SwipeDirection expected;  // None: no swipe
    };
    // The cases sit on both sides of each limit. 45 and 52 pixels straddle 50.4, 36 and 48 frames
    // last 0.6 s and 0.8 s, and 85/150 is about 0.57 while 120/150 is 0.8.
    const Case cases[] = {
        {"right", {200, 10}, 10, SwipeDirection::Right},
        {"left", {-200, 30}, 10, SwipeDirection::Left},
        {"up", {20, -150}, 10, SwipeDirection::Up},
        {"down", {0, 120}, 10, SwipeDirection::Down},
        {"too short", {45, 0}, 5, SwipeDirection::None},
        {"just long enough", {52, 0}, 5, SwipeDirection::Right},
        {"slow but in time", {200, 0}, 36, SwipeDirection::Right},
        {"too slow", {200, 0}, 48, SwipeDirection::None},
        {"off the axis but mostly straight", {150, 85}, 10, SwipeDirection::Right},
        {"diagonal", {150, 120}, 10, SwipeDirection::None},
        {"exactly diagonal", {-100, 100}, 10, SwipeDirection::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swipes.clear();
        Stroke({640, 360}, c.delta, c.frames);
        // None here means that no event is raised. DirectionOf could still name a direction for
        // such a delta, as it would Right for the short stroke of 45 pixels.
        if (c.expected == SwipeDirection::None) {
            EXPECT_TRUE(swipes.empty());
            continue;
        }
        // Stops the test on a wrong count, since the lines below read the first element.
        ASSERT_EQ(swipes.size(), 1u);
        EXPECT_NEAR(swipes[0].x, c.delta.x, 1e-3f);
        EXPECT_NEAR(swipes[0].y, c.delta.y, 1e-3f);
        EXPECT_EQ(SwipeDetector::DirectionOf(swipes[0]), c.expected);
    }
}

// Turning the screen to 720x1280 leaves the shorter side at 720, so the 80 pixels still exceed
// 50.4. At a shorter side of 1440 the limit must have risen above 80.
TEST_F(SwipeGestures, TheMinimumDistanceFollowsTheScreensShorterSide) {
    struct Case {
        int width;
        int height;
        bool swipes;
    };
    // The same 80-pixel stroke: a swipe on a small screen, a twitch on a large one.
    for (const Case& c : {Case{1280, 720, true}, Case{720, 1280, true}, Case{2560, 1440, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::Set(c.width, c.height, c.width, c.height);
        swipes.clear();
        Stroke({300, 300}, {80, 0}, 6);
        EXPECT_EQ(swipes.size(), c.swipes ? 1u : 0u);
    }
}

class FixedRaycaster : public PointerRaycaster {
public:
    explicit FixedRaycaster(GameObject* element) : _element(element) {}
    // Screen y grows downwards, so values below 100 are the strip along the top edge.
    GameObject* Raycast(Vector2 pixel) override { return pixel.y < 100.0f ? _element.Get() : nullptr; }
    int priority() const override { return 0; }

private:
    Ref<GameObject> _element;
};

// The list of swipes is not cleared between the strokes, so the expected count is a running total:
// it stays at 1 through the rejected strokes and reaches 2 with the mouse.
TEST_F(SwipeGestures, StrokesOnTheInterfaceWithTwoFingersOrCancelledAreNoSwipes) {
    MakeTouchable("RoomArea", {0, 0, 0});  // the world is covered with touchable areas
    GameObject* popupButton = GameObject::Create("PopupButton");
    FixedRaycaster canvas(popupButton);  // interface along the top 100 pixels
    Input::AddRaycaster(&canvas);

    Stroke({640, 360}, {200, 0}, 10);
    EXPECT_EQ(swipes.size(), 1u) << "a stroke over a world collider is a swipe";

    Stroke({640, 50}, {200, 0}, 10);
    EXPECT_EQ(swipes.size(), 1u) << "a stroke that began on the interface";

    // A second finger during the stroke makes it a two-finger gesture, for both fingers.
    Input::InjectPointerDown({100, 600}, 1);
    // The same stroke counted as a swipe above. Only the second finger, held down from before it
    // starts until after it ends, makes the difference.
    Stroke({640, 360}, {200, 0}, 10);
    Input::InjectPointerUp({100, 600}, 1);
    Frame();
    EXPECT_EQ(swipes.size(), 1u) << "two fingers";

    Input::InjectPointerDown({640, 360});
    Frame();
    // The pointer has already travelled 200 pixels when the cancel arrives, and the late release
    // must not revive the stroke.
    Input::InjectPointerMove({840, 360});
    Input::InjectCancelAll();
    Frame();
    Input::InjectPointerUp({840, 360});
    Frame();
    EXPECT_EQ(swipes.size(), 1u) << "cancelled";

    Stroke({640, 360}, {0, -200}, 10, Input::MOUSE_POINTER_ID);
    EXPECT_EQ(swipes.size(), 2u) << "a mouse drag is a swipe too";
    Input::RemoveRaycaster(&canvas);
}

TEST(SwipeDirections, TheDominantAxisNamesTheDirection) {
    struct Case {
        Vector2 delta;
        SwipeDirection expected;
    };
    // Equal components, including zero, have no dominant axis and give None.
    const Case cases[] = {
        {{-100, 30}, SwipeDirection::Left}, {{100, 30}, SwipeDirection::Right}, {{30, -100}, SwipeDirection::Up},
        {{30, 100}, SwipeDirection::Down},  {{50, 50}, SwipeDirection::None},   {{0, 0}, SwipeDirection::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwipeDetector::DirectionOf(c.delta), c.expected) << c.delta.x << ", " << c.delta.y;
        if (c.expected != SwipeDirection::None) {
            EXPECT_EQ(SwipeDetector::DirectionOf(SwipeDetector::ToVector(c.expected)), c.expected);
        }
    }
    EXPECT_EQ(SwipeDetector::ToVector(SwipeDirection::Up), (Vector2{0, -1})) << "screen y points down";
}

}  // namespace
}  // namespace input_test
