/*
 * Injects pointer presses, moves and releases and checks which objects receive Down, Up and Click.
 * An injected event takes effect when Frame() runs the next frame, so the tests alternate the two.
 * Receivers append lines such as "Down:Crate" to the fixture's shared log, and comparing the whole
 * log also proves that nobody else was told. FixedRaycaster plays the interface, which is asked
 * before the colliders in the world.
 */
#include <memory>

#include "platform/input/InputTestSupport.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/input/PointerRouter.h"

namespace input_test {
namespace {

// Stands in for the interface toolkit: names a fixed element, or nothing.
class FixedRaycaster : public PointerRaycaster {
public:
    FixedRaycaster(GameObject* element, int priority) : _element(element), _priority(priority) {}
    GameObject* Raycast(Vector2 /*pixel*/) override {
        ++calls;
        return _element.Get();
    }
    int priority() const override { return _priority; }
    int calls = 0;

private:
    // A Ref reads null once its object is destroyed, but a switched-off element is still returned
    // by Raycast.
    Ref<GameObject> _element;
    int _priority;
};

class PointerRouting : public InputFixture {
protected:
    // The element gets a recorder but no collider, so a press can reach it only through a
    // raycaster that names it.
    GameObject* MakeElement(const std::string& name) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<PointerRecorder>()->log = &log;
        return g;
    }
    Vector2 Centre() const { return PixelAt({0.0f, 0.0f}); }
};

TEST_F(PointerRouting, TheInterfaceTakesThePressAndTheWorldBeneathGetsNothing) {
    MakeTouchable("Crate", {0, 0, 0});
    GameObject* hud = MakeElement("HudButton");
    GameObject* popup = MakeElement("PopupButton");
    FixedRaycaster emptyCanvas(nullptr, 50);
    FixedRaycaster hudCanvas(hud, 0);
    auto popupCanvas = std::make_unique<FixedRaycaster>(popup, 10);  // joins last, asked before the HUD
    // Priorities decide the order, not the order of joining: 50 is asked first and names nothing,
    // 10 answers with the popup, and 0 is not reached.
    Input::AddRaycaster(&emptyCanvas);
    Input::AddRaycaster(&hudCanvas);
    Input::AddRaycaster(popupCanvas.get());

    // Press and release go into separate frames so that the touch can be examined while it is
    // still held.
    Input::InjectPointerDown(Centre());
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetTouch(0).pressedOnInterface);
    Input::InjectPointerUp(Centre());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Down:PopupButton", "Up:PopupButton", "Click:PopupButton"}));
    EXPECT_EQ(hudCanvas.calls, 0) << "a lower raycaster is not asked once a higher one answered";

    // A raycaster that is destroyed leaves by itself; with no element hit, the world has the press.
    popupCanvas.reset();
    // The HUD raycaster goes on naming this element, so the crate gets the press only if an
    // inactive element counts as no hit.
    hud->SetActive(false);
    log.clear();
    Tap(Centre());
    EXPECT_EQ(log, (std::vector<std::string>{"Down:Crate", "Up:Crate", "Click:Crate"}));
    Input::RemoveRaycaster(&emptyCanvas);
    Input::RemoveRaycaster(&hudCanvas);
}

// Trailing members left out of a case keep these defaults. With renderer false, layer and order
// have no effect, because no renderer is created to carry them.
struct Drawn {
    bool renderer = true;
    const char* layer = "Default";
    int order = 0;
    float z = 0.0f;
    bool rendererOnParent = false;
};

struct DrawOrderCase {
    const char* name;
    Drawn a;
    Drawn b;
    const char* expected;
};

// Both colliders lie under the same pixel, so drawing order alone picks the winner: sorting layer
// first, then order, then depth, where the smaller z is nearer. In "order before depth", A at z 5
// with order 2 beats B at z -5 with order 1.
TEST_F(PointerRouting, TheTopmostColliderInDrawingOrderIsHit) {
    const DrawOrderCase cases[] = {
        {"layer before order", {true, "Foreground", 0}, {true, "Default", 99}, "A"},
        {"an earlier layer lies beneath", {true, "Background", 5}, {true, "Default", 0}, "B"},
        {"order before depth", {true, "Default", 2, 5.0f}, {true, "Default", 1, -5.0f}, "A"},
        {"nearer depth at equal order", {true, "Default", 0, 1.0f}, {true, "Default", 0, -1.0f}, "B"},
        {"a parent's renderer counts", {true, "Foreground", 0, 0.0f, true}, {true, "Default", 3}, "A"},
        {"no renderer lies beneath any renderer", {false, "Default", 0, -5.0f}, {true, "Background", 0, 5.0f}, "B"},
    };
    for (const DrawOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the scene up again, because each case puts its own A and B on the same spot and
        // older ones would compete for the tap.
        SetUp();
        auto make = [this](const char* name, const Drawn& d) {
            Transform* parent = nullptr;
            if (d.rendererOnParent) {
                GameObject* holder = GameObject::Create(std::string(name) + "Parent");
                holder->transform()->SetPosition({0.0f, 0.0f, d.z});
                parent = holder->transform();
            }
            GameObject* g = MakeTouchable(name, {0.0f, 0.0f, d.z}, parent);
            // Leaves a collider without any renderer, which must lose even to the rearmost layer
            // and from a nearer z.
            if (!d.renderer) return;
            // The collider stays on the child while the renderer goes on the parent, so the
            // sorting values have to be found by looking up the hierarchy.
            GameObject* owner = parent ? parent->gameObject() : g;
            auto* r = owner->AddComponent<SilentRenderer>();
            r->SetSortingLayer(d.layer);
            r->sortingOrder = d.order;
        };
        make("A", c.a);
        make("B", c.b);
        Tap(Centre());
        const std::string winner = c.expected;
        EXPECT_EQ(log, (std::vector<std::string>{"Down:" + winner, "Up:" + winner, "Click:" + winner}));
        log.clear();
    }
}

TEST_F(PointerRouting, APressOnNothingReachesNobodyButIsStillATouch) {
    MakeTouchable("Crate", {0, 0, 0});
    MakeTouchable("SwitchedOff", {3, 0, 0})->SetActive(false);
    GameObject* disabled = MakeTouchable("Disabled", {-3, 0, 0});
    disabled->GetComponent<PointerRecorder>()->SetEnabled(false);

    // One press on empty ground, one on the inactive object and one on the object whose only
    // receiver is disabled. Each must still count as a touch.
    for (Vector2 world : {Vector2{0, 3}, Vector2{3, 0}, Vector2{-3, 0}}) {
        Input::InjectPointerDown(PixelAt(world));
        Frame();
        EXPECT_EQ(Input::touchCount(), 1);
        Input::InjectPointerUp(PixelAt(world));
        Frame();
    }
    // Without a camera the world cannot be asked at all.
    GameObject::Destroy(camera->gameObject());
    // Destroy takes effect at the end of a frame, so the camera is gone only after this one.
    Frame();
    // This is the pixel over the crate at the world's origin, so with a camera the tap would have
    // been logged.
    Tap({640, 360});
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

struct ReleaseCase {
    const char* name;
    std::vector<float> movesX;  // pixels right of the press, one frame each
    float releaseX;
    std::vector<std::string> expected;
};

TEST_F(PointerRouting, ReleaseGoesToThePressedObjectAndClicksOnlyWithinTheTapDistance) {
    MakeTouchable("Crate", {0, 0, 0});  // 72 pixels wide around the press
    MakeTouchable("Door", {1.2f, 0, 0});
    // The offsets in the table are chosen around this limit, so the cases mean nothing if it
    // differs.
    ASSERT_FLOAT_EQ(Input::tapDistance(), 28.8f);
    const ReleaseCase cases[] = {
        {"in place", {}, 0.0f, {"Down:Crate", "Up:Crate", "Click:Crate"}},
        {"a small slip", {10.0f}, 20.0f, {"Down:Crate", "Up:Crate", "Click:Crate"}},
        {"away and back", {300.0f}, 5.0f, {"Down:Crate", "Up:Crate", "Click:Crate"}},
        {"beyond the tap distance, still on it", {}, 32.0f, {"Down:Crate", "Up:Crate"}},
        {"over another object", {60.0f}, 86.0f, {"Down:Crate", "Up:Crate"}},
        {"over nothing", {}, 400.0f, {"Down:Crate", "Up:Crate"}},
    };
    const Vector2 press = Centre();
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Input::InjectPointerDown(press);
        Frame();
        for (float x : c.movesX) {
            Input::InjectPointerMove({press.x + x, press.y});
            Frame();
        }
        Input::InjectPointerUp({press.x + c.releaseX, press.y});
        Frame();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(PointerRouting, EventsCarryPositionsAndTheObjectsInvolved) {
    GameObject* crate = MakeTouchable("Crate", {1, 1, 0});
    auto* recorder = crate->GetComponent<PointerRecorder>();
    const Vector2 press = PixelAt({1.0f, 1.0f});
    // One unit is 72 pixels and screen y points down: 640 + 72 = 712 and 360 - 72 = 288.
    ASSERT_NEAR(press.x, 712.0f, 1e-3f);
    ASSERT_NEAR(press.y, 288.0f, 1e-3f);

    Input::InjectPointerDown(press, 3);
    Frame();
    EXPECT_EQ(recorder->lastEvent.pointerId, 3);
    EXPECT_EQ(recorder->lastEvent.pressPosition, press);
    EXPECT_NEAR(recorder->lastEvent.worldPosition.x, 1.0f, 1e-4f);
    EXPECT_NEAR(recorder->lastEvent.worldPosition.y, 1.0f, 1e-4f);
    EXPECT_EQ(recorder->lastEvent.delta, Vector2{});
    EXPECT_EQ(recorder->lastEvent.hitObject, crate);
    EXPECT_EQ(recorder->lastEvent.pressedObject, crate);
    EXPECT_FALSE(recorder->lastEvent.pressedOnInterface);

    Input::InjectPointerMove({press.x + 10, press.y}, 3);
    Frame();
    Input::InjectPointerUp({press.x + 500, press.y}, 3);
    Frame();
    EXPECT_EQ(log.back(), "Up:Crate");
    EXPECT_EQ(recorder->lastEvent.position, (Vector2{press.x + 500, press.y}));
    EXPECT_EQ(recorder->lastEvent.pressPosition, press);
    // The delta counts from the previous position, not from the press: 500 - 10 = 490.
    EXPECT_EQ(recorder->lastEvent.delta, (Vector2{490, 0}));
    // The release is far off the crate, so nothing is hit there, yet the pressed object still
    // receives Up.
    EXPECT_EQ(recorder->lastEvent.hitObject, nullptr);
    EXPECT_EQ(recorder->lastEvent.pressedObject, crate);
}

TEST_F(PointerRouting, EachFingerIsRoutedOnItsOwn) {
    MakeTouchable("Left", {-2, 0, 0});
    MakeTouchable("Right", {2, 0, 0});
    Input::InjectPointerDown(PixelAt({-2, 0}), 0);
    Input::InjectPointerDown(PixelAt({2, 0}), 1);
    Frame();
    // The finger that came down last is lifted first, so the order of Up events shows that each
    // follows its own pointer id.
    Input::InjectPointerUp(PixelAt({2, 0}), 1);
    Frame();
    Input::InjectPointerUp(PixelAt({-2, 0}), 0);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Down:Left", "Down:Right", "Up:Right", "Click:Right", "Up:Left",
                                             "Click:Left"}));
}

// Once the first receiver has destroyed or switched off the object, the second must not hear of
// the same press, and the later release must bring neither Up nor Click. A destroyed object exists
// until the frame ends, so delivery has to check its state and not just whether it is there.
TEST_F(PointerRouting, AHandlerMayDestroyOrSwitchOffItsObjectDuringDelivery) {
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        SetUp();
        GameObject* crate = MakeTouchable("Crate", {0, 0, 0});
        crate->GetComponent<PointerRecorder>()->onDown = [crate, destroy](const PointerEvent&) {
            if (destroy) GameObject::Destroy(crate);
            else crate->SetActive(false);
        };
        crate->AddComponent<PointerRecorder>()->log = &log;  // a second receiver, told after the first
        Tap(Centre());
        EXPECT_EQ(log, (std::vector<std::string>{"Down:Crate"}));
        log.clear();
    }
}

}  // namespace
}  // namespace input_test
