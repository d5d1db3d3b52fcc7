/*
 * Checks the handover from the intro to the home scene, both when the intro runs its time and when
 * it is skipped. The two scenes overlap for a while, so the tests look at which are loaded at
 * chosen moments.
 */
#include <gtest/gtest.h>

#include "ScreenSceneFixture.h"
#include "core/intro/QuorvaneIntroView.h"
#include "core/scenes/SceneNames.h"
#include "platform/ui/CanvasGroup.h"

using namespace kelvaro;

namespace {

constexpr const char* INTRO_VIEW = "03_QuorvaneIntro/Intro";

class IntroTest : public screens_test::ScreenSceneFixture {
protected:
    QuorvaneIntroView* intro() { return ViewAt<QuorvaneIntroView>(INTRO_VIEW); }
};

TEST_F(IntroTest, HoldsTheHomeSceneBackWhileShownAndLeavesWhenItIsAlmostLoaded) {
    Load(SceneNames::QuorvaneIntro);
    Frames(1);
    ASSERT_NE(intro(), nullptr);
    ASSERT_GT(intro()->showDuration, 0.5f);
    EXPECT_FALSE(intro()->dummyText->activeSelf());
    // Stops half a second before the end, when home must still be held at its ready mark; the 0.01
    // allows for rounding.
    Seconds(intro()->showDuration - 0.5f);
    EXPECT_FALSE(IsLoaded(SceneNames::Home));
    EXPECT_LT(intro()->gameIntroLoading->progress(), QuorvaneIntroView::HOME_PROGRESS_READY + 0.01f);
    Seconds(1.0f);
    EXPECT_TRUE(IsLoaded(SceneNames::Home));
    EXPECT_FALSE(IsLoaded(SceneNames::QuorvaneIntro));
}

TEST_F(IntroTest, SkippingLetsTheHomeSceneInAtOnceAndTheIntroFadesOverItBeforeItGoes) {
    Load(SceneNames::QuorvaneIntro);
    ASSERT_NE(intro(), nullptr);
    ASSERT_NE(intro()->canvasGroup, nullptr);
    Frames(2);
    intro()->OnSkipClick();
    // A second click during the fade must change nothing.
    intro()->OnSkipClick();
    // Few enough frames to catch the fade partway.
    Frames(5);
    EXPECT_TRUE(IsLoaded(SceneNames::Home));
    // Both are on screen: the intro, half faded, over the home screen.
    ASSERT_TRUE(IsLoaded(SceneNames::QuorvaneIntro));
    const float alpha = intro()->canvasGroup->alpha;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    Seconds(QuorvaneIntroView::FADE_DURATION);
    // Extra frames for the scene to unload once the fade has ended.
    Frames(3);
    EXPECT_FALSE(IsLoaded(SceneNames::QuorvaneIntro));
}

}  // namespace
