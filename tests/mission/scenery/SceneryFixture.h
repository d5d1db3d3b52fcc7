#pragma once
// A headless world for the scenery: a camera that carries the parallax root and serves as the
// spawners' anchor, and Connect, which joins a loaded scenery to them as the patrol's connector
// does (meshes built, spawners given the anchor and enabled, planes handed to the root).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mission/scenery/ParallaxScrollingRoot.h"
#include "mission/scenery/SceneryData.h"
#include "mission/scenery/SplineToMeshGenerator.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Instantiate.h"

namespace scenery_test {

constexpr float FRAME = 1.0f / 60.0f;
// Where the patrol's camera looks: the road's top line a quarter up from the bottom.
constexpr float CAMERA_Y = 3.2f;
constexpr float CAMERA_SIZE = 7.0f;

class SceneryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Random::SetMasterSeed(7);
        backend = engine::HeadlessBackend::Create(1280, 720);
        ASSERT_TRUE(backend);
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, CAMERA_Y, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(CAMERA_SIZE);
        root = cameraObject->AddComponent<kelvaro::ParallaxScrollingRoot>();
    }
    void TearDown() override {
        engine::World::Get().Reset();
        backend.reset();
        engine::Screen::ResetToDefault();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().RunFrame(FRAME);
    }

    void Connect(kelvaro::SceneryData& data) {
        for (auto* generator : data.gameObject()->GetComponentsInChildren<kelvaro::SplineToMeshGenerator>(true)) {
            if (!generator->mesh) generator->GenerateMesh();
        }
        for (const auto& spawner : data.spawners) {
            if (!spawner) continue;
            spawner->positionAnchor = camera->transform();
            spawner->SetEnabled(true);
        }
        root->SetPlanes(data.planes);
    }

    // Moves the camera (and so the anchor and the parallax root) along the road.
    void MoveCamera(float x) {
        engine::Vector3 p = camera->transform()->position();
        p.x = x;
        camera->transform()->SetPosition(p);
    }
    float cameraX() const { return camera->transform()->position().x; }

    std::unique_ptr<engine::HeadlessBackend> backend;
    engine::Camera* camera = nullptr;
    kelvaro::ParallaxScrollingRoot* root = nullptr;
};

}  // namespace scenery_test
