#pragma once
// A fresh world with the real templates and figures, a flat road to stand on, frame helpers, and
// the patrol's police car loaded from its template.

#include <gtest/gtest.h>

#include <string>

#include "mission/vehicles/PoliceCarController.h"
#include "mission/vehicles/VehicleData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"

namespace vehicles_test {

constexpr float FRAME = 1.0f / 60.0f;

class VehicleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Resources::UseDefaultRoots();
        engine::Random::SetMasterSeed(3);
        auto* road = engine::GameObject::Create("Road");
        road->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-500.0f, 0.0f}, {50.0f, 0.0f}});
    }
    void TearDown() override { engine::World::Get().Reset(); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().RunFrame(FRAME);
    }
    // At least `s` seconds of frames.
    static void Seconds(float s) { Frames(static_cast<int>(s / FRAME + 0.999f)); }

    // A component on a switched-off object, so that its fields are set before it wakes.
    template <class T>
    static T* MakeOff(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    static engine::GameObject* Make(const std::string& name, engine::Vector2 position = {},
                                    engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->transform()->SetPosition({position.x, position.y, 0.0f});
        return object;
    }

    static engine::GameObject* LoadCar(const std::string& kind = "Cruiser") {
        return engine::Instantiate("Prefabs/Vehicles/PoliceCars/PoliceCar" + kind);
    }
    static float Motor(kelvaro::PoliceCarController* car) {
        return car->wheelJoints.empty() ? 0.0f : car->wheelJoints.front()->motor().motorSpeed;
    }
    static float RowSpeed(const kelvaro::PoliceCarController* car, kelvaro::MissionVehicleController::Speed speed) {
        const auto* row = car->FindSpeedData(speed);
        return row ? row->motorSpeed : -1.0f;
    }

    engine::LogCapture log;
};

}  // namespace vehicles_test
