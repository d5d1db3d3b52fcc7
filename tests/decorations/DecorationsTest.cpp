/*
 * Drives the touchable and self-running decorations and checks what a player would notice: which
 * objects are switched on and which clips have started. A test builds its component on a
 * switched-off object, sets the fields, then switches the object on so that startup sees them.
 * Touches are mostly direct OnTouch calls, with frames run only where time or input matters.
 * Sounds are read from the audio device's journal, which is cleared wherever a new count begins.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "decorations/DeactivateAfterTouch.h"
#include "decorations/DecorationTestFixture.h"
#include "decorations/DoorDecoration.h"
#include "decorations/LightDecoration.h"
#include "decorations/PlayEffectOnTrigger.h"
#include "decorations/RandomItemDecoration.h"
#include "decorations/TimedAutoDestroy.h"
#include "decorations/TouchTrigger.h"
#include "decorations/WatertapDecoration.h"
#include "platform/base/Random.h"
#include "platform/input/PointerEvent.h"
#include "platform/physics/BoxCollider2D.h"

using namespace kelvaro;
using decorations_test::FRAME;
using Strings = std::vector<std::string>;

namespace {

class DecorationsTest : public decorations_test::DecorationFixture {
protected:
    struct Door {
        DoorDecoration* door;
        engine::GameObject* open;
        engine::GameObject* closed;
    };
    // Both pictures are made active, whatever isOpen says, so Shows cannot hold until the waking
    // door has applied its state. The door itself stays off for the caller to add closeOnOpen
    // before Wake.
    static Door MakeDoor(const std::string& name, bool isOpen, AudioId openSound, AudioId closeSound) {
        auto* door = MakeOff<DoorDecoration>(name);
        Door d{door, Make(name + "/Open"), Make(name + "/Closed")};
        door->open = d.open;
        door->closed = d.closed;
        door->audioIdOpen = openSound;
        door->audioIdClose = closeSound;
        door->_isOpen = isOpen;
        return d;
    }
    static void Wake(engine::Component* component) { component->gameObject()->SetActive(true); }
    // True only when the flag and both pictures agree, so a door with both pictures on or both off
    // fails for either value of open.
    static bool Shows(const Door& d, bool open) {
        return d.door->isOpen() == open && d.open->activeSelf() == open && d.closed->activeSelf() == !open;
    }
};

TEST_F(DecorationsTest, OfTwoDoorsThatListEachOtherOpeningOneClosesTheOtherSilently) {
    Door a = MakeDoor("A", false, AudioId::ClosetDoorOpen, AudioId::ClosetDoorClose);
    Door b = MakeDoor("B", true, AudioId::LockerDoorOpen, AudioId::LockerDoorClose);
    // The lists form a cycle: opening A closes B, and B in turn lists A. Each door has its own
    // pair of clips, so the journal tells which of them made a sound.
    a.door->closeOnOpen = {b.door};
    b.door->closeOnOpen = {a.door};
    Wake(a.door);
    Wake(b.door);
    // The scene's start state is shown, forced, without a sound.
    EXPECT_TRUE(Shows(a, false));
    EXPECT_TRUE(Shows(b, true));
    EXPECT_TRUE(Started().empty());

    a.door->OnTouch();
    EXPECT_TRUE(Shows(a, true));
    EXPECT_TRUE(Shows(b, false));
    // B closed as well, yet lockerClose is not in the journal: only the touched door is heard.
    EXPECT_EQ(Started(), Strings{"open"});

    ClearSounds();
    a.door->OnTouch();
    EXPECT_TRUE(Shows(a, false));
    EXPECT_TRUE(Shows(b, false));
    EXPECT_EQ(Started(), Strings{"close"});

    // Closing a closed door changes nothing; opening B closes A, already closed, and A stays so.
    a.door->Close();
    b.door->OnTouch();
    EXPECT_TRUE(Shows(a, false));
    EXPECT_TRUE(Shows(b, true));
}

TEST_F(DecorationsTest, ALightStartsEitherWayAndEveryTouchPlaysTheSoundOfItsNewState) {
    // Collects the start states over twelve seeds; one seed can show only one of the two values,
    // so the closing check needs the whole run.
    std::set<bool> starts;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::SetMasterSeed(seed);
        auto* light = MakeOff<LightDecoration>("Lamp");
        light->on = Make("Lamp/On");
        light->off = Make("Lamp/Off");
        Wake(light);
        starts.insert(light->isOn());
        EXPECT_EQ(light->on->activeSelf(), light->isOn());
        EXPECT_EQ(light->off->activeSelf(), !light->isOn());
        ClearSounds();
        Strings expected;
        for (int touch = 0; touch < 3; ++touch) {
            light->OnTouch();
            // The expected clip is taken from the state after the touch: a lamp that starts on
            // gives off, on, off.
            expected.push_back(light->isOn() ? "on" : "off");
            EXPECT_EQ(light->on->activeSelf(), light->isOn());
        }
        EXPECT_EQ(Started(), expected);
        engine::GameObject::Destroy(light->gameObject());
    }
    EXPECT_EQ(starts, (std::set<bool>{false, true}));
}

TEST_F(DecorationsTest, ATapWithTheDefaultStatesStartsIdleAndTouchesAlternate) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        engine::Random::SetMasterSeed(seed);
        auto* tap = MakeOff<WatertapDecoration>("Tap");
        Wake(tap);
        RunFor(FRAME);
        Strings seen{tap->currentState()};
        for (int touch = 0; touch < 3; ++touch) {
            tap->OnTouch();
            seen.push_back(tap->currentState());
        }
        EXPECT_EQ(seen, (Strings{"idle", "on", "idle", "on"})) << "seed " << seed;
        engine::GameObject::Destroy(tap->gameObject());
    }
}

TEST_F(DecorationsTest, DeactivateAfterTouchGoesAtTheCountedTouch) {
    struct Case {
        int needed;
        std::vector<bool> activeAfterEach;
    };
    // With 3 needed, touches one and two leave the container on, the third switches it off, and
    // the fourth must not bring it back.
    const Case cases[] = {
        {3, {true, true, false, false}},
        {1, {false, false}},
        {0, {false}},  // no count set: the first touch already reaches it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.needed);
        auto* web = MakeOff<DeactivateAfterTouch>("Cobweb");
        engine::GameObject* container = Make("Cobweb/Art");
        web->container = container;
        web->amountTouchesToDeactivate = c.needed;
        Wake(web);
        for (std::size_t i = 0; i < c.activeAfterEach.size(); ++i) {
            web->OnTouch();
            EXPECT_EQ(container->activeSelf(), c.activeAfterEach[i]) << "touch " << i + 1;
        }
    }
}

TEST_F(DecorationsTest, PlayEffectOnTriggerThatBlocksIgnoresTriggersUntilItsSoundHasEnded) {
    struct Case {
        bool block;
        Strings startsAfterSecond;  // a second trigger 0.2 s into the 0.5 s sound
        Strings startsAfterThird;   // a third after the sound has ended
    };
    const Strings one{"siren"};
    const Strings two{"siren", "siren"};
    const Strings three{"siren", "siren", "siren"};
    // The lists are cumulative, since the journal is cleared once per case. Blocking drops the
    // second trigger, so the third makes two starts; without blocking all three triggers are
    // heard.
    const Case cases[] = {{true, one, two}, {false, two, three}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        ClearSounds();
        auto* effect = MakeOff<PlayEffectOnTrigger>("Alarm");
        effect->effectId = AudioId::StationAlert;
        effect->blockInputWhilePlaying = c.block;
        Wake(effect);
        effect->OnTrigger();
        RunFor(0.2f);
        effect->OnTrigger();
        EXPECT_EQ(Started(), c.startsAfterSecond);
        // This brings the time to 0.7 s, past the 0.5 s at which the first sound ends, so a
        // blocking effect accepts input again.
        RunFor(0.5f);
        EXPECT_TRUE(effect->acceptingInput());
        effect->OnTrigger();
        EXPECT_EQ(Started(), c.startsAfterThird);
        engine::GameObject::Destroy(effect->gameObject());
        RunFor(FRAME);
    }
}

TEST_F(DecorationsTest, ATouchTriggerFiresOnItsColliderAndWithoutOneWarnsOnceAndNeverFires) {
    engine::GameObject* lamp = Make("Lamp", false);
    lamp->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 2.0f});
    auto* trigger = lamp->AddComponent<TouchTrigger>();
    auto* counter = lamp->AddComponent<DeactivateAfterTouch>();
    // A limit the test does not reach makes the component a plain touch counter; the second one
    // does the same for the release event.
    counter->amountTouchesToDeactivate = 100;
    auto* released = lamp->AddComponent<DeactivateAfterTouch>();
    released->amountTouchesToDeactivate = 100;
    trigger->onTouchEvent.AddCall(counter, "OnTouch");
    trigger->onTouchReleasedEvent.AddCall(released, "OnTouch");
    Strings order;
    // The count is read at the moment the code listener runs: 0 means the scene event has not yet
    // called OnTouch, so code listeners come first.
    const auto subscription = trigger->onTouched.Connect([&] { order.push_back(counter->amountTouches() == 0 ? "code first" : "event first"); });
    lamp->SetActive(true);
    RunFor(FRAME);
    PressAndRelease(lamp);
    EXPECT_EQ(counter->amountTouches(), 1);
    EXPECT_EQ(released->amountTouches(), 1);
    EXPECT_EQ(order, Strings{"code first"});

    engine::GameObject* bare = Make("Bare", false);
    auto* lonely = bare->AddComponent<TouchTrigger>();
    auto* never = bare->AddComponent<DeactivateAfterTouch>();
    lonely->onTouchEvent.AddCall(never, "OnTouch");
    bool touched = false;
    const auto other = lonely->onTouched.Connect([&] { touched = true; });
    bare->SetActive(true);
    RunFor(FRAME);
    // Whatever routes a pointer to it, it stays silent.
    lonely->OnPointerDown({});
    lonely->OnPointerUp({});
    PressAndRelease(bare);
    EXPECT_FALSE(touched);
    EXPECT_EQ(never->amountTouches(), 0);
    EXPECT_EQ(log.Count("[TouchTrigger] Collider2D missing on object Bare"), 1u);
    EXPECT_FALSE(log.Contains("Collider2D missing on object Lamp"));
}

TEST_F(DecorationsTest, ARandomItemDecorationShowsExactlyOneOfItsItems) {
    std::set<int> chosen;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::SetMasterSeed(seed);
        auto* poster = MakeOff<RandomItemDecoration>("Poster");
        std::vector<engine::GameObject*> items{Make("A"), Make("B"), Make("C")};
        for (engine::GameObject* item : items) poster->items.emplace_back(item);
        Wake(poster);
        // The three items start active, so a count of one also proves that the other two were
        // switched off. Posters of earlier seeds are not destroyed, but each round looks only at
        // its own items.
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            if (items[static_cast<std::size_t>(i)]->activeSelf()) {
                ++shown;
                chosen.insert(i);
            }
        }
        EXPECT_EQ(shown, 1);
    }
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(DecorationsTest, TimedAutoDestroyRemovesAfterItsSecondsOrAtOnce) {
    auto* puff = MakeOff<TimedAutoDestroy>("Puff");
    puff->secondsUntilRemove = 1;
    auto* splash = MakeOff<TimedAutoDestroy>("Splash");
    // A Ref tests false once its object is destroyed, where a raw pointer would be left dangling.
    // The references are taken before anything is switched on, as Splash may vanish at once.
    const engine::Ref<engine::GameObject> puffObject(puff->gameObject());
    const engine::Ref<engine::GameObject> splashObject(splash->gameObject());
    puffObject->SetActive(true);
    splashObject->SetActive(true);
    RunFor(0.2f);
    EXPECT_FALSE(splashObject);
    EXPECT_TRUE(puffObject);
    RunFor(1.0f);
    EXPECT_FALSE(puffObject);
}

}  // namespace
