/*
 * Builds a throwaway patrol scene as JSON, loads it into the game's context and gives the tests
 * shortcuts to what it created. SetUp registers a temporary folder and the shared scenes folder
 * and starts counting finish and save events. WritePatrol has to run before LoadPatrol, and
 * DriveToLocation needs a loaded patrol. The lookups of mediator and location go through the
 * patrol pointer, which LoadPatrol sets and UnloadPatrol clears.
 */
#pragma once
// The game's own context with small patrol scenes written by the test (a mission view, its camera,
// and the locations the case needs), a stand-in station to go back to and a stand-in chase scene.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "mission/Mission.h"
#include "mission/patrol/MissionLocation.h"
#include "mission/patrol/MissionMediator.h"
#include "mission/patrol/MissionView.h"
#include "state/UserState.h"
#include "ui/state/UIState.h"

namespace patrol_test {

constexpr const char* PATROL = "PatrolFixture";

// One location of a written scene; `extra` is added to its component's fields.
struct LocationSpec {
    std::string name;
    std::string id;
    // Raw JSON members without a leading comma, such as "extraLoot": "Donuts"; WritePatrol puts
    // the comma in front when the text is not empty.
    std::string extra;
};

class PatrolFixture : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        // The process id keeps test processes that run side by side from writing and deleting each
        // other's scenes.
        written = std::filesystem::temp_directory_path() / ("kelvaro-patrol-" + std::to_string(::getpid()));
        std::filesystem::create_directories(written);
        engine::Resources::AddSceneFolder(written.string());
        engine::Resources::AddSceneFolder((std::filesystem::path(__FILE__).parent_path() / "scenes").string());
        subscriptions += context->dispatcher().AddHandler<kelvaro::EventId::MISSION_FINISHED>([this] { ++finished; });
        subscriptions += context->dispatcher().AddHandler<kelvaro::EventId::SAVE_USER_STATE>([this] { ++saves; });
        finished = 0;
        saves = 0;
        SetTravelTime(0.5f);
    }
    void TearDown() override {
        subscriptions.Clear();
        // Unregistered first, so that no registered folder points at the directory deleted next.
        engine::Resources::ClearSceneFolders();
        std::filesystem::remove_all(written);
        ScreenSceneFixture::TearDown();
    }

    // Equal bounds leave no spread in the travel time, which lets tests wait for a known moment;
    // DriveToLocation counts on the 0.5 s of SetUp.
    void SetTravelTime(float seconds) {
        Bound<kelvaro::Configuration>()->mission.missionTravelTimeoutMin = seconds;
        Bound<kelvaro::Configuration>()->mission.missionTravelTimeoutMax = seconds;
    }

    // Writes scene PATROL with these locations (each with a camera node and a road piece).
    void WritePatrol(const std::vector<LocationSpec>& locations, float arrivalTimeout = 30.0f) {
        std::string list;
        std::string children;
        for (const LocationSpec& l : locations) {
            // Commas go between entries, so an empty list of locations still gives valid empty
            // arrays.
            if (!list.empty()) list += ",";
            list += "\"Locations/" + l.name + "\"";
            if (!children.empty()) children += ",";
            // A location named Bridge gets the children Node, Track and Road, and its fields refer
            // to them by paths such as Locations/Bridge/Road. Both camera fields share the one
            // node, and the road piece starts inactive.
            children += R"({"name": ")" + l.name + R"(", "components": [{"type": "MissionLocation", "fields": {"id": ")" + l.id +
                        R"(", "cameraNode": "Locations/)" + l.name + R"(/Node", "celebrationCameraNode": "Locations/)" +
                        l.name + R"(/Node", "trackContainer": "Locations/)" + l.name + R"(/Track", "scenery": "Locations/)" +
                        l.name + R"(/Road")" + (l.extra.empty() ? "" : ", " + l.extra) +
                        R"(}}], "children": [{"name": "Node", "components": [{"type": "CameraNode"}]},
                             {"name": "Track"},
                             {"name": "Road", "active": false, "components": [{"type": "SceneryElement", "fields": {"width": 20}}]}]})";
        }
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the function returns; writing again replaces it.
        std::ofstream(written / (std::string(PATROL) + ".json"))
            << R"({"objects": [
  {"name": "Camera", "components": [{"type": "Camera"}, {"type": "ObjectFollower", "fields": {"x": true}}]},
  {"name": "Spawner", "components": [{"type": "SceneryElementSpawner", "fields": {"direction": "Right", "positionAnchor": "Camera",
     "prefabs": ["Spawner/Piece"], "deactivatePrefabsOnAwake": true}}],
   "children": [{"name": "Piece", "components": [{"type": "SceneryElement", "fields": {"width": 20}}]}]},
  {"name": "Patrol", "components": [{"type": "AspectRatioWidthScaler"},
     {"type": "MissionView", "fields": {"locations": "Locations", "mainCamera": "Camera", "mainSpawner": "Spawner",
      "arrivalTimeout": )"
            << arrivalTimeout << R"(}}]},
  {"name": "Locations", "components": [{"type": "MissionLocationsController", "fields": {"locations": [)"
            << list << "]}}], \"children\": [" << children << "]}\n]}\n";
    }
    static std::vector<LocationSpec> ThreeLocations() {
        return {{"Bridge", "bridge", ""}, {"Bakery", "bakery", ""}, {"Park", "park", ""}};
    }

    void LoadPatrol() {
        Load(PATROL);
        Frames(2);
        patrol = ViewAt<kelvaro::MissionView>(std::string(PATROL) + "/Patrol");
        ASSERT_NE(patrol, nullptr);
    }
    void UnloadPatrol() {
        engine::SceneManager::UnloadSceneAsync(PATROL);
        Frames(3);
        // The view goes with its scene; a null here makes selected() return null rather than
        // follow the old pointer.
        patrol = nullptr;
    }
    // Through the travel timer to the contact with the chosen location.
    void DriveToLocation() {
        // 0.6 s is just past the travel time of 0.5 s, so the timer has fired; the contact is then
        // called directly and needs no car on the spot.
        Seconds(0.6f);
        ASSERT_NE(selected(), nullptr);
        selected()->OnCollision();
        Frames(1);
    }

    static std::size_t LoadedCount(const std::string& name) {
        std::size_t count = 0;
        for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes()) {
            // Scenes of the same name are counted separately, so one loaded twice shows as 2; a
            // scene still on its way in does not count.
            if (scene->name() == name && scene->isLoaded()) ++count;
        }
        return count;
    }
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.lines()) {
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }

    kelvaro::MissionMediator* mediator() { return MediatorOf<kelvaro::MissionMediator>(patrol); }
    kelvaro::MissionLocation* selected() { return patrol ? patrol->selectedLocation.Get() : nullptr; }
    kelvaro::Mission* mission() { return Bound<kelvaro::Mission>(); }
    kelvaro::UserState* user() { return Bound<kelvaro::UserState>(); }
    kelvaro::UIState* ui() { return Bound<kelvaro::UIState>(); }

    std::filesystem::path written;
    kelvaro::MissionView* patrol = nullptr;
    int finished = 0;
    int saves = 0;
    engine::Subscriptions subscriptions;
};

}  // namespace patrol_test
