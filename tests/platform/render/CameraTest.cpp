/*
 * Checks how Camera turns world points into screen pixels and back. Expected values are worked out
 * by hand from the view's size, the camera's position and its turn, while the back end is resized
 * under it. Other tests cover which camera Camera::main() picks and a display with two pixels to
 * the point. The camera reads the current screen size, so the back end must have its size before a
 * conversion is compared.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"

using namespace engine;
using render_test::RenderFixture;

namespace {

// One tolerance for pixels, world units and ratios alike.
constexpr float EPS = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, EPS) << what;
    EXPECT_NEAR(actual.y, expected.y, EPS) << what;
    EXPECT_NEAR(actual.z, expected.z, EPS) << what;
}

class CameraConversion : public RenderFixture {};

// One camera, made before the first resize, must follow every later size without being touched.
TEST_F(CameraConversion, CornersCentreAndRoundTripAtEveryAspectAfterResize) {
    Camera* camera = MakeCamera(5.0f, {3.0f, -2.0f});
    struct Case {
        const char* name;
        int width;
        int height;
    };
    // The last entry returns to the first shape at another size, so a value kept from an earlier
    // resize would show.
    const Case cases[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2520, 1080}, {"back to 4:3", 800, 600}};
    for (const Case& c : cases) {
        ASSERT_TRUE(backend->Resize(c.width, c.height)) << c.name;
        const float w = static_cast<float>(c.width);
        const float h = static_cast<float>(c.height);
        const float aspect = w / h;
        EXPECT_NEAR(camera->aspect(), aspect, EPS) << c.name;
        // The orthographic size is half the view's height: 5 gives 10 units from top to bottom,
        // and the width follows the aspect. At 1280x720 that is 17.78 by 10 units at 72 pixels
        // each.
        EXPECT_NEAR(camera->viewSize().x, 10.0f * aspect, EPS) << c.name;
        EXPECT_NEAR(camera->viewSize().y, 10.0f, EPS) << c.name;
        EXPECT_NEAR(camera->pixelsPerUnit(), h / 10.0f, EPS) << c.name;

        // The point shares the camera's z of -10, and screen z is the distance in front of the
        // camera, so it comes out as 0.
        ExpectNear(camera->WorldToScreenPoint({3.0f, -2.0f, -10.0f}), {w / 2, h / 2, 0.0f}, c.name);
        // World y up, screen y down: the top-right of the view is the screen's (width, 0).
        ExpectNear(camera->WorldToScreenPoint({3.0f + 5.0f * aspect, 3.0f, -10.0f}), {w, 0.0f, 0.0f}, c.name);
        ExpectNear(camera->ScreenToWorldPoint({0.0f, h, 0.0f}), {3.0f - 5.0f * aspect, -7.0f, -10.0f}, c.name);

        // Off centre on both axes and 12 units in front of the camera, so the round trip has to
        // restore x, y and z.
        const Vector3 world{4.25f, 0.5f, 2.0f};
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, c.name);
        const Rect view = camera->viewBounds();
        EXPECT_NEAR(view.xMin(), 3.0f - 5.0f * aspect, EPS) << c.name;
        EXPECT_NEAR(view.yMax(), 3.0f, EPS) << c.name;
    }
}

TEST_F(CameraConversion, FollowsItsSizePositionAndRotation) {
    Camera* camera = MakeCamera(1.0f);  // 400x200: 100 pixels per unit
    ExpectNear(camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f}), {300.0f, 100.0f, 10.0f}, "start");

    camera->SetOrthographicSize(2.0f);
    // Twice the size halves the scale to 50 pixels per unit: 200 + 50 = 250.
    ExpectNear(camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f}), {250.0f, 100.0f, 10.0f}, "zoomed out");

    camera->transform()->SetPosition({1.0f, 1.0f, -10.0f});
    // The point is now one unit straight below the camera: x stays at the centre and y is 100 +
    // 50.
    ExpectNear(camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f}), {200.0f, 150.0f, 10.0f}, "moved");

    // Turned a quarter to the left, the camera's right is the world's up.
    camera->transform()->SetRotation(90.0f);
    // One unit above the camera at (1, 1) is one unit to its right after the turn, so 200 + 50 =
    // 250 across and the middle row.
    ExpectNear(camera->WorldToScreenPoint({1.0f, 2.0f, 0.0f}), {250.0f, 100.0f, 10.0f}, "rotated");
    ExpectNear(camera->ScreenToWorldPoint({250.0f, 100.0f, 10.0f}), {1.0f, 2.0f, 0.0f}, "rotated back");

    camera->SetOrthographicSize(-3.0f);  // an overshooting tween must not divide by zero or flip
    EXPECT_GT(camera->orthographicSize(), 0.0f);
    EXPECT_TRUE(std::isfinite(camera->WorldToScreenPoint({1.0f, 2.0f, 0.0f}).x));
}

TEST_F(CameraConversion, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* plain = GameObject::Create("Plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = MakeCamera();
    tagged->depth = 5.0f;
    EXPECT_EQ(Camera::main(), tagged);
    // The tag does not help a camera that is switched off; the untagged one takes over.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    GameObject::Destroy(plain->gameObject());
    // Runs a frame so that the destruction has taken effect before the next check.
    Frame();
    // The tagged camera still exists but is disabled, so there is no main camera at all.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraConversion, HiDpiKeepsPixelsAndPointsApart) {
    // Replaces the fixture's back end. The size is given in pixels, so at scale 2 the window
    // measures 400x200 points.
    backend = HeadlessBackend::Create(800, 400, 2.0f);
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->drawableSize(), (PixelSize{800, 400}));
    EXPECT_EQ(backend->windowSize(), (PixelSize{400, 200}));
    EXPECT_FLOAT_EQ(Screen::pixelsPerPoint(), 2.0f);
    EXPECT_EQ(Screen::PointsToPixels({100.0f, 50.0f}), (Vector2{200.0f, 100.0f}));
    EXPECT_EQ(Screen::PixelsToPoints({200.0f, 100.0f}), (Vector2{100.0f, 50.0f}));
    // Camera conversions are in pixels of the drawable.
    Camera* camera = MakeCamera(1.0f);
    // The centre in pixels; a conversion done in points would give (200, 100).
    ExpectNear(camera->WorldToScreenPoint({0.0f, 0.0f, -10.0f}), {400.0f, 200.0f, 0.0f}, "centre");
}

}  // namespace
