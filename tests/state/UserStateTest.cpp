/*
 * Fixes the text form of the saved user record and the rules of the model behind it. The JSON
 * tests send records through ToJson and FromJson and tell apart three kinds of input: text that is
 * no JSON object throws, a bad value inside an object is mended and reported in the `repairs`
 * list, and missing or unknown keys are accepted. The model tests then cover collections, progress
 * markers, helmets and loot counters directly. No state is shared; each test builds its own
 * records.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "state/ProgressMarkerId.h"
#include "state/UserState.h"

using namespace kelvaro;

namespace {

// Compares the exact text, so key order, the lack of spaces and null for an unset language all
// count. A new, renamed or moved field has to be changed here too.
TEST(UserStateJson, NewRecordIsWrittenCompactlyInFieldOrder) {
    EXPECT_EQ(UserState{}.ToJson(),
              R"({"formatVersion":1,"language":null,"uniform":0,"sessions":0,"gameStarts":0,"musicActive":true,)"
              R"("sfxActive":true,"dollars":0,"goldbars":0,"paintings":0,"donuts":0,"showSlideIn":false,)"
              R"("popupAt":0,"slideInAt":0,"collections":[],"progressMarker":[]})");
}

TEST(UserStateJson, EveryFieldSurvivesARoundTrip) {
    UserState s;
    // Every field set below differs from its default, so a field lost on the way would fall back
    // and show up as a difference.
    s.formatVersion = 2;
    // The quotes inside the value check that text is escaped when written and unescaped when read.
    s.language = "sv \"quoted\"";
    s.uniform = CharacterUniformId::Uniform2;
    s.sessions = 3;
    s.gameStarts = 41;
    s.musicActive = false;
    s.sfxActive = false;
    s.dollars = 1;
    s.goldbars = 2;
    s.paintings = 3;
    s.donuts = 4;
    s.showSlideIn = true;
    s.popupAt = 5;
    s.slideInAt = 6;
    // The first item creates collection "op" and the second joins it, which is why collections[0]
    // can be used right after.
    s.AddItemToCollection("radio", "op");
    s.AddItemToCollection("torch", "op");
    s.collections[0].upgradeLevel = 2;
    s.AddProgressMarker(ProgressMarkerId::STATION_TUTORIAL_FINISHED);

    std::vector<std::string> repairs;
    const UserState back = UserState::FromJson(s.ToJson(), &repairs);
    // An empty list means the reader accepts the writer's own output without changing a value.
    EXPECT_TRUE(repairs.empty());
    EXPECT_EQ(back.ToJson(), s.ToJson());
    // Comparing the two texts alone would miss a field that ToJson leaves out, since it would be
    // absent from both. The language and the items are therefore also checked on the record
    // itself.
    EXPECT_EQ(back.language, s.language);
    ASSERT_EQ(back.collections.size(), 1u);
    EXPECT_EQ(back.collections[0].collectedItems, (std::vector<std::string>{"radio", "torch"}));
}

TEST(UserStateJson, MissingAndUnknownKeysAndAnyOrder) {
    // The known keys stand in reverse of the written order with an unknown list between them, and
    // a later known key must still be read.
    const UserState s = UserState::FromJson(R"({"gameStarts": 4, "extra": [1, 2], "formatVersion": 1})");
    EXPECT_EQ(s.gameStarts, 4);
    // Keys the text lacks leave the defaults of a new record: no markers, music on, no language.
    EXPECT_TRUE(s.progressMarker.empty());
    EXPECT_TRUE(s.musicActive);
    EXPECT_FALSE(s.language.has_value());
}

TEST(UserStateJson, UnusableValuesAreMendedAndReported) {
    struct Case {
        const char* text;
        const char* repair;
        int level;  // of the first collection, -1 when there is none
    };
    // A level is moved to the nearer end of 0 to 3 instead of being dropped. 18446744073709551615
    // is the largest unsigned 64-bit number; read as a signed one it would be -1 and end at 0, so
    // the expected 3 shows that it is not wrapped. A null list becomes an empty one, and a uniform
    // of 9 becomes None.
    const std::vector<Case> cases = {
        {R"({"collections":[{"id":"op","upgradeLevel":-1,"collectedItems":[]}]})",
         "\"collections[0].upgradeLevel\" was -1, now 0", 0},
        {R"({"collections":[{"id":"op","upgradeLevel":7,"collectedItems":[]}]})",
         "\"collections[0].upgradeLevel\" was 7, now 3", 3},
        {R"({"collections":[{"id":"op","upgradeLevel":18446744073709551615,"collectedItems":[]}]})",
         "\"collections[0].upgradeLevel\" was 18446744073709551615, now 3", 3},
        {R"({"collections":null})", "\"collections\" was null, now an empty list", -1},
        {R"({"collections":[{"id":"op","upgradeLevel":1,"collectedItems":null}]})",
         "\"collections[0].collectedItems\" was null, now an empty list", 1},
        {R"({"progressMarker":null})", "\"progressMarker\" was null, now an empty list", -1},
        {R"({"uniform":9})", "\"uniform\" was 9, now None", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> repairs;
        const UserState s = UserState::FromJson(c.text, &repairs);
        // The whole list is compared, so each text must give exactly one repair, with this
        // wording.
        EXPECT_EQ(repairs, (std::vector<std::string>{c.repair}));
        if (c.level < 0) {
            EXPECT_TRUE(s.collections.empty());
        } else {
            ASSERT_EQ(s.collections.size(), 1u);
            EXPECT_EQ(s.collections[0].upgradeLevel, c.level);
            // Holds for each case with a collection, since its items are either an empty list or
            // null.
            EXPECT_TRUE(s.collections[0].collectedItems.empty());
        }
        EXPECT_TRUE(s.progressMarker.empty());
    }
}

TEST(UserStateJson, TextThatIsNoRecordThrows) {
    // The first two cannot be parsed, the second because it breaks off. The third is valid JSON,
    // but a list at the top is no record.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"garbage", "malformed JSON"},
        {R"({"gameStarts": 4, "collections": [)", "malformed JSON"},
        {"[1, 2]", "not a JSON object"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            UserState::FromJson(text);
            // Reached only when nothing was thrown. ADD_FAILURE notes the failure without leaving
            // the test, so the remaining texts are still tried.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(UserStateJson, AFieldThatCannotBeUsedKeepsItsDefaultAndEverythingElseIsKept) {
    struct Case {
        const char* field;  // a bad value for one field, among good ones
        const char* repair;
    };
    // A single field of the wrong type or range keeps its default, while a bad entry of a list is
    // left out. 5000000000 is above 2147483647, the largest 32-bit int, and is refused rather than
    // cut down, unlike an upgrade level. 2.0 counts as a fraction although its value is whole.
    const std::vector<Case> cases = {
        {R"("gameStarts": "5")", "\"gameStarts\" is a text, not a whole number; kept 0"},
        {R"("gameStarts": 5000000000)", "\"gameStarts\" is out of range (5000000000); kept 0"},
        {R"("dollars": 2.0)", "\"dollars\" is a number with a fraction, not a whole number; kept 0"},
        {R"("musicActive": 0)", "\"musicActive\" is a whole number, not true or false; kept true"},
        {R"("language": 3)", "\"language\" is a whole number, not a text; kept none"},
        {R"("progressMarker": {"a": 1})", "\"progressMarker\" is an object, not a list; kept an empty list"},
        {R"("progressMarker": ["a", 2])", "\"progressMarker[1]\" is a whole number, not a text; left out"},
        {R"("collections": [4])", "\"collections[0]\" is a whole number, not an object; left out"},
        {R"("collections": [{"id": "op", "upgradeLevel": 1.5}])",
         "\"collections[0].upgradeLevel\" is a number with a fraction, not a whole number; kept 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The bad field is put between good ones. The first case gives {"goldbars": 7,
        // "sfxActive": false, "gameStarts": "5", "donuts": 3, "uniform": 2}.
        const std::string text = std::string(R"({"goldbars": 7, "sfxActive": false, )") + c.field +
                                 R"(, "donuts": 3, "uniform": 2})";
        std::vector<std::string> repairs;
        const UserState s = UserState::FromJson(text, &repairs);
        EXPECT_EQ(repairs, (std::vector<std::string>{c.repair}));
        // The good fields on both sides of the bad one survive.
        EXPECT_EQ(s.goldbars, 7);
        EXPECT_FALSE(s.sfxActive);
        EXPECT_EQ(s.donuts, 3);
        EXPECT_EQ(s.uniform, CharacterUniformId::Uniform2);
    }
}

TEST(UserStateJson, WrittenAndReadBackFieldForField) {
    UserState s;
    s.language = "de";
    s.uniform = CharacterUniformId::Uniform3;
    s.gameStarts = 12;
    s.musicActive = false;
    s.paintings = 4;
    s.AddItemToCollection("radio", "op");
    s.collections[0].upgradeLevel = 2;
    // A marker is stored as plain text, so a literal can be given as well as a ProgressMarkerId
    // constant.
    s.AddProgressMarker("tuts0f");
    std::vector<std::string> repairs;
    const UserState back = UserState::FromJson(s.ToJson(), &repairs);
    EXPECT_TRUE(repairs.empty());
    EXPECT_EQ(back.ToJson(), s.ToJson());
    UserState copy;
    // Update starts from a new record here, so a written field it failed to take over would keep
    // its default and the texts would differ.
    copy.Update(back);
    EXPECT_EQ(copy.ToJson(), s.ToJson());
}

TEST(UserStateModel, CollectionsAndMarkersHoldNoDuplicates) {
    UserState s;
    s.AddItemToCollection("radio", "op");
    s.AddItemToCollection("radio", "op");
    s.AddItemToCollection("badge", "reception");
    // Three calls give two collections: the repeated radio is ignored, and "reception" opens a
    // second one.
    ASSERT_EQ(s.collections.size(), 2u);
    EXPECT_EQ(s.collections[0].collectedItems, (std::vector<std::string>{"radio"}));
    s.collections[0].upgradeLevel = 2;
    EXPECT_EQ(s.GetCollectionUpgradeLevel("op"), 2);
    EXPECT_EQ(s.GetCollectionUpgradeLevel("never"), 0);
    // AddItemToCollection would reuse the existing "op", so the double is pushed in by hand. Both
    // entries have level 2, yet the answer is 0, the same as for an unknown id.
    s.collections.push_back(s.collections[0]);
    EXPECT_EQ(s.GetCollectionUpgradeLevel("op"), 0);  // ambiguous

    s.AddProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED);
    s.AddProgressMarker(ProgressMarkerId::HOME_SCREEN_VISITED);
    EXPECT_EQ(s.progressMarker.size(), 1u);
    // The literal is the stored text of HOME_SCREEN_VISITED, the only marker added. Saved records
    // hold such texts, so changing one would make old progress unknown.
    EXPECT_TRUE(s.HasProgressMarker("prhmvst"));
    EXPECT_FALSE(s.HasProgressMarker(ProgressMarkerId::ZOOM_OUT_TUTORIAL_FINISHED));
}

TEST(UserStateModel, HelmetFollowsLevel) {
    // Only 0, 1 and 2 have a helmet of their own and every other level tried gives Gold, even -1.
    // FromJson moves levels into 0 to 3, so the last two cases arise only when the field is set
    // directly.
    const std::vector<std::pair<int, CharacterHelmetId>> cases = {{0, CharacterHelmetId::Default},
                                                                  {1, CharacterHelmetId::Bronze},
                                                                  {2, CharacterHelmetId::Silver},
                                                                  {3, CharacterHelmetId::Gold},
                                                                  {4, CharacterHelmetId::Gold},
                                                                  {-1, CharacterHelmetId::Gold}};
    for (const auto& [level, helmet] : cases) {
        UserState::Collection c;
        c.upgradeLevel = level;
        EXPECT_EQ(c.GetHelmetId(), helmet) << level;
    }
}

TEST(UserStateModel, LootCountsItsOwnCounterOnly) {
    // The counts stand in the order dollars, donuts, goldbars, paintings, which is not the order
    // of the written record. None and the value 9, which matches no counter, must leave all four
    // at 0.
    const std::vector<std::pair<LootTypeId, std::vector<int>>> cases = {
        {LootTypeId::Dollars, {1, 0, 0, 0}},   {LootTypeId::Donuts, {0, 1, 0, 0}},
        {LootTypeId::Goldbars, {0, 0, 1, 0}},  {LootTypeId::Paintings, {0, 0, 0, 1}},
        {LootTypeId::None, {0, 0, 0, 0}},      {static_cast<LootTypeId>(9), {0, 0, 0, 0}}};
    for (const auto& [loot, counts] : cases) {
        UserState s;
        s.AddLoot(loot);
        // All four counters are compared together, so loot that also raised a second counter would
        // fail.
        EXPECT_EQ((std::vector<int>{s.dollars, s.donuts, s.goldbars, s.paintings}), counts)
            << static_cast<int>(loot);
    }
}

}  // namespace
