// When the alarm desk's event comes and which one: the phone call or the jailbreak, by the jail's
// fill and the drawn times; popups hold it back; a station that is leaving lets it drop.

#include <gtest/gtest.h>

#include <limits>

#include "AlertFixture.h"
#include "core/scenes/SceneNames.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"

using namespace kelvaro;

namespace {

// Checks the timing of the desk's single event, first on the bare drawing function and then in the
// small fixture scene. LoadDesk brings up a desk with times already drawn, and SetUpEvent replaces
// them where a test needs exact seconds. SecondsUntil or a fixed wait then runs the clock, and the
// log tells which event came. Tests that loop over cases rebuild the fixture for each one, so that
// no scene, popup or log line carries over.
class StationEventTest : public alert_test::AlertFixture {};

// Needs no scene: the drawing and the choice are static functions of the crook count and the
// times.
TEST(StationEventTimes, TheFullerTheJailTheSoonerTheBreakAndAFullJailAlwaysBreaks) {
    struct Case {
        std::size_t crooks;
        float jailbreakMax;  // the latest break, or 0 for never
    };
    // The latest break moves three seconds earlier per crook: 27 s for one, 24 for two, 18 for
    // four and 15 for five. The 0 of the empty jail is not compared with anything.
    for (const Case& c : {Case{0, 0.0f}, Case{1, 27.0f}, Case{2, 24.0f}, Case{4, 18.0f}, Case{5, 15.0f}}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            // A fixed seed makes each draw repeatable, so a failing case fails again on the next
            // run.
            engine::Random::SetMasterSeed(seed);
            const StationMediator::EventTimes t = StationMediator::DrawEventTimes(c.crooks);
            EXPECT_GE(t.phone, 10.0f);
            EXPECT_LE(t.phone, 20.0f);
            if (c.crooks == 0) {
                // Exact equality is right here: the largest float is a marker for never and not a
                // computed time.
                EXPECT_EQ(t.jailbreak, std::numeric_limits<float>::max());
                EXPECT_FALSE(StationMediator::IsJailbreak(t, c.crooks));
            } else {
                EXPECT_GE(t.jailbreak, 10.0f) << c.crooks;
                EXPECT_LE(t.jailbreak, c.jailbreakMax) << c.crooks;
            }
            // The telephone may well be drawn earlier than the break here, and the choice must
            // still be the break.
            if (c.crooks == 5) {
                EXPECT_TRUE(StationMediator::IsJailbreak(t, c.crooks)) << "seed " << seed;
            }
        }
    }
}

TEST_F(StationEventTest, AnEmptyJailAlwaysRingsBetweenTenAndTwentySeconds) {
    for (std::uint32_t seed : {1u, 7u, 23u, 99u}) {
        // The framework has already called SetUp before the body, so each round first takes that
        // fixture down. The last round's fixture is left for the framework's own TearDown.
        TearDown();
        SetUp();
        log.Clear();
        // Has to come before LoadDesk, because this test keeps the times that are drawn while the
        // desk loads.
        engine::Random::SetMasterSeed(seed);
        LoadDesk();
        const float rang = SecondsUntil(alert_test::RINGS, 21.0f);
        // LoadDesk has already run two frames before the counting starts, hence the small
        // allowance. A call that never comes gives -1 and fails here as well.
        EXPECT_GE(rang, 10.0f - 0.1f) << "seed " << seed;
        EXPECT_LE(rang, 20.0f) << "seed " << seed;
        EXPECT_TRUE(alert()->isRinging());
        EXPECT_TRUE(Active("AlertFixture/Desk/Ringing"));
        EXPECT_TRUE(Active("AlertFixture/Desk/Answer"));
        EXPECT_TRUE(log.Contains("Starting loop id=TelephoneRings"));
        EXPECT_EQ(log.Count(alert_test::BREAKS_OUT), 0u);
    }
}

TEST_F(StationEventTest, TheEarlierTimeWinsWithCrooksInTheJailAndAFullJailBreaksWhateverTheTimes) {
    struct Case {
        std::size_t crooks;
        float phone;
        float jailbreak;
        bool breaksOut;
        float at;
    };
    // With two crooks 15 / 12 breaks at 12 and 11 / 18 rings at 11. With five, 11 / 14 breaks at
    // 11 and 12 / 10.5 at 10.5: a full jail takes the smaller time, whichever event it was drawn
    // for.
    for (const Case& c : {Case{2, 15.0f, 12.0f, true, 12.0f}, Case{2, 11.0f, 18.0f, false, 11.0f},
                          Case{5, 11.0f, 14.0f, true, 11.0f}, Case{5, 12.0f, 10.5f, true, 10.5f}}) {
        TearDown();
        SetUp();
        log.Clear();
        LoadDesk(alert_test::FIXTURE_SCENE, c.crooks);
        mediator()->SetUpEvent({c.phone, c.jailbreak});
        const float at = SecondsUntil(c.breaksOut ? alert_test::BREAKS_OUT : alert_test::RINGS, 20.0f);
        EXPECT_NEAR(at, c.at, 0.05f) << c.crooks << " crooks, " << c.phone << " / " << c.jailbreak;
        // The other event must not have come first, which the wait for the expected text would not
        // notice.
        EXPECT_EQ(log.Count(c.breaksOut ? alert_test::RINGS : alert_test::BREAKS_OUT), 0u);
        EXPECT_EQ(mission()->gangstersCaught.empty(), c.breaksOut) << "a breakout empties the jail, a call does not";
        EXPECT_EQ(mediator()->acceptingInput(), !c.breaksOut);
    }
}

TEST_F(StationEventTest, TheJailbreakRunsItsSequenceAndEndsInTheChaseOnFootWithANewMission) {
    LoadDesk(alert_test::FIXTURE_SCENE, 3);
    // The break starts at 10 s, and the checks below look at about 0.1, 2.2, 3.2, 5.2, 8.2 and
    // 11.2 s after it. Each pair of looks brackets one step of the sequence.
    mediator()->SetUpEvent({20.0f, 10.0f});
    Seconds(10.1f);
    EXPECT_TRUE(house()->isLeaving()) << "the breakout is this visit's one leave";
    EXPECT_EQ(ViewAt<CameraControllerHouseView>("AlertFixture/Camera")->lockCount(), 1);
    Seconds(2.1f);
    EXPECT_TRUE(log.Contains("Requested to play Explosion"));
    EXPECT_TRUE(Active("AlertFixture/Smoke"));
    Seconds(1.0f);
    EXPECT_FALSE(Active("AlertFixture/Jail/Bars"));
    EXPECT_TRUE(Active("AlertFixture/Jail/Broken"));
    // The light must still be off once the bars are broken: the alarm answers the breakout and
    // does not open it.
    EXPECT_FALSE(Active("AlertFixture/AlertLight"));
    Seconds(2.0f);
    EXPECT_TRUE(Active("AlertFixture/AlertLight"));
    EXPECT_TRUE(log.Contains("Starting loop id=StationAlert"));
    EXPECT_EQ(log.Count(alert_test::TRANSITION), 0u);
    Seconds(3.0f);
    EXPECT_EQ(log.Count(alert_test::TRANSITION), 1u);
    Seconds(3.0f);
    EXPECT_TRUE(IsLoaded(SceneNames::CHASE_ON_FOOT));
    EXPECT_FALSE(IsLoaded(alert_test::FIXTURE_SCENE));
    EXPECT_NE(mission()->selectedMissionGangster, CharacterId::None);
    EXPECT_TRUE(mission()->gangstersCaught.empty());
}

TEST_F(StationEventTest, AnOpenPopupHoldsTheCallBackInStepsOfASecond) {
    LoadDesk();
    mediator()->SetUpEvent({10.0f, std::numeric_limits<float>::max()});
    ui()->AddActivePopup();
    // Stops between two looks on purpose. A call that came the moment the popup closed would ring
    // after one frame and not after 0.7 s.
    Seconds(12.3f);
    EXPECT_EQ(log.Count(alert_test::RINGS), 0u);
    ui()->RemoveActivePopup();
    // The wait looks again a whole second after the last look: at 11, 12 and then 13 s.
    EXPECT_NEAR(SecondsUntil(alert_test::RINGS, 2.0f), 0.7f, 0.06f);
}

TEST_F(StationEventTest, APopupOverTheRingingPhoneSilencesItUntilItCloses) {
    LoadDesk();
    mediator()->SetUpEvent({10.0f, std::numeric_limits<float>::max()});
    Seconds(10.1f);
    ASSERT_TRUE(alert()->isRinging());
    engine::GameObject* ringing = engine::ScriptDriver::FindObject("AlertFixture/Desk/Ringing");
    ui()->AddActivePopup();
    // The desk notices popups as frames run, so each change needs one frame before it can be
    // checked.
    Frames(1);
    EXPECT_FALSE(alert()->isRinging());
    EXPECT_FALSE(ringing->activeSelf());
    EXPECT_TRUE(log.Contains("Stopping loop id=TelephoneRings"));
    ui()->AddActivePopup();  // a second popup over the first
    ui()->RemoveActivePopup();
    Frames(1);
    EXPECT_FALSE(alert()->isRinging()) << "one popup is still open";
    ui()->RemoveActivePopup();
    Frames(1);
    EXPECT_TRUE(alert()->isRinging());
    EXPECT_TRUE(ringing->activeSelf());
}

TEST_F(StationEventTest, APendingEventDoesNothingOnceTheStationIsLeaving) {
    struct Case {
        const char* name;
        bool carFirst;  // the car, else the house's home button (the house's leave)
    };
    for (const Case& c : {Case{"car before the phone", true}, Case{"home before the phone", false}}) {
        TearDown();
        SetUp();
        log.Clear();
        LoadDesk(alert_test::FIXTURE_SCENE, 2);
        mediator()->SetUpEvent({10.0f, 12.0f});
        Seconds(1.0f);
        if (c.carFirst) {
            desk->OnCarTouched();
        } else {
            // Takes the leave without loading another scene, so the desk stays alive and could
            // still ring.
            ASSERT_TRUE(house()->TryStartLeaving());
        }
        Seconds(2.5f);
        if (c.carFirst) {
            EXPECT_TRUE(IsLoaded(SceneNames::PATROL)) << c.name;
            EXPECT_FALSE(IsLoaded(alert_test::FIXTURE_SCENE)) << c.name;
            EXPECT_EQ(mission()->gangstersCaught.size(), 2u) << c.name;
        } else {
            // Brings the clock to 15.5 s, past both the call at 10 and the break at 12.
            Seconds(12.0f);
            EXPECT_EQ(log.Count(alert_test::RINGS), 0u) << c.name;
            EXPECT_EQ(log.Count(alert_test::BREAKS_OUT), 0u) << c.name;
            EXPECT_EQ(mission()->gangstersCaught.size(), 2u) << c.name;
        }
    }
}

}  // namespace
