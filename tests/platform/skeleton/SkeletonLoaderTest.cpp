/*
 * Checks how figure documents turn into data: what a good one yields, what a bad one logs, how
 * durations and key order are settled, how the cache shares results, and how curves evaluate. Most
 * loader tests pass JSON text to LoadFromText with a made-up document name, which then opens the
 * logged message, while a LogCapture gathers the lines. The test figure goes through the cache
 * instead, which keeps its data until the World is reset; the fixture therefore resets around each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonTestFigure.h"

using namespace engine;

namespace {

class SkeletonLoading : public ::testing::Test {
protected:
    // A reset also empties the figure data cache, so a test that loads the test figure really
    // reads it again instead of receiving data that an earlier test used or changed.
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override { World::Get().Reset(); }
};

TEST_F(SkeletonLoading, ReadsTheTestFigure) {
    // Opened before the load, since the loader logs while it reads; a capture made afterwards
    // would see nothing and the check below would prove little.
    LogCapture log;
    const auto data = skeleton_test::LoadCop();
    ASSERT_TRUE(data);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

    ASSERT_EQ(data->bones().size(), 5u);
    // A parent is stored as an index into the bone list, with -1 for a bone that has none.
    EXPECT_EQ(data->FindBone("arm")->parent, data->FindBoneIndex("torso"));
    EXPECT_FLOAT_EQ(data->FindBone("arm")->rotation, -90.0f);
    EXPECT_EQ(data->FindBone("root")->parent, -1);

    ASSERT_EQ(data->slots().size(), 5u);
    EXPECT_EQ(data->slots()[0].name, "body");  // draw order is list order
    EXPECT_EQ(data->slots()[4].name, "helmet");
    EXPECT_EQ(data->FindSlot("eyes")->attachmentName, "eyes-open");

    ASSERT_TRUE(data->defaultSkin());
    EXPECT_EQ(data->defaultSkin()->attachmentCount(), 5u);
    // A skin finds an attachment by slot index and name together, so the slot's name has to be
    // turned into its index first.
    const auto& head = data->defaultSkin()->GetAttachment(data->FindSlotIndex("head"), "head");
    ASSERT_TRUE(head);
    EXPECT_FLOAT_EQ(head->regionWidth, 0.5f);
    // Colour channels are held as fractions of 255, so a channel of 224 reads back as about 0.878.
    // The head has the same name in this skin as in the default one and differs in its tint.
    EXPECT_EQ(data->FindSkin("charPAMx")->GetAttachment(data->FindSlotIndex("head"), "head")->color,
              Color(1.0f, 224.0f / 255.0f, 192.0f / 255.0f, 1.0f));

    EXPECT_FLOAT_EQ(data->AnimationDuration("walk"), 0.8f);     // explicit
    EXPECT_FLOAT_EQ(data->AnimationDuration("blink"), 0.3f);
    EXPECT_FLOAT_EQ(data->AnimationDuration("no-such"), 0.0f);  // unknown gives 0
    EXPECT_EQ(data->FindAnimation("no-such"), nullptr);
    ASSERT_EQ(data->FindAnimation("walk")->events.size(), 1u);
    EXPECT_EQ(data->FindAnimation("walk")->events[0].stringValue, "left");
}

TEST_F(SkeletonLoading, DurationDefaultsToTheLastKeyOrEvent) {
    // One animation for each way to a missing duration: "keys" ends at its last key, 0.7; "marks"
    // has no keys and ends at its event, 1.25; "none" has neither and lasts 0.
    const auto data = SkeletonLoader::LoadFromText(R"({
        "bones": [ { "name": "root" } ],
        "animations": {
            "keys": { "bones": { "root": { "rotate": [ { "time": 0 }, { "time": 0.7, "angle": 5 } ] } } },
            "marks": { "events": [ { "time": 1.25, "name": "late" } ] },
            "none": { }
        } })",
                                                   "inline");
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->AnimationDuration("keys"), 0.7f);
    EXPECT_FLOAT_EQ(data->AnimationDuration("marks"), 1.25f);
    EXPECT_FLOAT_EQ(data->AnimationDuration("none"), 0.0f);
}

struct BadDocument {
    const char* what;
    std::string json;
    // Counted as part of a line, so it may stop before the message ends; the test puts the
    // loader's tag in front of it.
    std::string logged;  // the line names the document and the field
    bool loads;          // whether a figure still comes out
};

// Wraps a fragment in a document with two valid bones, root and hip, so that the one error lies in
// the fragment. The text is appended straight after the bone list: it has to begin with a comma,
// and it must not close the outer object, which happens here.
std::string WithBones(const std::string& rest) {
    return R"({ "bones": [ { "name": "root" }, { "name": "hip", "parent": "root" } ])" + rest + "}";
}

TEST_F(SkeletonLoading, BadInputLogsFileAndFieldAndNeverThrows) {
    // Each row holds a single mistake. The first four leave no usable bone list and give no
    // figure; in the others the mistake costs at most the part it stands in, and a figure still
    // comes out. Indexes in the expected paths count from 0, so bones[1] is the second bone.
    const std::vector<BadDocument> cases = {
        {"not json", "{ bones: ", "bad.json: (document): malformed JSON", false},
        {"not an object", "[1, 2]", "bad.json: (document): expected an object", false},
        {"no bones", R"({ "slots": [] })", "bad.json: bones: a figure needs", false},
        {"bones not a list", R"({ "bones": 3 })", "bad.json: bones: expected a list", false},
        {"unknown parent", R"({ "bones": [ { "name": "a", "parent": "zz" } ] })",
         "bad.json: bones[0].parent: no earlier bone named \"zz\"", true},
        {"duplicate bone", R"({ "bones": [ { "name": "a" }, { "name": "a" } ] })",
         "bad.json: bones[1].name: a second bone named \"a\"", true},
        {"number as text", R"({ "bones": [ { "name": "a", "x": "1" } ] })", "bad.json: bones[0].x: expected a number",
         true},
        {"misspelt field", R"({ "bones": [ { "name": "a", "rotaton": 3 } ] })",
         "bad.json: bones[0].rotaton: unknown field", true},
        {"slot on unknown bone", WithBones(R"(, "slots": [ { "name": "s", "bone": "haed" } ])"),
         "bad.json: slots[0].bone: no bone named \"haed\"", true},
        {"bad colour", WithBones(R"(, "slots": [ { "name": "s", "bone": "hip", "color": "red" } ])"),
         "bad.json: slots[0].color: expected a colour", true},
        {"skin of unknown slot", WithBones(R"(, "skins": { "default": { "nope": { "a": {} } } })"),
         "bad.json: skins.default.nope: no slot named \"nope\"", true},
        {"region out of range",
         WithBones(R"(, "slots": [ { "name": "s", "bone": "hip" } ],
                      "skins": { "k": { "s": { "a": { "region": [0, 0, 2, 1] } } } })"),
         "bad.json: skins.k.s.a.region: expected [x, y, width, height]", true},
        {"timeline of unknown bone", WithBones(R"(, "animations": { "w": { "bones": { "leg": { "rotate": [] } } } })"),
         "bad.json: animations.w.bones.leg: no bone named \"leg\"", true},
        {"unknown curve",
         WithBones(R"(, "animations": { "w": { "bones": { "hip": {
                      "rotate": [ { "time": 0, "curve": "wobbly" } ] } } } })"),
         "bad.json: animations.w.bones.hip.rotate[0].curve: unknown curve \"wobbly\"", true},
        {"negative time",
         WithBones(R"(, "animations": { "w": { "bones": { "hip": { "scale": [ { "time": -1 } ] } } } })"),
         "bad.json: animations.w.bones.hip.scale[0].time: expected a time", true},
        {"event without name", WithBones(R"(, "animations": { "w": { "events": [ { "time": 0.1 } ] } })"),
         "bad.json: animations.w.events[0].name: an event needs a name", true},
        {"negative duration", WithBones(R"(, "animations": { "w": { "duration": -2 } })"),
         "bad.json: animations.w.duration: expected 0 or more seconds", true},
        // Beyond a float a number turns into infinity; every pose computed from it would be void.
        {"huge number", R"({ "bones": [ { "name": "a", "scaleX": 1e39 } ] })",
         "bad.json: bones[0].scaleX: expected a number of at most 3.4e38 either way", true},
        {"huge time",
         WithBones(R"(, "animations": { "w": { "bones": { "hip": { "scale": [ { "time": 1e300 } ] } } } })"),
         "bad.json: animations.w.bones.hip.scale[0].time: expected a time", true},
        {"huge curve",
         WithBones(R"(, "animations": { "w": { "bones": { "hip": {
                      "rotate": [ { "time": 0, "curve": [0, 1e300, 1, 1] } ] } } } })"),
         "bad.json: animations.w.bones.hip.rotate[0].curve: expected \"linear\"", true},
        {"huge whole number", WithBones(R"(, "animations": { "w": { "events": [ { "time": 0, "name": "e", "int": 3000000000 } ] } })"),
         "bad.json: animations.w.events[0].int: expected a whole number from -2147483648 to 2147483647", true},
        {"too short a loop", WithBones(R"(, "animations": { "w": { "duration": 1e-30 } })"),
         "bad.json: animations.w.duration: shorter than a millisecond; a millisecond used", true},
    };
    for (const BadDocument& c : cases) {
        // A new capture for each row keeps lines of earlier rows out of this row's count.
        LogCapture log;
        const auto data = SkeletonLoader::LoadFromText(c.json, "bad.json");
        EXPECT_EQ(static_cast<bool>(data), c.loads) << c.what;
        // Exactly one matching line is wanted, so both silence and a repeated report fail. On
        // failure the first line that was logged is shown, if there is one.
        EXPECT_EQ(log.Count("[SkeletonLoader] " + c.logged), 1u)
            << c.what << (log.lines().empty() ? "" : ": " + log.lines().front().text);
    }
}

TEST_F(SkeletonLoading, ALoopTooShortToCountPlaysAtTheShortestLength) {
    LogCapture log;
    const auto data = SkeletonLoader::LoadFromText(WithBones(R"(, "animations": {
        "blink": { "duration": 1e-30, "events": [ { "time": 0, "name": "tick" } ] } })"),
                                                   "short.json");
    ASSERT_TRUE(data);
    // The requested 1e-30 s is raised to the floor of one millisecond, 0.001 s. Without a floor,
    // the number of loops passed in a frame would be far too large to count.
    EXPECT_FLOAT_EQ(data->AnimationDuration("blink"), 0.001f);
    // Looping it counts its loops in whole numbers: a frame of 1/60 s passes a countable few.
    AnimationState state(data);
    int ticks = 0;
    state.SetAnimation(0, "blink", true)->OnEvent([&](TrackEntry&, const AnimationEvent&) { ++ticks; });
    // Three frames are 0.05 s, or about 50 loops of 0.001 s with one tick each. The bounds of 3
    // and 100 leave room for rounding while still telling apart one tick per frame and a runaway
    // count.
    for (int frame = 0; frame < 3; ++frame) state.Update(1.0f / 60.0f);
    EXPECT_GT(ticks, 3);
    EXPECT_LT(ticks, 100);

    // Played at an absurd speed, a frame passes more loops than a long counts, and then time itself
    // runs out of numbers: each update reports a bounded number of loops, and none after that.
    ticks = 0;
    state.SetAnimation(0, "blink", true)->timeScale = 3e38f;
    for (int frame = 0; frame < 4; ++frame) state.Update(1.0f / 60.0f);
    EXPECT_LE(ticks, 4 * 102);
}

TEST_F(SkeletonLoading, OutOfOrderKeysAreSortedAndStillPlay) {
    LogCapture log;
    // The later key stands first on purpose. Sorted, the keys run from angle 0 at 0 s to angle 100
    // at 1 s.
    const auto data = SkeletonLoader::LoadFromText(R"({
        "bones": [ { "name": "root" } ],
        "animations": { "turn": { "bones": { "root": { "rotate": [
            { "time": 1, "angle": 100 }, { "time": 0, "angle": 0 } ] } } } } })",
                                                   "unsorted.json");
    ASSERT_TRUE(data);
    EXPECT_TRUE(log.Contains("unsorted.json: animations.turn.bones.root.rotate: keys are not in time order"));
    Skeleton skeleton(data);
    // The animation is applied directly, without an AnimationState, so the test opens the pose
    // itself before Apply writes into it.
    skeleton.BeginPose();
    data->FindAnimation("turn")->Apply(skeleton, 0.5f);
    // Halfway between the sorted keys, with no curve named and so linear: 0 + (100 - 0) * 0.5 =
    // 50.
    EXPECT_FLOAT_EQ(skeleton.bones()[0].rotation, 50.0f);
}

TEST_F(SkeletonLoading, CacheSharesDataLogsAMissingFileOnceAndForgetsOnReset) {
    const auto a = skeleton_test::LoadCop();
    // Compares the pointers, not the contents: both callers hold the same object.
    EXPECT_EQ(a, skeleton_test::LoadCop());

    LogCapture log;
    EXPECT_FALSE(SkeletonDataCache::Load("skeletons/DoesNotExist"));
    // The failure is remembered as well, so asking again fails without a second line.
    EXPECT_FALSE(SkeletonDataCache::Load("skeletons/DoesNotExist"));
    EXPECT_EQ(log.Count("[SkeletonDataCache::Load] Cannot read figure file skeletons/DoesNotExist"), 1u);
    EXPECT_TRUE(log.Contains("skeletons/DoesNotExist.json"));

    World::Get().Reset();
    // The old data is still held by a, so its address cannot be reused; a different pointer
    // therefore means that the figure was loaded anew.
    EXPECT_NE(a, skeleton_test::LoadCop());
}

// The root is put in front of relative paths and ".json" is added where it is lacking; a path that
// already has the extension does not get it twice, and an absolute path passes through unchanged.
TEST_F(SkeletonLoading, PathsResolveUnderTheAssetRoot) {
    const std::string expected = SkeletonDataCache::assetRoot() + "/skeletons/Cop.json";
    EXPECT_EQ(SkeletonDataCache::ResolveFile("skeletons/Cop"), expected);
    EXPECT_EQ(SkeletonDataCache::ResolveFile("skeletons/Cop.json"), expected);
    EXPECT_EQ(SkeletonDataCache::ResolveFile("/abs/Cop.json"), "/abs/Cop.json");
}

// One sample of a curve: t is the share of the time between two keys, expected the share of the
// change reached by then.
struct CurveCase {
    const char* what;
    Curve curve;
    float t;
    float expected;
};

TEST(SkeletonCurve, EvaluatesEachKind) {
    // Some values worked out: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75; InBack at 0.2 is 2.70158 *
    // 0.008 - 1.70158 * 0.04, about -0.0465. A bezier takes t as x, not as the curve's own
    // parameter: for (0.5, 0, 1, 1), x = 0.5 is reached near parameter 0.347, where y is about
    // 0.28.
    const std::vector<CurveCase> cases = {
        {"linear", Curve::Linear(), 0.3f, 0.3f},
        {"stepped holds", Curve::Stepped(), 0.99f, 0.0f},
        {"stepped arrives", Curve::Stepped(), 1.0f, 1.0f},
        {"ease in", Curve::Eased(CurveEase::InQuad), 0.5f, 0.25f},
        {"ease out", Curve::Eased(CurveEase::OutQuad), 0.5f, 0.75f},
        {"ease in-out middle", Curve::Eased(CurveEase::InOutSine), 0.5f, 0.5f},
        {"back overshoots below 0", Curve::Eased(CurveEase::InBack), 0.2f, -0.0465f},
        {"bezier on the diagonal", Curve::Bezier(1.0f / 3, 1.0f / 3, 2.0f / 3, 2.0f / 3), 0.4f, 0.4f},
        {"bezier ease-in", Curve::Bezier(0.5f, 0.0f, 1.0f, 1.0f), 0.5f, 0.28f},
        {"bezier start", Curve::Bezier(0.5f, 0.0f, 1.0f, 1.0f), 0.0f, 0.0f},
        {"bezier end", Curve::Bezier(0.5f, 0.0f, 1.0f, 1.0f), 1.0f, 1.0f},
    };
    // The tolerance of 0.02 allows for an approximated bezier, yet is narrow enough that the
    // InBack sample must still come out below 0.
    for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 0.02f) << c.what;
}

}  // namespace
