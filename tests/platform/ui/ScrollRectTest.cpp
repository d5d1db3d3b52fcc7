// A scrolling list: dragging and the wheel move the content, the scroll stops at the ends, what
// lies outside the viewport is neither drawn nor touched, and a drag does not click a row.
#include "UITestSupport.h"

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

using namespace engine;

namespace {

// One canvas unit per pixel on 960x540 over black. The viewport is 300x200 at pixels x 330..630,
// y 170..370; its content is ten rows of 100, so it scrolls 800 at most.
class ScrollRectTest : public ui_test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas("Canvas", 0, 1.0f);
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {960.0f, 540.0f};
        RectTransform* viewport = MakeElement("Viewport", canvas->transform(), {0.5f, 0.5f}, {300.0f, 200.0f});
        viewport->SetPivot({0.5f, 0.5f});
        scroll = viewport->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content = MakeElement("Content", viewport->transform(), {0.0f, 1.0f}, {300.0f, 1000.0f});
        content->gameObject()->AddComponent<VerticalLayoutGroup>();
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            Image* row = MakeImage("Row " + std::to_string(i), content->transform(), {0.0f, 1.0f}, {300.0f, 100.0f});
            row->gameObject()->AddComponent<Button>()->clicked.Subscribe([this, i] { clicked.push_back(i); });
        }
        Frame();
    }
    // A stroke in steps of 10 pixels, one frame each.
    static void Drag(Vector2 from, Vector2 to) {
        Input::InjectPointerDown(from);
        Frame();
        const int steps = static_cast<int>(Vector2::Distance(from, to) / 10.0f) + 1;
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        Input::InjectPointerUp(to);
        Frame();
    }
    static void Wheel(float notches) {
        Input::InjectMouseWheel({0.0f, notches});
        Frame();
    }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerAndStopsAtTheEnds) {
    Drag({480.0f, 350.0f}, {480.0f, 200.0f});
    EXPECT_NEAR(scroll->scrollPosition().y, 150.0f, 0.5f) << "the content follows the finger up";
    EXPECT_TRUE(clicked.empty()) << "a drag is not a tap on the row it began on";
    EXPECT_EQ(canvas->Raycast({480.0f, 190.0f})->name(), "Row 1") << "rows 100 further up now";

    Drag({480.0f, 360.0f}, {480.0f, -2000.0f});
    EXPECT_FLOAT_EQ(scroll->scrollPosition().y, 800.0f) << "held at the last row";
    EXPECT_EQ(canvas->Raycast({480.0f, 360.0f})->name(), "Row 9");
    Drag({480.0f, 180.0f}, {480.0f, 3000.0f});
    EXPECT_FLOAT_EQ(scroll->scrollPosition().y, 0.0f) << "held at the first row";

    Drag({100.0f, 350.0f}, {100.0f, 100.0f});
    EXPECT_FLOAT_EQ(scroll->scrollPosition().y, 0.0f) << "a drag beside the viewport leaves it";
    Tap({480.0f, 220.0f});
    EXPECT_EQ(clicked, std::vector<int>{0}) << "a tap still clicks";
}

TEST_F(ScrollRectTest, TheWheelScrollsOnlyOverTheViewport) {
    Input::InjectPointerMove({480.0f, 270.0f}, Input::MOUSE_POINTER_ID);
    Wheel(-1.0f);
    EXPECT_FLOAT_EQ(scroll->scrollPosition().y, scroll->wheelStep) << "a notch towards the user shows what is below";
    Wheel(-20.0f);
    EXPECT_FLOAT_EQ(scroll->scrollPosition().y, 800.0f);
    Wheel(2.0f);
    EXPECT_FLOAT_EQ(scroll->scrollPosition().y, 800.0f - 2.0f * scroll->wheelStep);
    Wheel(50.0f);
    EXPECT_FLOAT_EQ(scroll->scrollPosition().y, 0.0f);

    Input::InjectPointerMove({100.0f, 270.0f}, Input::MOUSE_POINTER_ID);
    Wheel(-1.0f);
    EXPECT_FLOAT_EQ(scroll->scrollPosition().y, 0.0f) << "the mouse is beside the viewport";
}

TEST_F(ScrollRectTest, WhatLiesOutsideTheViewportIsNeitherDrawnNorTouched) {
    Frame();
    EXPECT_EQ(Pixel(480, 300).r, 255) << "row 1 inside the viewport";
    EXPECT_EQ(Pixel(480, 400).r, 0) << "row 2 lies below the viewport: clipped";
    EXPECT_EQ(canvas->Raycast({480.0f, 400.0f}), nullptr);

    // The clip is the viewport's own: a scrolled list still shows nothing past it.
    scroll->SetScrollPosition({0.0f, 350.0f});
    Frame();
    EXPECT_EQ(Pixel(480, 172).r, 255);
    EXPECT_EQ(Pixel(480, 165).r, 0);
    EXPECT_EQ(canvas->Raycast({480.0f, 190.0f})->name(), "Row 3");
    scroll->SetScrollPosition({0.0f, -5.0f});
    EXPECT_FLOAT_EQ(scroll->scrollPosition().y, 0.0f) << "set positions are held inside the ends too";
}

}  // namespace
