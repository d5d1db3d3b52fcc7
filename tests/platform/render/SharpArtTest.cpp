#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/SharpArt.h"

using namespace engine;
using render_test::DataPath;
using render_test::RenderFixture;

namespace {

TEST(SharpArtScale, AskForAnotherPictureOnlyWhenTheHeldOneIsClearlyOff) {
    const struct {
        float shown, held, wanted;
    } cases[] = {
        {1.0f, 1.0f, 0.0f},   // as held
        {1.3f, 1.0f, 0.0f},   // within a half octave: no churn
        {4.0f, 1.0f, 4.0f},   // zoomed in: sharper, stepped in half octaves
        {3.0f, 1.0f, 2.828427f},  // the nearest step: 2^1.5
        {1.0f, 2.0f, 0.0f},   // a little too sharp is kept
        {1.0f, 4.0f, 1.0f},   // far too sharp goes back down
        {0.0f, 1.0f, 0.0f},   // nothing shown
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(SharpArt::WantedScale(c.shown, c.held), c.wanted) << c.shown << " " << c.held;
}

class SharpArtDrawing : public RenderFixture {};

// Camera size 1 on 400x200: 100 pixels per world unit, so white.svg (100 art units per world unit)
// loads at one pixel per art unit.
TEST_F(SharpArtDrawing, ArtSharpensOnceTheZoomStandsStillAndGoesBackWhenZoomedOut) {
    Camera* camera = MakeCamera(1.0f);
    SpriteRenderer* sprite = MakeSprite("Square", Sprite::Load(DataPath("white.svg")));
    Frame();
    const float loaded = sprite->sprite()->texture()->rasterScale();
    EXPECT_FLOAT_EQ(loaded, 1.0f);

    camera->SetOrthographicSize(0.25f);  // four times closer
    Frame();
    EXPECT_FLOAT_EQ(sprite->shownSprite()->texture()->rasterScale(), loaded) << "not while the zoom may still move";
    for (int i = 0; i < SharpArt::STEADY_FRAMES + 1; ++i) Frame();
    EXPECT_FLOAT_EQ(sprite->shownSprite()->texture()->rasterScale(), 4.0f);
    EXPECT_EQ(sprite->sprite()->texture()->rasterScale(), loaded) << "the scene's sprite is left as it was";

    camera->SetOrthographicSize(1.0f);
    for (int i = 0; i < SharpArt::STEADY_FRAMES + 2; ++i) Frame();
    EXPECT_FLOAT_EQ(sprite->shownSprite()->texture()->rasterScale(), loaded);
}

TEST_F(SharpArtDrawing, ArtTheCameraHasLeftLetsGoOfItsSharperPicture) {
    Camera* camera = MakeCamera(1.0f);
    SpriteRenderer* left = MakeSprite("Left", Sprite::Load(DataPath("white.svg")));
    Frame();
    camera->SetOrthographicSize(0.25f);  // zoomed in: the renderer holds a picture of its own
    for (int i = 0; i < SharpArt::STEADY_FRAMES + 1; ++i) Frame();
    ASSERT_FLOAT_EQ(left->shownSprite()->texture()->rasterScale(), 4.0f);
    ASSERT_NE(left->shownSprite(), left->sprite());

    camera->transform()->SetPosition({50.0f, 0.0f, -10.0f});  // the camera moves on to another room
    for (int i = 0; i < SharpArt::RELEASE_FRAMES + 1; ++i) Frame();
    EXPECT_EQ(left->shownSprite(), left->sprite());
}

}  // namespace
