/*
 * Loads the persistent interface first and the patrol scene on top of it, runs thirty frames, then
 * checks that nothing logged an error and that the mission view has a location selected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "core/scenes/SceneNames.h"
#include "mission/Mission.h"
#include "mission/patrol/MissionLocation.h"
#include "mission/patrol/MissionView.h"

using namespace kelvaro;

namespace {

// The shipped patrol scene, loaded with the persistent interface as the station would leave it.
class PatrolSceneTest : public screens_test::ScreenSceneFixture {
protected:
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.lines()) {
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }
};

TEST_F(PatrolSceneTest, LoadsWithoutAComplaint) {
    Load(SceneNames::PERSISTENT_UI);
    Load(SceneNames::PATROL);
    Frames(30);
    // Each error becomes a failure of its own, so one run lists them all.
    for (const std::string& line : ErrorLines()) ADD_FAILURE() << line;
    auto* view = ViewAt<MissionView>("Patrol/Camera");
    // Stops the test on a missing view, which the next line dereferences.
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->selectedLocation.Get(), nullptr);
}

}  // namespace
