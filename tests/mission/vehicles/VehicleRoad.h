#pragma once
// A road for the police car templates to drive on, of the kind a scenery lays: ground pieces of
// edge colliders end to end (their seams a wheel rolls over), long hills, shorter dips and small
// bumps, running towards -x, where the vehicles drive. Its height is known at every x, so a test
// can tell where the car is against it.

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/EdgeCollider2D.h"

namespace vehicles_test {

struct VehicleRoad {
    static constexpr float PIECE_LENGTH = 24.0f;
    static constexpr float STEP = 0.25f;
    // Flat under the start, so that every car settles the same way before the hills begin.
    static constexpr float FLAT = 8.0f;

    float start = 20.0f;   // the road's end behind the car
    float length = 800.0f;

    static float HeightAt(float x) {
        const float d = std::fabs(std::fmin(x + FLAT, 0.0f));
        const float fade = std::fmin(d / 10.0f, 1.0f);
        const float hills = 1.2f * std::sin(2.0f * engine::PI * x / 40.0f);
        const float dips = 0.3f * std::sin(2.0f * engine::PI * x / 14.0f + 1.0f);
        const float bumps = 0.05f * std::sin(2.0f * engine::PI * x / 3.1f);
        return fade * (hills + dips + bumps);
    }

    // The pieces, each an object of its own with an edge collider along its top.
    void Build() const {
        int index = 0;
        for (float x0 = start; x0 > start - length; x0 -= PIECE_LENGTH, ++index) {
            std::vector<engine::Vector2> points;
            for (float x = 0.0f; x <= PIECE_LENGTH + 1e-3f; x += STEP) points.push_back({-x, HeightAt(x0 - x)});
            engine::GameObject* piece = engine::GameObject::Create("Ground" + std::to_string(index));
            piece->transform()->SetPosition({x0, 0.0f, 0.0f});
            piece->AddComponent<engine::EdgeCollider2D>()->SetPoints(std::move(points));
        }
    }
};

}  // namespace vehicles_test
