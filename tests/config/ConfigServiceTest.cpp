/*
 * Checks how JSON files turn into the game's configuration model, what is logged on the way, and
 * what the model holds when a file is missing or broken. The tests on ConfigFixture write small
 * files into a folder of their own, then either run the whole start-up step through RunInitConfig,
 * which fires INIT_CONFIG at a bound command, or call ConfigService directly. They compare the
 * resulting tables and values, and the lines caught by the log capture. The data roots and the
 * world are process-wide, so the fixture sets them up and puts them back around each test. The
 * last test reads the default data roots and checks the content itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "config/ConfigService.h"
#include "config/Configuration.h"
#include "config/InitConfigCommand.h"
#include "core/events/EventId.h"
#include "platform/base/Log.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "../state/CommandHarness.h"

using namespace kelvaro;

namespace {

// The rooms stand here as reception, op, empty, while ITEMS first names op and then reception, so
// a test can tell which of the two orders a table follows. The room "empty" is named by no item.
const char* ROOMS = R"([{"id": "reception", "characterId": "Berta", "characterJob": "None"},
                        {"id": "op", "characterId": "Brock", "characterJob": "Nurse"},
                        {"id": "empty", "characterId": "Pam", "characterJob": "None"}])";
// Items of one room spread through the file; "nowhere" names no configured room.
const char* ITEMS = R"([{"id": "radio", "roomId": "op", "size": "Medium"},
                        {"id": "badge", "roomId": "reception", "size": "Small"},
                        {"id": "torch", "roomId": "op", "size": "3"},
                        {"id": "ghost", "roomId": "nowhere", "size": "Large"}])";
const char* SCENES = R"([{"id": "fire", "name": "FireScene", "vehicle": "Truck"}])";

// A data folder of its own for each test, holding just the files the test writes.
class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        // The folder carries the test's name, so two tests of this fixture do not write into the
        // same one.
        root = std::filesystem::temp_directory_path() /
               ("kelvaro-config-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short skips TearDown and leaves its files behind; an old rooms.json
        // would then answer a test that expects the file to be missing.
        std::filesystem::remove_all(root);
        // An output stream does not create folders, so without this step Write would produce no
        // file and report nothing.
        std::filesystem::create_directories(root / "config");
        // Both roots point at the test's folder, so neither leads to the game's own data.
        engine::Resources::SetRoots(root.string(), root.string());
    }
    void TearDown() override {
        // The roots are static and later tests in the same process use them, so they are put back
        // before the folder they point at is deleted.
        engine::Resources::UseDefaultRoots();
        std::filesystem::remove_all(root);
        engine::World::Get().Reset();
    }
    // Opening the stream empties an existing file, so a test can call WriteAll and then replace a
    // single file with a broken one. The stream is a temporary that closes at the end of the
    // statement, so the text is on disk before anything reads it.
    void Write(const std::string& id, const std::string& text) {
        std::ofstream(root / "config" / (id + ".json")) << text;
    }
    // The default "[]" is a valid table without entries, which leaves every global at its default
    // value.
    void WriteAll(const std::string& global = "[]") {
        Write("global", global);
        Write("rooms", ROOMS);
        Write("items", ITEMS);
        Write("mission_scenes", SCENES);
    }
    // What the start-up step leaves in the model.
    Configuration RunInitConfig() {
        // Each call gets a new harness, so no binding and no loaded table carries over between the
        // cases of one test.
        state_test::CommandHarness context;
        context.injectionBinder().BindSingleton<ConfigService>();
        // The singleton binding lets the command and the GetInstance below reach the same object;
        // with a new instance per request the caller would get a model that nobody filled.
        context.injectionBinder().BindSingleton<Configuration>();
        context.commandBinder().Bind<EventId::INIT_CONFIG>().To<InitConfigCommand>();
        // The model is read right after this line, so the command has to run to its end inside the
        // dispatch.
        context.dispatcher().Dispatch<EventId::INIT_CONFIG>();
        // The harness is a local and ends with this function, so the contents of the model are
        // moved into the return value first.
        return std::move(*context.injectionBinder().GetInstance<Configuration>());
    }
    // Counts lines of level Error alone; warnings do not show up in this number.
    std::size_t Errors() const {
        std::size_t n = 0;
        for (const auto& line : log.lines()) n += line.level == engine::LogLevel::Error ? 1 : 0;
        return n;
    }

    std::filesystem::path root;
    // Gathers lines over the whole test, so tests that judge one run by itself clear it just
    // before that run.
    engine::LogCapture log;
};

// Returns the keys in iteration order, so comparing the result checks the order of a table as well
// as its contents.
std::vector<std::string> Keys(const auto& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// A global may be written as a string or as a bare number and reads the same either way. An entry
// that is present but cannot be read as the requested type gives 0; the caller's default is for
// absent ids alone. One entry can therefore differ by type: "2.5" is 0 as an int and 2.5 as a
// float.
TEST_F(ConfigFixture, GlobalValuesAreReadThroughTheirText) {
    Write("global", R"([{"id": "text", "value": "12"}, {"id": "number", "value": 12},
                        {"id": "word", "value": "abc"}, {"id": "fraction", "value": "2.5"},
                        {"id": "twice", "value": 1}, {"id": "twice", "value": 2},
                        {"id": "padded", "value": " 7 "}, {"id": "huge", "value": 99999999999},
                        {"id": "beyond", "value": "1e999"}, {"id": "nan", "value": "nan"}])");
    ConfigService service;
    service.ParseGlobal();
    struct Case {
        const char* id;
        int asInt;
        float asFloat;
    };
    // The number 99999999999 is above 2147483647, the largest 32-bit int, so as an int it counts
    // as unreadable and gives 0, not a wrapped value. As a float it is in range and is kept,
    // rounded to float precision.
    for (const Case& c : std::vector<Case>{{"text", 12, 12.0f},
                                           {"number", 12, 12.0f},
                                           {"word", 0, 0.0f},  // not the default
                                           {"fraction", 0, 2.5f},
                                           {"twice", 2, 2.0f},  // the later entry wins
                                           {"padded", 7, 7.0f},
                                           {"huge", 0, 99999999999.0f},
                                           {"beyond", 0, 0.0f},  // infinite: no timer would end
                                           {"nan", 0, 0.0f},
                                           {"absent", -1, -1.0f}}) {
        SCOPED_TRACE(c.id);
        // The default is -1 because no entry in the table reads as -1; a result of 0 then shows
        // that the entry was found but rejected.
        EXPECT_EQ(service.GetGlobalInt(c.id, -1), c.asInt);
        EXPECT_FLOAT_EQ(service.GetGlobalFloat(c.id, -1.0f), c.asFloat);
    }
    EXPECT_TRUE(log.Contains("config/global: \"word\" is not a whole number (abc); using 0"));
    // The failed number reads above leave the text as it was, so the same entry still works as a
    // string.
    EXPECT_EQ(service.GetGlobalString("word", "x"), "abc");
    EXPECT_EQ(service.GetGlobalString("absent", "x"), "x");
}

TEST_F(ConfigFixture, ModelTakesFilesInFileOrder) {
    WriteAll(R"([{"id": "drawProbabilityBronze", "value": 6}, {"id": "drawProbabilitySilver", "value": "3"},
                 {"id": "drawProbabilityGold", "value": 1}, {"id": "amountItemsSpawnMin", "value": 4},
                 {"id": "missionTravelTimeoutMin", "value": 12.5}])");
    const Configuration config = RunInitConfig();
    const auto& h = config.hiddenObject;
    // Sorted keys would give empty, op, reception, so this comparison passes only for the order of
    // the file.
    EXPECT_EQ(Keys(h.rooms), (std::vector<std::string>{"reception", "op", "empty"}));
    EXPECT_EQ(h.rooms.Find("op")->characterId, CharacterId::Brock);
    EXPECT_EQ(h.rooms.Find("op")->characterJob, CharacterJobId::Nurse);
    EXPECT_EQ(Keys(h.items), (std::vector<std::string>{"radio", "badge", "torch", "ghost"}));
    EXPECT_EQ((*h.items.Find("torch"))->size, HiddenObjectSizeId::Large);  // a number in a text
    // Rooms in the order of their first item; a room without items has none; an unknown room has one.
    EXPECT_EQ(Keys(h.collections), (std::vector<std::string>{"op", "reception", "nowhere"}));
    // In the file "badge" stands between these two, yet both land in one list and keep their
    // order.
    EXPECT_EQ(*h.collections.Find("op"), (std::vector<std::string>{"radio", "torch"}));
    // The weights are placed by meaning: bronze, silver, gold. The silver one is written as the
    // text "3" and counts like a number.
    EXPECT_EQ(h.drawProbabilities, (std::vector<int>{6, 3, 1}));
    EXPECT_EQ(h.amountItemsSpawnMin, 4);
    // The global table above sets the minimum alone, so the maximum is the default of 5.
    EXPECT_EQ(h.amountItemsSpawnMax, 5);
    EXPECT_FLOAT_EQ(config.mission.missionTravelTimeoutMin, 12.5f);
    ASSERT_TRUE(config.mission.idMissionSceneMap.Contains("fire"));
    EXPECT_EQ(config.mission.idMissionSceneMap.Find("fire")->vehicle, MissionVehicleId::Truck);
    // The item in the unknown room "nowhere" is accepted without an error, so a wrong room id in
    // the data has to be found by other means.
    EXPECT_EQ(Errors(), 0u);
    for (const char* id : {"rooms", "items", "mission_scenes"}) {
        EXPECT_TRUE(log.Contains(std::string("[ConfigService::LoadConfigFiles] Loading configuration file with id=") + id));
    }
}

TEST_F(ConfigFixture, AbsentGlobalsGiveTheirDefaults) {
    // An empty table and a missing file alike: every global is optional.
    for (bool fileMissing : {false, true}) {
        SCOPED_TRACE(fileMissing ? "no global file" : "empty global file");
        WriteAll();
        if (fileMissing) std::filesystem::remove(root / "config" / "global.json");
        // Drops the lines of the previous round, since the checks below ask whether a message
        // appeared in this one.
        log.Clear();
        const Configuration config = RunInitConfig();
        const auto& h = config.hiddenObject;
        EXPECT_EQ(h.amountItemsSpawnMin, 5);
        EXPECT_EQ(h.amountItemsSpawnMax, 5);
        EXPECT_EQ(h.itemHistoryLength, 5);
        EXPECT_FLOAT_EQ(h.timeoutMin, 60.0f);
        EXPECT_FLOAT_EQ(h.timeoutMax, 180.0f);
        // Absent weights still take up their places, so the list has three entries and can be read
        // by position.
        EXPECT_EQ(h.drawProbabilities, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(h.rooms.size(), 3u);
        const auto& m = config.mission;
        EXPECT_FLOAT_EQ(m.missionTravelTimeoutMin, 15.0f);
        EXPECT_FLOAT_EQ(m.missionTravelTimeoutMax, 15.0f);
        EXPECT_FLOAT_EQ(m.fireFightDuration, 10.0f);
        EXPECT_FLOAT_EQ(m.catRescueDuration, 5.0f);
        EXPECT_FLOAT_EQ(m.heliFireFightDuration, 10.0f);
        EXPECT_FLOAT_EQ(m.boatFireFightDuration, 10.0f);
        // The message must appear in the round without the file and must not appear in the round
        // with an empty table, hence the comparison with fileMissing.
        EXPECT_EQ(log.Contains("[ConfigService::LoadConfig] Failed to load config=global"), fileMissing);
        EXPECT_FALSE(log.Contains("[InitConfigCommand] Failed"));
    }
}

// The command catches the error and logs it once instead of letting it out of the dispatch. The
// hidden-object part is built first and the mission part second, and a part replaces the old one
// only when it is complete. A fault in mission_scenes therefore keeps the rooms and the timeout of
// 30, while a fault in the other files listed here leaves both parts as the constructor made them.
TEST_F(ConfigFixture, BrokenFileLeavesConstructorValuesAndNamesTheField) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;       // null: the file is missing
        bool missionSurvives;   // the hidden-object part was built, only the mission part failed
        const char* inMessage;  // what the error line names
    };
    // A case breaks one file and leaves the other three valid. The malformed case checks the
    // prefix alone, because the rest of that line is the parser's own wording. The last case shows
    // that a global may be absent, but an entry that is there must have a "value".
    const std::vector<Case> cases = {
        {"missing items", "items", nullptr, false, "config/items was not loaded"},
        {"missing scenes", "mission_scenes", nullptr, true, "config/mission_scenes was not loaded"},
        {"malformed", "items", "[{\"id\": ", false, "config/items: "},
        {"not an array", "rooms", "{\"id\": \"op\"}", false, "config/rooms: the top level is not an array"},
        {"not an object", "rooms", "[3]", false, "config/rooms: entry 0: the entry is not an object"},
        {"missing key", "items", R"([{"id": "radio", "size": "Small"}])", false,
         "config/items: entry 0: \"roomId\" is missing"},
        {"text not a string", "rooms", R"([{"id": 4, "characterId": "Pam", "characterJob": "None"}])", false,
         "config/rooms: entry 0: \"id\" is not a text"},
        {"wrong case", "items", R"([{"id": "radio", "roomId": "op", "size": "large"}])", false,
         "\"size\": 'large' is not a known name"},
        {"unknown name", "mission_scenes", R"([{"id": "x", "name": "X", "vehicle": "Rocket"}])", true,
         "config/mission_scenes: entry 0: \"vehicle\": 'Rocket' is not a known name"},
        {"global without value", "global", R"([{"id": "amountItemsSpawnMin"}])", false,
         "config/global: entry 0: \"value\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes all four files again, so the damage of the previous case is gone. The timeout of
        // 30 differs from both the default 60 and the constructor's 0, which makes it a marker for
        // a part that was really built from the file.
        WriteAll(R"([{"id": "hiddenObjectTimeoutMin", "value": 30}])");
        if (c.text) {
            Write(c.file, c.text);
        } else {
            std::filesystem::remove(root / "config" / (std::string(c.file) + ".json"));
        }
        log.Clear();
        const Configuration config = RunInitConfig();
        ASSERT_EQ(Errors(), c.text ? 1u : 2u);  // a missing file also has the resource loader's line
        // One failure is reported once, even when both parts of the model stay unbuilt.
        EXPECT_EQ(log.Count("[InitConfigCommand] Failed to load and initialize configuration, ex="), 1u);
        EXPECT_TRUE(log.Contains(c.inMessage));
        const auto& h = config.hiddenObject;
        EXPECT_EQ(h.rooms.empty(), !c.missionSurvives);
        // Zero is the constructor's value; a result of 60 would mean that the defaults for absent
        // globals had been applied.
        EXPECT_FLOAT_EQ(h.timeoutMin, c.missionSurvives ? 30.0f : 0.0f);
        // The mission part was never replaced: its constructor values, lists included.
        EXPECT_FLOAT_EQ(config.mission.missionTravelTimeoutMin, 10.0f);
        // The maximum is 15 both in the constructor and as the default for an absent global. It is
        // the minimum, 10 against 15, that tells the two apart.
        EXPECT_FLOAT_EQ(config.mission.missionTravelTimeoutMax, 15.0f);
        EXPECT_EQ(config.mission.availableSceneries.size(), 7u);
        EXPECT_EQ(config.mission.availablePoliceCars.size(), 9u);
    }
}

// The rooms are asked for again long after start-up (the collections popup, the room officers):
// without their file there are no rooms, and everything else is still read.
TEST_F(ConfigFixture, MissingRoomsGiveAnEmptyRoomTableAndTheRestLoads) {
    WriteAll();
    // Rooms are the exception among the tables: a missing items or mission_scenes file stops the
    // load, a missing rooms file does not.
    std::filesystem::remove(root / "config" / "rooms.json");
    log.Clear();
    const Configuration config = RunInitConfig();
    EXPECT_TRUE(config.hiddenObject.rooms.empty());
    EXPECT_FALSE(config.hiddenObject.items.empty());
    // Collections are grouped by the room ids found in the items, so they exist even when no room
    // is configured.
    EXPECT_FALSE(config.hiddenObject.collections.empty());
    EXPECT_FALSE(log.Contains("[InitConfigCommand] Failed"));
    EXPECT_TRUE(log.Contains("[ConfigService::GetRooms] config/rooms was not loaded: no rooms"));
}

TEST_F(ConfigFixture, RepeatedIdsReplaceInPlaceAndReloadingChangesNothing) {
    WriteAll(R"([{"id": "drawProbabilityBronze", "value": -2}])");
    // The id "a" comes twice. The later entry wins, so its officer is Polly, but it keeps the
    // place of the first one, which gives the keys a, b and not b, a.
    Write("rooms", R"([{"id": "a", "characterId": "Pam", "characterJob": "None"},
                       {"id": "b", "characterId": "Tim", "characterJob": "None"},
                       {"id": "a", "characterId": "Polly", "characterJob": "None"}])");
    ConfigService service;
    service.LoadConfigFiles();
    // Declared with auto, this is a table of its own, so the second load below cannot change what
    // is compared.
    const auto first = service.GetRooms();
    EXPECT_EQ(Keys(first), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(first.Find("a")->characterId, CharacterId::Polly);
    // Loading into a service that is already filled must not add to the tables: there are still 4
    // items afterwards, not 8.
    service.LoadConfigFiles();
    EXPECT_EQ(Keys(service.GetRooms()), Keys(first));
    EXPECT_EQ(service.GetItems().size(), 4u);
    // A negative weight would break the weighted draw; it counts as 0.
    EXPECT_EQ(Configuration::HiddenObject::FromConfigService(service).drawProbabilities,
              (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(log.Contains("draw weight -2 is negative; using 0"));
}

TEST_F(ConfigFixture, AvailableSceneriesDrawEachOnceBeforeRepeating) {
    Configuration::Mission mission;
    std::map<SceneryId, int> seen;
    // Seven draws from seven entries must hit seven different keys; a single repeat would leave at
    // most six in the map.
    for (int i = 0; i < 7; ++i) ++seen[mission.availableSceneries.GetNextRandom()];
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.count(SceneryId::None), 0u);
}

// The files the game ships with.
class ConfigShippedData : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::UseDefaultRoots(); }
    engine::LogCapture log;
};

// Tests the content, not the code: it fails when an edit to the data files breaks a rule that
// loading them does not enforce, such as an item in an unknown room.
TEST_F(ConfigShippedData, StationIsFullyConfigured) {
    ConfigService service;
    service.LoadConfigFiles();
    const auto h = Configuration::HiddenObject::FromConfigService(service);
    const auto m = Configuration::Mission::FromConfigService(service);
    // Any line that is not plain information fails the test and is printed, for example a global
    // that is not a number or a negative draw weight.
    for (const auto& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;

    EXPECT_GE(h.rooms.size(), 8u);
    EXPECT_LE(h.rooms.size(), 10u);
    EXPECT_TRUE(h.rooms.Contains("reception"));
    EXPECT_TRUE(h.rooms.Contains("op"));
    std::map<CharacterId, int> officers;
    for (const auto& [id, room] : h.rooms) {
        SCOPED_TRACE(id);
        // Compares the numbers behind the enum, so it holds as long as the station's officers form
        // one unbroken block from Berta to Tim.
        EXPECT_GE(static_cast<int>(room.characterId), static_cast<int>(CharacterId::Berta));
        EXPECT_LE(static_cast<int>(room.characterId), static_cast<int>(CharacterId::Tim));
        // The count is raised before the comparison, so a second room with the same officer gives
        // 2 and fails at that room.
        EXPECT_EQ(++officers[room.characterId], 1) << "one room per officer";
        const auto* items = h.collections.Find(id);
        // A room without items has no collection and Find gives null, so the test must stop here
        // before the pointer is used.
        ASSERT_NE(items, nullptr);
        EXPECT_GE(items->size(), 4u);
        EXPECT_LE(items->size(), 6u);
    }
    for (const auto& [id, item] : h.items) {
        EXPECT_NE(item->size, HiddenObjectSizeId::None) << id;
        EXPECT_TRUE(h.rooms.Contains(item->roomId)) << id;
    }
    ASSERT_EQ(h.drawProbabilities.size(), 3u);
    // An absent weight reads as 0 and a negative one is turned into 0, so a positive number shows
    // that the entry is present and valid.
    for (int weight : h.drawProbabilities) EXPECT_GT(weight, 0);
    // Minimum and maximum are separate globals with defaults of their own. Setting just the
    // minimum to 6 would put it above the default maximum of 5.
    EXPECT_LE(h.amountItemsSpawnMin, h.amountItemsSpawnMax);
    EXPECT_LE(h.timeoutMin, h.timeoutMax);
    EXPECT_LE(m.missionTravelTimeoutMin, m.missionTravelTimeoutMax);
}

}  // namespace
