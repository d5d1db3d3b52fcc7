// Every scenery template, loaded and connected as a patrol does and driven along: its parts are all
// there, its road is one unbroken line without steps or steep slopes wherever the car goes, and it
// loads without a complaint. With KELVARO_SCENERY_SHOTS set to a folder, each scenery is
// photographed along the drive (at KELVARO_SCENERY_SHOT_SIZE, "WxH", default 1280x720).

#include <SDL_surface.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "SceneryFixture.h"
#include "core/ids/GameIdentifiers.h"
#include "mission/scenery/SceneryElementSpawner.h"
#include "mission/vehicles/PoliceCarController.h"
#include "mission/vehicles/VehicleData.h"
#include "platform/base/EnumNames.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

using namespace kelvaro;
using scenery_test::SceneryFixture;
using Speed = MissionVehicleController::Speed;

namespace {

constexpr float MAX_JOIN = 0.05f;
constexpr float MAX_SLOPE_DEG = 25.0f;

struct TopLine {
    std::string name;
    std::vector<engine::Vector2> points;  // world, left to right
};

TopLine TopLineOf(const SceneryElement& piece) {
    TopLine line{piece.gameObject()->name(), {}};
    const auto* edge = piece.GetComponent<engine::EdgeCollider2D>();
    if (!edge) return line;
    for (engine::Vector2 p : edge->points()) line.points.push_back(piece.transform()->TransformPoint(p));
    std::sort(line.points.begin(), line.points.end(), [](engine::Vector2 a, engine::Vector2 b) { return a.x < b.x; });
    return line;
}

float SteepestDegrees(const TopLine& line) {
    float worst = 0.0f;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const engine::Vector2 d = line.points[i] - line.points[i - 1];
        worst = std::max(worst, std::fabs(std::atan2(d.y, d.x)) * engine::RAD_TO_DEG);
    }
    return worst;
}

// The live road pieces' top lines, left to right, and whether they cover [from, to] without a gap
// or a step where two meet.
::testing::AssertionResult RoadIsUnbroken(const SceneryElementSpawner& ground, float from, float to) {
    std::vector<TopLine> lines;
    for (const auto& ref : ground.sceneryElements()) {
        if (ref && ref->gameObject()->activeInHierarchy()) lines.push_back(TopLineOf(*ref));
    }
    std::sort(lines.begin(), lines.end(), [](const TopLine& a, const TopLine& b) {
        return a.points.front().x < b.points.front().x;
    });
    if (lines.empty()) return ::testing::AssertionFailure() << "no road at all";
    for (const TopLine& line : lines) {
        if (line.points.size() < 2) return ::testing::AssertionFailure() << line.name << " has no top line";
    }
    if (lines.front().points.front().x > from || lines.back().points.back().x < to) {
        return ::testing::AssertionFailure() << "the road spans " << lines.front().points.front().x << ".."
                                             << lines.back().points.back().x << ", the view " << from << ".." << to;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const engine::Vector2 a = lines[i - 1].points.back();
        const engine::Vector2 b = lines[i].points.front();
        if (std::fabs(a.x - b.x) > MAX_JOIN || std::fabs(a.y - b.y) > MAX_JOIN) {
            return ::testing::AssertionFailure() << lines[i - 1].name << " ends at (" << a.x << ", " << a.y << "), "
                                                 << lines[i].name << " starts at (" << b.x << ", " << b.y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The height of the live road's top line at world x (linearly between the collider's points).
float RoadHeightAt(const SceneryElementSpawner& ground, float x) {
    for (const auto& ref : ground.sceneryElements()) {
        if (!ref || !ref->gameObject()->activeInHierarchy()) continue;
        const TopLine line = TopLineOf(*ref);
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const engine::Vector2 a = line.points[i - 1], b = line.points[i];
            if (x >= a.x && x <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : a.y;
        }
    }
    return 0.0f;
}

class SceneryTemplates : public SceneryFixture, public ::testing::WithParamInterface<SceneryId> {};

TEST_P(SceneryTemplates, LoadsWholeAndKeepsAnUnbrokenGentleRoadAlongTheDrive) {
    engine::LogCapture log;
    const std::string id = engine::EnumName(GetParam());
    engine::GameObject* scenery = engine::Instantiate("Prefabs/Scenery/" + id);
    ASSERT_NE(scenery, nullptr);
    auto* data = scenery->GetComponent<SceneryData>();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->planes.size(), 3u);
    for (const auto& plane : data->planes) ASSERT_TRUE(plane);
    ASSERT_EQ(data->spawners.size(), 4u);
    for (const auto& spawner : data->spawners) ASSERT_TRUE(spawner);
    ASSERT_TRUE(data->groundSpawner);
    ASSERT_TRUE(data->foregroundSpawner);
    ASSERT_TRUE(data->missionTrack);
    // Distant layers lag behind the camera, the sky stays with it.
    EXPECT_FLOAT_EQ(data->planes[0]->followFactor, 1.0f);
    EXPECT_GT(data->planes[1]->followFactor, data->planes[2]->followFactor);

    Connect(*data);
    Frames(2);

    // Every template piece of the road, and the mission track, ends level with where it starts.
    std::vector<SceneryElement*> shapes;
    for (const auto& prefab : data->groundSpawner->prefabs) shapes.push_back(prefab->GetComponent<SceneryElement>());
    shapes.push_back(data->missionTrack.Get());
    for (SceneryElement* shape : shapes) {
        ASSERT_NE(shape, nullptr);
        const TopLine line = TopLineOf(*shape);
        ASSERT_EQ(line.points.size(), 40u) << line.name;
        EXPECT_NEAR(line.points.front().y, line.points.back().y, MAX_JOIN) << line.name;
        EXPECT_NEAR(shape->width, line.points.back().x - line.points.front().x, 0.01f) << line.name;
        EXPECT_LE(SteepestDegrees(line), MAX_SLOPE_DEG) << line.name;
        EXPECT_NE(shape->GetComponent<engine::MeshRenderer>()->mesh(), nullptr) << line.name;
    }

    const char* shots = std::getenv("KELVARO_SCENERY_SHOTS");
    if (shots) {
        int w = 1280, h = 720;
        if (const char* size = std::getenv("KELVARO_SCENERY_SHOT_SIZE")) std::sscanf(size, "%dx%d", &w, &h);
        ASSERT_TRUE(backend->Resize(w, h));
    } else {
        // Nothing is looked at: the drive runs without drawing (the view keeps the screen's size).
        backend.reset();
    }
    // A drive of 240 units towards -x at 18 units a second.
    int shot = 0;
    for (int frame = 0; frame < 800; ++frame) {
        MoveCamera(cameraX() - 0.3f);
        Frames(1);
        const engine::Rect view = camera->viewBounds();
        ASSERT_TRUE(RoadIsUnbroken(*data->groundSpawner, view.x, view.x + view.width))
            << id << " at camera x " << cameraX();
        if (shots && frame % 260 == 40) {
            const std::string file = std::string(shots) + "/" + id + "_" + std::to_string(backend->surface()->w) + "x" +
                                     std::to_string(backend->surface()->h) + "_" + std::to_string(++shot) + ".png";
            EXPECT_TRUE(backend->SaveScreenshot(file));
        }
    }
    // Spawners never make pieces after they start.
    EXPECT_EQ(data->groundSpawner->sceneryElements().size(), static_cast<std::size_t>(data->groundSpawner->amountElements));

    for (const engine::LogLine& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
    }
}

// The police car driven on the real road, which recycles under it: it stays on its wheels and
// keeps going at a slow and at its fastest speed, over every hill and dip of every scenery, and
// through the pick-ups and puddles on it (triggers without mass: a pick-up that flies up to the
// car's gauge rides on the car's body).
TEST_P(SceneryTemplates, ThePoliceCarDrivesTheRoadUprightAtNormalAndNitroSpeed) {
    const std::string id = engine::EnumName(GetParam());
    backend.reset();
    for (const Speed speed : {Speed::Normal, Speed::Nitro}) {
        SCOPED_TRACE(engine::EnumName(speed));
        engine::World::Get().Reset();
        engine::GameObject* scenery = engine::Instantiate("Prefabs/Scenery/" + id);
        ASSERT_NE(scenery, nullptr);
        auto* data = scenery->GetComponent<SceneryData>();
        ASSERT_NE(data, nullptr);
        for (auto* generator : scenery->GetComponentsInChildren<SplineToMeshGenerator>(true)) {
            if (!generator->mesh) generator->GenerateMesh();
        }
        engine::GameObject* car = engine::Instantiate("Prefabs/Vehicles/PoliceCars/PoliceCarCruiser");
        ASSERT_NE(car, nullptr);
        auto* vehicle = car->GetComponent<VehicleData>();
        ASSERT_NE(vehicle, nullptr);
        engine::Rigidbody2D* body = vehicle->vehicleRigidbody.Get();
        ASSERT_NE(body, nullptr);
        for (const auto& spawner : data->spawners) {
            spawner->positionAnchor = body->transform();
            spawner->SetEnabled(true);
        }
        const auto step = [] { engine::World::Get().RunFrame(engine::Time::FIXED_DELTA_TIME); };
        // The car is put down on the road once the spawners have laid it.
        car->SetActive(false);
        step();
        car->transform()->SetPosition({0.0f, RoadHeightAt(*data->groundSpawner, 0.0f) + 0.02f, 0.0f});
        car->SetActive(true);
        for (int i = 0; i < 50; ++i) step();
        car->GetComponent<PoliceCarController>()->SetSpeed(speed);
        const float startX = body->worldCenterOfMass().x;
        for (int i = 0; i < 25 * 50; ++i) {
            step();
            const float tilt = std::fabs(std::remainder(body->transform()->rotation(), 360.0f));
            ASSERT_LT(tilt, 35.0f) << id << " step " << i;
            // Never through the road: the road's top is within a unit and a half of 0.
            ASSERT_GT(body->worldCenterOfMass().y, -1.5f) << id << " step " << i;
        }
        EXPECT_GT(startX - body->worldCenterOfMass().x, 60.0f) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScenery, SceneryTemplates,
                         ::testing::Values(SceneryId::Countryside, SceneryId::Forest, SceneryId::City, SceneryId::Florida,
                                           SceneryId::Night, SceneryId::NYC, SceneryId::Desert),
                         [](const auto& info) { return engine::EnumName(info.param); });

}  // namespace
