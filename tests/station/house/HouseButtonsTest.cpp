/*
 * Checks how the home and zoom-out buttons trade places when the house is zoomed. The fixture
 * builds both buttons under an overlay and hands them to the view, and the tests then send zoom
 * events through the context's dispatcher and let the fades run.
 */
#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "station/house/HouseButtonsUIView.h"
#include "ui/widgets/FadeableCanvasGroup.h"

using namespace kelvaro;

namespace {

class HouseButtonsTest : public house_test::HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        auto* overlay = engine::GameObject::Create("Buttons");
        // The overlay is activated only after both button fields are set, so the view finds them
        // when it wakes.
        overlay->SetActive(false);
        home = MakeButton("Home", overlay, 1.0f);
        zoomOut = MakeButton("ZoomOut", overlay, 0.0f);
        // Starts the hidden button as a finished fade-out leaves it: alpha 0 and inactive.
        zoomOut->gameObject()->SetActive(false);
        auto* view = overlay->AddComponent<HouseButtonsUIView>();
        view->homeButton = home;
        view->zoomOutButton = zoomOut;
        overlay->SetActive(true);
        Frames(1);
    }
    static FadeableCanvasGroup* MakeButton(const char* name, engine::GameObject* parent, float alpha) {
        auto* button = engine::GameObject::Create(name, parent->transform());
        button->AddComponent<engine::CanvasGroup>()->alpha = alpha;
        auto* fade = button->AddComponent<FadeableCanvasGroup>();
        fade->fadeDuration = 0.25f;
        return fade;
    }
    template <EventId Id>
    void Dispatch() {
        context->dispatcher().Dispatch<Id>();
    }
    // Alpha alone is not enough: a hidden button must also be inactive, and a shown one active.
    static void ExpectShown(FadeableCanvasGroup* button, bool shown) {
        EXPECT_EQ(button->gameObject()->activeSelf(), shown) << button->name();
        EXPECT_FLOAT_EQ(button->alpha(), shown ? 1.0f : 0.0f) << button->name();
    }

    FadeableCanvasGroup* home = nullptr;
    FadeableCanvasGroup* zoomOut = nullptr;
};

TEST_F(HouseButtonsTest, ZoomingInAndOutSwapsTheButtonsAndAHiddenOneEndsInactive) {
    Dispatch<EventId::HOUSE_ZOOM_IN>();
    EXPECT_TRUE(zoomOut->gameObject()->activeSelf());  // on at once, to fade in
    EXPECT_TRUE(home->gameObject()->activeSelf());     // still fading out
    // Longer than the 0.25 s fade, so both fades have ended.
    Seconds(0.4f);
    ExpectShown(home, false);
    ExpectShown(zoomOut, true);

    Dispatch<EventId::HOUSE_ZOOM_OUT>();
    Seconds(0.4f);
    ExpectShown(home, true);
    ExpectShown(zoomOut, false);
}

TEST_F(HouseButtonsTest, ZoomingOutHalfwayThroughAFadeLeavesTheHomeButtonShown) {
    Dispatch<EventId::HOUSE_ZOOM_IN>();
    // The zoom-out arrives 0.1 s into a 0.25 s fade. The interrupted fade-out must not switch the
    // home button off later, which the 0.5 s wait would reveal.
    Seconds(0.1f);
    Dispatch<EventId::HOUSE_ZOOM_OUT>();
    Seconds(0.5f);
    ExpectShown(home, true);
    ExpectShown(zoomOut, false);
}

}  // namespace
