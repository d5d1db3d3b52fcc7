/*
 * Checks calls that are put off by a number of seconds and tied to the component that asked for
 * them. A delay of zero or less runs the call on the spot; a longer one runs it in a later frame,
 * unless the component's object was switched off or destroyed before then.
 */
#include <gtest/gtest.h>

#include "core/utils/ComponentExtensions.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

using namespace kelvaro;

namespace {

class Holder : public engine::Component {};

class DelayedCalls : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }
    static void Frames(int n) {
        // A frame lasts 0.1 seconds here. A delay of 0.35 is still open after 2 frames (0.2) and
        // over after 5 (0.5), with a wide margin for rounding on both sides.
        for (int i = 0; i < n; ++i) engine::World::Get().RunFrame(0.1f);
    }
};

TEST_F(DelayedCalls, NoDelayCallsBeforeReturning) {
    auto* h = engine::GameObject::Create("H")->AddComponent<Holder>();
    for (float delay : {0.0f, -1.0f}) {
        int calls = 0;
        ComponentExtensions::ExecuteDelayed(h, delay, [&] { ++calls; });
        // No frame has run, so the call must have happened inside ExecuteDelayed.
        EXPECT_EQ(calls, 1) << delay;
    }
}

TEST_F(DelayedCalls, CallsAfterTheDelayUnlessTheObjectIsSwitchedOffOrDestroyed) {
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<Holder>();
    auto* off = engine::GameObject::Create("Off")->AddComponent<Holder>();
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<Holder>();
    int keptCalls = 0, offCalls = 0, goneCalls = 0;
    ComponentExtensions::ExecuteDelayed(kept, 0.35f, [&] { ++keptCalls; });
    ComponentExtensions::ExecuteDelayed(off, 0.35f, [&] { ++offCalls; });
    ComponentExtensions::ExecuteDelayed(gone, 0.35f, [&] { ++goneCalls; });
    Frames(2);
    EXPECT_EQ(keptCalls, 0);
    off->gameObject()->SetActive(false);
    engine::GameObject::Destroy(gone->gameObject());
    off->gameObject()->SetActive(true);  // switching back on does not revive the call
    Frames(3);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(offCalls, 0);
    EXPECT_EQ(goneCalls, 0);
}

}  // namespace
