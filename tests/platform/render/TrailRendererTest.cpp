/*
 * Moves objects that carry a trail and checks which points the trail keeps and where its ribbon
 * shows on screen. The trail is fed by frames alone: a position counts only if a frame runs while
 * the object is there.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/TrailRenderer.h"

using namespace engine;
using render_test::ColorNear;
using render_test::RenderFixture;

namespace {

class RenderTrail : public RenderFixture {
protected:
    static TrailRenderer* Make(Vector3 start) {
        GameObject* g = GameObject::Create("Finger");
        g->transform()->SetPosition(start);
        return g->AddComponent<TrailRenderer>();
    }
};

TEST_F(RenderTrail, DropsPointsByDistanceAndForgetsThemAfterItsTime) {
    TrailRenderer* trail = Make({});
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    // The first point lands at x = 0.06, the next at 0.18, since 0.12 is only 0.06 away. Steps 1,
    // 3, 5 up to 19 leave one, and step 20 ends too close to the last.
    for (int i = 1; i <= 20; ++i) {
        trail->transform()->SetPosition({0.06f * static_cast<float>(i), 0.0f, 0.0f});
        Frame();
    }
    // 0.06 a frame against 0.1 between points: a point every other frame.
    EXPECT_EQ(trail->positionCount(), 10u);
    EXPECT_NEAR(trail->GetPosition(trail->positionCount() - 1).x, 0.06f * 19.0f, 1e-4f);

    // Emission stops before the jump, so the move to x = 5 adds no point and the old ones can run
    // out.
    trail->emitting = false;
    trail->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(trail->positionCount(), 0u);
}

TEST_F(RenderTrail, DrawsARibbonAlongItsPathInTheGradientsColours) {
    MakeCamera(1.0f);
    TrailRenderer* trail = Make({-1.5f, 0.0f, 0.0f});
    trail->time = 10.0f;
    trail->startWidth = 0.2f;
    trail->endWidth = 0.2f;
    trail->colorGradient = Gradient::Constant({0.0f, 1.0f, 0.0f});
    for (int i = 0; i <= 30; ++i) {
        trail->transform()->SetPosition({-1.5f + 0.1f * static_cast<float>(i), 0.0f, 0.0f});
        Frame();
    }
    // The path covers x from -1.5 to 1.5, pixels 50 to 350 along row 100.
    EXPECT_TRUE(ColorNear(Pixel(100, 100), 0, 255, 0));
    EXPECT_TRUE(ColorNear(Pixel(300, 95), 0, 255, 0));
    EXPECT_TRUE(ColorNear(Pixel(200, 80), 0, 0, 0));   // wider than the ribbon's 10 pixels each side
    EXPECT_TRUE(ColorNear(Pixel(380, 100), 0, 0, 0));  // past the head
}

}  // namespace
