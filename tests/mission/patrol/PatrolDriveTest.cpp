/*
 * Drives the patrol scene frame by frame on a headless backend and records in one Row how the
 * drive went. Drive fixes the random seed, scenery and location before it loads the scenes, then
 * steps the world, works the nitro control, taps the location and compares the car and its wheels
 * with the road. GroundAt supplies the road height from the generated ground points. The
 * parameterised test picks the inputs from its index, prints the Row and then judges it, so a
 * failed drive still shows its timings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL_surface.h>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "core/events/EventId.h"
#include "core/scenes/SceneNames.h"
#include "mission/Mission.h"
#include "mission/patrol/MissionLocation.h"
#include "mission/patrol/MissionView.h"
#include "mission/scenery/SplineToMeshGenerator.h"
#include "mission/vehicles/NitroDriveController.h"
#include "mission/vehicles/PoliceCarView.h"
#include "mission/vehicles/VehicleData.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/base/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"

using namespace kelvaro;

namespace {

constexpr float STEP = engine::Time::FIXED_DELTA_TIME;  // one physics step a frame
// The order matters: the test takes a location by index modulo 3, so indices 2 and 5 get the donut
// shop.
const std::vector<std::string> LOCATIONS{"accident", "patrol-accident", "donut-shop"};
const std::vector<SceneryId> SCENERIES{SceneryId::Countryside, SceneryId::Forest, SceneryId::City, SceneryId::Florida,
                                       SceneryId::Night, SceneryId::NYC, SceneryId::Desert};

struct Row {
    int seed = 0;
    SceneryId scenery = SceneryId::None;
    std::string location;
    bool held = false;
    // The three times count seconds of simulated drive; -1 means not yet, and Drive tests for a
    // negative value so that it stores the first occurrence.
    float travel = -1.0f;   // when the location's road piece was placed
    float arrival = -1.0f;  // when the car touched the location
    float end = -1.0f;      // when the mission finished
    std::string ending = "none";
    float maxTilt = 0.0f;
    float minClearance = 1e9f;
    float maxTiltSeen = 0.0f;
    float maxTiltAt = 0.0f;
    // Holds the first fault found; later ones do not overwrite it, and an empty text means none.
    std::string fault;
};

// The shipped patrol scene driven from the start to the finished screen, with the car's angle and
// its wheels' height over the road checked after every physics step.
class PatrolDriveTest : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        int w = 1280, h = 720;
        // A text such as 1920x1080 replaces both numbers; one that does not begin with a number
        // leaves 1280x720.
        if (const char* size = std::getenv("KELVARO_PATROL_SHOT_SIZE")) std::sscanf(size, "%dx%d", &w, &h);
        backend = engine::HeadlessBackend::Create(w, h);
        ASSERT_TRUE(backend);
        finished = 0;
        subscriptions += context->dispatcher().AddHandler<EventId::MISSION_FINISHED>([this] { ++finished; });
    }
    void TearDown() override {
        subscriptions.Clear();
        ScreenSceneFixture::TearDown();
        // The base fixture is torn down while the backend still exists. The screen defaults are
        // restored last, so that the next test does not inherit this size.
        backend.reset();
        engine::Screen::ResetToDefault();
    }

    // The top of the road (every drawn ground piece that is out) under x; NAN where there is none.
    static float GroundAt(float x) {
        float best = NAN;
        for (engine::GameObject* root : engine::SceneManager::GetSceneByName(SceneNames::PATROL)->GetRootGameObjects()) {
            for (SplineToMeshGenerator* ground : root->GetComponentsInChildren<SplineToMeshGenerator>()) {
                const std::vector<engine::Vector3>& p = ground->points;
                engine::Transform* t = ground->gameObject()->transform();
                // The odd points are taken as the road's top edge, and neighbours in that row are
                // two apart. Six points give the segments 1 to 3 and 3 to 5; with fewer than four
                // the loop does not run.
                for (std::size_t i = 1; i + 2 < p.size(); i += 2) {
                    const engine::Vector2 a = t->TransformPoint(p[i].XY());
                    const engine::Vector2 b = t->TransformPoint(p[i + 2].XY());
                    if (x < std::fmin(a.x, b.x) || x > std::fmax(a.x, b.x) || a.x == b.x) continue;
                    // Height on the straight line between the two points: from (0, 1) to (4, 3), x
                    // = 1 gives 1 + 2 * 1 / 4 = 1.5. Segments with equal x values were skipped
                    // above because this divides by their difference.
                    const float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
                    if (std::isnan(best) || y > best) best = y;
                }
            }
        }
        return best;
    }

    void Shot(const std::string& name) {
        const char* dir = std::getenv("KELVARO_PATROL_SHOTS");
        // Pictures are optional: without the variable the drive runs the same and writes nothing.
        // With it, the surface size ends the name, as in _1280x720.png, so runs at different sizes
        // keep apart.
        if (!dir) return;
        const std::string file = std::string(dir) + "/" + name + "_" + std::to_string(backend->surface()->w) + "x" +
                                 std::to_string(backend->surface()->h) + ".png";
        EXPECT_TRUE(backend->SaveScreenshot(file)) << file;
    }

    // Taps the location's touch area that is out, once, as a finger would.
    static bool TapWaitingTouch(MissionLocation& location) {
        for (engine::Collider2D* collider : location.gameObject()->GetComponentsInChildren<engine::Collider2D>()) {
            engine::GameObject* object = collider->gameObject();
            if (object->name() != "Touch") continue;
            const auto point = engine::ScriptDriver::ScreenPointOf(object);
            if (!point) continue;
            engine::Input::InjectPointerDown(*point);
            // The press gets a frame of its own before the release is injected; the release is
            // left for the next frame of Drive's loop. This frame is extra and does not add to the
            // loop's t.
            engine::World::Get().RunFrame(STEP);
            engine::Input::InjectPointerUp(*point);
            return true;
        }
        // Nothing to tap yet; Drive asks again at its next step until a tap succeeds.
        return false;
    }

    Row Drive(int seed, SceneryId scenery, const std::string& locationId, bool hold) {
        Row row;
        row.seed = seed;
        row.scenery = scenery;
        row.location = locationId;
        row.held = hold;
        // Seeded before the mission is set up and the scenes load, so that what they draw at
        // random follows the seed.
        engine::Random::SetMasterSeed(static_cast<std::uint32_t>(seed));
        auto* mission = Bound<Mission>();
        mission->selectedScenery = scenery;
        mission->selectedMissionGangster = CharacterId::Garry;
        // Marking the other two as recently seen leaves the wanted location as the one fresh pick
        // for the mission.
        for (const std::string& other : LOCATIONS) {
            if (other == locationId) continue;
            MissionLocationData seen;
            seen.id = other;
            mission->recentLocations.push_back(seen);
        }
        Load(SceneNames::PERSISTENT_UI);
        Load(SceneNames::PATROL);
        auto* view = ViewAt<MissionView>("Patrol/Camera");
        auto* cars = ViewAt<PoliceCarView>("Patrol/PoliceCar");
        // The pointers are dereferenced below, so an incomplete scene ends here with a fault the
        // test reports.
        if (!view || !cars || !view->selectedLocation || !cars->currentVehicleData) {
            row.fault = "the scene did not set up";
            return row;
        }
        MissionLocation* location = view->selectedLocation.Get();
        VehicleData* car = cars->currentVehicleData.Get();
        engine::Rigidbody2D* body = car->vehicleRigidbody.Get();
        NitroDriveController* nitro = car->gameObject()->GetComponentInChildren<NitroDriveController>();
        std::vector<std::pair<engine::Transform*, float>> wheels;
        for (const auto& w : car->wheels) wheels.emplace_back(w->transform(), w->GetComponent<engine::CircleCollider2D>()->radius());
        const std::string scenery_name = engine::EnumName(scenery);
        bool tapped = false, droveShot = false, sceneShot = false, endShot = false, holding = false;
        // A drive that has not finished after 120 simulated seconds ends here with its ending
        // still none, which the test rejects.
        for (float t = 0.0f; t < 120.0f; t += STEP) {
            // Held twice on the way, for a few seconds each: faster, and nitro when the gauge is charged.
            const bool hand = hold && ((t > 3.0f && t < 8.0f) || (t > 11.0f && t < 15.0f)) && row.arrival < 0.0f;
            // The controller hears of a change of the hand, not of each step it stays down.
            // Arrival turns hand false, so a held control is released there too.
            if (nitro && hand != holding) {
                if (hand) nitro->OnTouch();
                else nitro->OnTouchReleased();
                holding = hand;
            }
            engine::World::Get().RunFrame(STEP);
            // A location's scene is heard only once the road has put it ahead of the car.
            if (row.travel < 0.0f && row.fault.empty() && log.Contains("Requested to play Accident")) {
                row.fault = "an accident is heard before its road piece is placed";
            }
            // Recorded after the check above, so an accident requested in the very step of the
            // placement still counts as too early.
            if (row.travel < 0.0f && log.Contains("[MissionMediator::OnTimerFinished] Spawning mission location")) row.travel = t;
            if (row.arrival < 0.0f && location->state() == MissionLocation::State::LocationReached) row.arrival = t;
            // Upright and on the road, wherever there is road under the car.
            const float tilt = std::fabs(std::remainder(car->gameObject()->transform()->rotation(), 360.0f));
            // The remainder maps the angle to -180 to 180 before the sign is dropped: 350 degrees
            // gives -10 and so a tilt of 10, not 350.
            row.maxTilt = std::fmax(row.maxTilt, tilt);
            float lowest = 1e9f;
            for (const auto& [wheel, radius] : wheels) {
                const engine::Vector3 c = wheel->position();
                const float ground = GroundAt(c.x);
                if (std::isnan(ground)) continue;
                // Gap between the bottom of the wheel and the road, negative when it has sunk in:
                // centre 1.0, radius 0.3 and road 0.75 give -0.05.
                lowest = std::fmin(lowest, c.y - radius - ground);
            }
            row.minClearance = std::fmin(row.minClearance, lowest);
            const engine::Vector2 centre = body->worldCenterOfMass();
            const float under = GroundAt(centre.x);
            if (tilt > row.maxTiltSeen) {
                row.maxTiltSeen = tilt;
                row.maxTiltAt = t;
            }
            // A wheel may sink up to 0.15 and the car may lean to just under 35 degrees. The
            // centre of mass is tested as well, for a car below the road. The loop goes on after a
            // fault, so the Row still tells how the drive ended.
            if (row.fault.empty() && (tilt >= 35.0f || lowest < -0.15f || (!std::isnan(under) && centre.y < under))) {
                row.fault = "at " + std::to_string(t) + " s, x " + std::to_string(centre.x) + ": tilt " + std::to_string(tilt) +
                            ", wheels " + std::to_string(lowest) + " over the road";
            }
            if (!droveShot && t > 6.0f) {
                Shot("drive_" + scenery_name);
                droveShot = true;
            }
            if (row.arrival >= 0.0f && !tapped && t > row.arrival + 5.0f) tapped = TapWaitingTouch(*location);
            if (row.arrival >= 0.0f && !sceneShot && t > row.arrival + 9.0f) {
                Shot("location_" + locationId + "_" + scenery_name);
                sceneShot = true;
            }
            if (finished > 0 && row.end < 0.0f) {
                row.end = t;
                row.ending = "finished";
            }
            if (row.end >= 0.0f && !endShot && t > row.end + 1.5f) {
                Shot("finished_" + locationId + "_" + scenery_name);
                endShot = true;
            }
            if (row.end >= 0.0f && t > row.end + 2.0f) break;
            // Reaching the station replaces even a finished ending, and the test accepts finished
            // alone.
            if (IsLoaded(SceneNames::STATION)) {
                row.ending = "station";
                break;
            }
        }
        return row;
    }

    std::unique_ptr<engine::HeadlessBackend> backend;
    engine::Subscriptions subscriptions;
    int finished = 0;
};

// One drive per scenery, each its own test so that they run side by side: the seven of them meet
// every scenery and, with three locations taken in turn, every location (7 and 3 share no factor,
// so 21 drives, indices 0..20, would meet every pair).
class PatrolDriveCase : public PatrolDriveTest, public ::testing::WithParamInterface<int> {};

// Index 3, for example, means seed 4, Florida, the accident location and no hand on the control;
// even indices hold it.
TEST_P(PatrolDriveCase, TheDriveReachesItsEndUprightOnTheRoad) {
    const std::size_t i = static_cast<std::size_t>(GetParam());
    const int seed = GetParam() + 1;
    const SceneryId scenery = SCENERIES[i % SCENERIES.size()];
    const std::string& location = LOCATIONS[i % LOCATIONS.size()];
    const Row r = Drive(seed, scenery, location, i % 2 == 0);
    std::printf("seed %2d  %-11s  %-15s  %s  travel %5.2f s  arrival %5.2f s  end %5.2f s  %-8s  tilt %4.1f (%5.2f s)  clearance %+.2f  %s\n",
                r.seed, engine::EnumName(r.scenery).c_str(), r.location.c_str(), r.held ? "held" : "    ", r.travel, r.arrival,
                r.end, r.ending.c_str(), r.maxTilt, r.maxTiltAt, r.minClearance, r.fault.c_str());
    const std::string what = "seed " + std::to_string(r.seed) + " " + engine::EnumName(r.scenery) + " " + r.location;
    EXPECT_EQ(r.scenery, scenery) << what;
    EXPECT_EQ(r.location, location) << what;
    EXPECT_EQ(r.fault, "") << what;
    EXPECT_EQ(r.ending, "finished") << what;
    // A time that was not recorded is still -1 and fails here; the second check also wants the
    // placement before the arrival.
    EXPECT_GT(r.travel, 0.0f) << what;
    EXPECT_GT(r.arrival, r.travel) << what;
    for (const engine::LogLine& line : log.lines()) {
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << what << ": " << line.text;
    }
    if (location == "donut-shop") {
        EXPECT_FALSE(log.Contains("Requested to play Accident")) << what << ": no accident on this patrol";
    }
}

// Range leaves out its upper end, so the indices are 0 to 6.
INSTANTIATE_TEST_SUITE_P(EverySceneryAndLocation, PatrolDriveCase, ::testing::Range(0, 7));

}  // namespace
