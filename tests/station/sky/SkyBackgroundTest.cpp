/*
 * Checks which sky the home screen shows, how the sky camera and the home camera share the
 * picture, and how the view size is fitted to the art. The id travels from the bound House through
 * the mediator's start to the view, which leaves one of three containers active. The scene tests
 * therefore set the House before loading. The later tests need no scene: one calls the fitting
 * function directly, the other puts the sky prefab into a bare world beside a hand-made camera.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "platform/render/Camera.h"
#include "platform/scene/Instantiate.h"
#include "platform/render/SpriteRenderer.h"
#include "station/house/House.h"
#include "station/sky/SkyBackgroundMediator.h"
#include "station/sky/SkyBackgroundView.h"
#include "station/sky/SkyCamera.h"

using namespace kelvaro;

namespace {

constexpr const char* SKY = "04_Home/SkyBackground";

class SkyBackgroundTest : public screens_test::ScreenSceneFixture {
protected:
    // A container that isn't found reads as off, just like an inactive one. The loop over three
    // ids still needs each name to be found, because each has to be on once.
    static bool IsOn(const std::string& sky) {
        engine::GameObject* container = engine::ScriptDriver::FindObject(std::string(SKY) + "/" + sky);
        return container && container->activeSelf();
    }
};

TEST_F(SkyBackgroundTest, TheHomeScreenShowsOnlyTheSkyTheHouseHolds) {
    const SkyBackgroundId ids[] = {SkyBackgroundId::Pink, SkyBackgroundId::Yellow, SkyBackgroundId::Blue};
    for (SkyBackgroundId id : ids) {
        SCOPED_TRACE(engine::EnumName(id));
        Bound<House>()->currentSkyBackground = id;
        LoadHome();
        auto* view = ViewAt<SkyBackgroundView>(SKY);
        ASSERT_NE(view, nullptr);
        EXPECT_NE(MediatorOf<SkyBackgroundMediator>(view), nullptr);
        EXPECT_EQ(IsOn("Blue"), id == SkyBackgroundId::Blue);
        EXPECT_EQ(IsOn("Yellow"), id == SkyBackgroundId::Yellow);
        EXPECT_EQ(IsOn("Pink"), id == SkyBackgroundId::Pink);
        EXPECT_TRUE(log.Contains(std::string("[SkyBackgroundMediator::OnStart] Setting up sky background for id=") +
                                 engine::EnumName(id)));
        // The old scene has to go before the next id is tried, since the id is read when the
        // mediator starts. The frames after the call give the asynchronous unload time to finish.
        engine::SceneManager::UnloadSceneAsync(SceneNames::Home);
        Frames(3);
    }
}

TEST_F(SkyBackgroundTest, AnIdWithoutABackgroundWarnsAndShowsTheFirst) {
    Bound<House>()->currentSkyBackground = SkyBackgroundId::None;
    LoadHome();
    // None matches no background, so the view falls back to Blue, and it must warn exactly once.
    EXPECT_EQ(log.Count("[SkyBackgroundView::SetUp] Failed to find background for id=None -> using default"), 1u);
    EXPECT_TRUE(IsOn("Blue"));
    EXPECT_FALSE(IsOn("Yellow"));
    EXPECT_FALSE(IsOn("Pink"));
}

TEST_F(SkyBackgroundTest, TheSkyCameraSeesNothingButSkyAndTheHomeCameraDrawsOverIt) {
    LoadHome();
    engine::GameObject* cameraObject = engine::ScriptDriver::FindObject(std::string(SKY) + "/Sky Camera");
    ASSERT_NE(cameraObject, nullptr);
    auto* skyCamera = cameraObject->GetComponent<engine::Camera>();
    auto* homeCamera = ViewAt<engine::Camera>("04_Home/Home Camera");
    ASSERT_NE(homeCamera, nullptr);
    EXPECT_EQ(engine::Camera::main(), homeCamera);
    // The lower depth draws first. The home camera then clears nothing, otherwise it would wipe
    // out the sky already drawn.
    EXPECT_LT(skyCamera->depth, homeCamera->depth);
    EXPECT_EQ(homeCamera->clearFlags, engine::Camera::ClearFlags::Nothing);
    engine::Rect art;
    ASSERT_TRUE(engine::ScriptDriver::FindObject(std::string(SKY) + "/Blue/Back")
                    ->GetComponent<engine::SpriteRenderer>()
                    ->GetWorldBounds(art));
    // The view rectangle must lie inside the art on all four sides, or a bare strip would show at
    // an edge.
    const engine::Rect view = skyCamera->viewBounds();
    EXPECT_GE(view.x, art.x - 0.01f);
    EXPECT_GE(view.y, art.y - 0.01f);
    EXPECT_LE(view.x + view.width, art.x + art.width + 0.01f);
    EXPECT_LE(view.y + view.height, art.y + art.height + 0.01f);
    // The home camera looks at the home screen, nowhere near the sky.
    EXPECT_FALSE(homeCamera->viewBounds().Overlaps(view));
}

TEST(SkyCameraFit, TheArtCoversTheViewAtEveryAspect) {
    struct Case {
        float aspect, size;
    };
    // The size is half the view's height, so art 10 high allows at most 5. Width takes over beyond
    // aspect 3: at 4, a size of 5 would need 40 units, so 30 / (2 * 4) = 3.75. Aspect 0 must still
    // give 5.
    const engine::Vector2 art{30.0f, 10.0f};
    const Case cases[] = {{4.0f / 3.0f, 5.0f}, {16.0f / 9.0f, 5.0f}, {2560.0f / 1080.0f, 5.0f}, {3.0f, 5.0f},
                          {4.0f, 3.75f}, {0.5f, 5.0f}, {0.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        const float size = SkyCamera::FittingSize(art, c.aspect);
        EXPECT_NEAR(size, c.size, 1e-4f);
        EXPECT_LE(2.0f * size * c.aspect, art.x + 1e-4f);
    }
}

}  // namespace

namespace {

TEST(SkyCameraMain, ASceneWhoseOwnCameraIsUntaggedIsToldSo) {
    engine::World::Get().Reset();
    {
        engine::LogCapture log;
        // Both halves create this camera before the prefab, so the tag alone decides whether the
        // warning appears. Each half has its own log capture and a reset world, which keeps the
        // first half's warning out of the second.
        engine::GameObject* own = engine::GameObject::Create("Station Camera");
        own->AddComponent<engine::Camera>();
        ASSERT_NE(engine::Instantiate("Prefabs/Sky/SkyBackground"), nullptr);
        engine::World::Get().RunFrame(1.0f / 60.0f);
        EXPECT_EQ(log.Count("SkyBackground/Sky Camera is the main camera: the scene's own camera needs the tag MainCamera"),
                  1u);
    }
    engine::World::Get().Reset();
    {
        engine::LogCapture log;
        engine::GameObject* own = engine::GameObject::Create("Station Camera");
        own->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        own->AddComponent<engine::Camera>();
        ASSERT_NE(engine::Instantiate("Prefabs/Sky/SkyBackground"), nullptr);
        engine::World::Get().RunFrame(1.0f / 60.0f);
        EXPECT_FALSE(log.Contains("is the main camera"));
    }
    engine::World::Get().Reset();
}

}  // namespace
