/*
 * Checks which object a pointer press reaches on a canvas and how buttons, toggles and dropdowns
 * react to it. HitAt asks one canvas directly what lies at a pixel, while Tap injects a press and
 * a release with a frame after each, so the whole input path runs before a result is read. The
 * fixtures scale their canvas to the 960x540 screen, which makes one canvas unit one pixel and
 * lets expected positions be worked out by hand. The dropdown fixture derives from the control
 * fixture and shares its canvas and button helper.
 */
#include "UITestSupport.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace engine;

namespace {

// Counts the pointer callbacks its object receives.
class PointerProbe final : public Component {
public:
    // Only presses count, so a single tap adds 1 to the probe that receives it, wherever the
    // release lands.
    int downs = 0;
    void OnPointerDown(const PointerEvent&) override { ++downs; }
};

}  // namespace

class UIRaycastTest : public ui_test::UIFixture {
protected:
    // A canvas of 960x540 units (one per pixel) with a panel on the left half and, over its
    // centre, a smaller card.
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas("Canvas", 0, 1.0f);
        // The canvas matches height, so the scale is 540 / 540 = 1. With a 1920x1080 reference it
        // would be 0.5, and the sizes below would halve on screen.
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {960.0f, 540.0f};
        panel = MakeImage("Panel", canvas->transform(), {0.0f, 0.0f}, {480.0f, 540.0f});
        // Covers x 190 to 290 and y 220 to 320, so pixel (240, 270) lies on both card and panel,
        // and (20, 20) on the panel alone.
        card = MakeImage("Card", panel->transform(), {0.5f, 0.5f}, {100.0f, 100.0f});
        card->rectTransform()->SetPivot({0.5f, 0.5f});
    }
    // Searches this one canvas without input or a frame, so a changed property must show in the
    // very next call.
    GameObject* HitAt(Vector2 pixel) { return canvas->Raycast(pixel); }

    Canvas* canvas = nullptr;
    Image* panel = nullptr;
    Image* card = nullptr;
};

TEST_F(UIRaycastTest, TheTopmostVisibleTargetIsHit) {
    const Vector2 centre{240.0f, 270.0f};
    EXPECT_EQ(HitAt(centre), card->gameObject()) << "a child lies over its parent";
    EXPECT_EQ(HitAt({20.0f, 20.0f}), panel->gameObject());
    EXPECT_EQ(HitAt({700.0f, 270.0f}), nullptr) << "nothing there";

    // Spans x 0 to 300, which includes the centre at 240.
    Image* later = MakeImage("Later", canvas->transform(), {0.0f, 0.0f}, {300.0f, 540.0f});
    EXPECT_EQ(HitAt(centre), later->gameObject()) << "a later sibling lies over the earlier one's subtree";

    // One way to take an element out of the search, with the step that undoes it. The lambdas hold
    // the local pointer by reference, so they must run inside this test body.
    struct Case {
        const char* what;
        std::function<void()> hide;
        std::function<void()> restore;
    };
    const std::vector<Case> cases = {
        {"not a raycast target", [&] { later->raycastTarget = false; }, [&] { later->raycastTarget = true; }},
        {"fully transparent", [&] { later->color.a = 0.0f; }, [&] { later->color.a = 1.0f; }},
        {"switched off", [&] { later->gameObject()->SetActive(false); }, [&] { later->gameObject()->SetActive(true); }},
        {"disabled", [&] { later->SetEnabled(false); }, [&] { later->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        // The restore and second check keep the cases independent: if the element stayed hidden,
        // the next case would pass even when its own change had no effect.
        c.hide();
        EXPECT_EQ(HitAt(centre), card->gameObject()) << c.what;
        c.restore();
        EXPECT_EQ(HitAt(centre), later->gameObject()) << c.what << ", restored";
    }
}

TEST_F(UIRaycastTest, CanvasGroupsDecideWhetherTheirSubtreeTakesTouches) {
    // Sitting on the panel, the group governs both panel and card. Nothing else is on this canvas,
    // so a miss returns null.
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    const Vector2 centre{240.0f, 270.0f};
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt(centre), nullptr) << "touches pass through the whole subtree";
    group->blocksRaycasts = true;
    // Blocking is on again, so alpha alone accounts for the miss.
    group->alpha = 0.0f;
    EXPECT_EQ(HitAt(centre), nullptr) << "an invisible group is not hit";
    group->alpha = 0.5f;
    group->interactable = false;
    EXPECT_EQ(HitAt(centre), card->gameObject()) << "a group that does not react still blocks";
}

TEST_F(UIRaycastTest, TheHigherCanvasTakesThePress) {
    Canvas* popup = MakeCanvas("Popup", 10, 1.0f);
    popup->GetComponent<CanvasScaler>()->referenceResolution = {960.0f, 540.0f};
    Image* backdrop = MakeImage("Backdrop", popup->transform(), {0.5f, 0.5f}, {});
    // Created with zero size, then stretched over its whole canvas, so pixel (20, 20) lies on the
    // backdrop as well as on the panel.
    backdrop->rectTransform()->Stretch();
    backdrop->color = {0.0f, 0.0f, 0.0f, 0.4f};
    auto* panelProbe = panel->gameObject()->AddComponent<PointerProbe>();
    auto* backdropProbe = backdrop->gameObject()->AddComponent<PointerProbe>();

    Tap({20.0f, 20.0f});
    EXPECT_EQ(backdropProbe->downs, 1);
    EXPECT_EQ(panelProbe->downs, 0) << "an open popup blocks what lies beneath";

    // The main canvas has order 0, so -5 moves the popup from above it to below it.
    popup->SetSortingOrder(-5);
    Tap({20.0f, 20.0f});
    EXPECT_EQ(panelProbe->downs, 1) << "a new sorting order takes effect at once";
}

class UIControlTest : public ui_test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas("Canvas", 0, 1.0f);
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {960.0f, 540.0f};
    }
    Button* MakeButton(const std::string& name, Vector2 anchor, Transform* parent = nullptr) {
        // The image supplies the area that is hit and the colour the button tints. Anchored at
        // (0.5, 0.5), it covers x 380 to 580 and y 220 to 320.
        Image* image = MakeImage(name, parent ? parent : canvas->transform(), anchor, {200.0f, 100.0f});
        image->rectTransform()->SetPivot({0.5f, 0.5f});
        return image->gameObject()->AddComponent<Button>();
    }
    Canvas* canvas = nullptr;
};

TEST_F(UIControlTest, AButtonClicksOnlyWhenReleasedOverItWhileInteractable) {
    Button* button = MakeButton("Start", {0.5f, 0.5f});
    // A label inside the button answers for it.
    auto* label = MakeElement("Label", button->transform(), {0.5f, 0.5f}, {50.0f, 20.0f})
                      ->gameObject()->AddComponent<Text>();
    label->SetText("Go");
    int clicks = 0;
    button->clicked.Subscribe([&] { ++clicks; });
    const Vector2 centre{480.0f, 270.0f};

    Tap(centre);
    EXPECT_EQ(clicks, 1) << "press and release over it (on its label)";
    // Both points miss the label, which covers x 455 to 505 and y 260 to 280, so this tap also
    // tries the button's own image.
    Tap({440.0f, 250.0f}, {450.0f, 255.0f});
    EXPECT_EQ(clicks, 2) << "a small slip still clicks";
    Tap(centre, {900.0f, 500.0f});
    EXPECT_EQ(clicks, 2) << "released away from it";
    Tap({900.0f, 500.0f}, centre);
    EXPECT_EQ(clicks, 2) << "pressed elsewhere, released over it";

    button->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 2) << "not interactable";
    button->interactable = true;
    // The button's own flag is true again, so only the group above it can stop the next click.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 2) << "under a group that is not interactable";
    group->interactable = true;
    Tap(centre);
    EXPECT_EQ(clicks, 3);
}

TEST_F(UIControlTest, APressedButtonSquishesAndDarkensThenComesBack) {
    Button* button = MakeButton("Start", {0.5f, 0.5f});
    auto* image = button->GetComponent<Image>();
    auto* rect = button->GetComponent<RectTransform>();
    Input::InjectPointerDown({480.0f, 270.0f});
    // Ten frames let the feedback reach its end value, which is then compared exactly.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(rect->feedbackScale(), button->pressedScale);
    EXPECT_EQ(image->tint(), button->pressedColor);
    // The pixel rect includes the feedback scale: 200x100 becomes 180x90, a factor of 0.9. It
    // shrinks round the centred pivot, so the left edge moves from 380 to 390 and the top from 220
    // to 225.
    EXPECT_TRUE(ui_test::Near(rect->pixelRect(), {480.0f - 90.0f, 270.0f - 45.0f, 180.0f, 90.0f}));

    Input::InjectPointerUp({480.0f, 270.0f});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(rect->feedbackScale(), 1.0f);
    EXPECT_EQ(image->tint(), button->normalColor);

    button->interactable = false;
    Frame();
    EXPECT_EQ(image->tint(), button->disabledColor);
}

TEST_F(UIControlTest, AToggleFlipsSwitchesItsLooksAndAnnouncesTheValue) {
    Image* box = MakeImage("Sound", canvas->transform(), {0.5f, 0.5f}, {100.0f, 100.0f});
    box->rectTransform()->SetPivot({0.5f, 0.5f});
    GameObject* on = MakeImage("On", box->transform(), {0.5f, 0.5f}, {50.0f, 50.0f})->gameObject();
    GameObject* off = MakeImage("Off", box->transform(), {0.5f, 0.5f}, {50.0f, 50.0f})->gameObject();
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->onGraphic = on;
    toggle->offGraphic = off;
    std::vector<bool> values;
    toggle->valueChanged.Subscribe([&](bool v) { values.push_back(v); });

    // Swaps the graphics at once, with no frame needed, but leaves subscribers uncalled. It also
    // means the first tap below turns the toggle off.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(values.empty());

    Tap({480.0f, 270.0f});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    Tap({480.0f, 270.0f});
    toggle->SetIsOn(true);  // already on: nothing to announce
    EXPECT_EQ(values, (std::vector<bool>{false, true}));

    toggle->interactable = false;
    Tap({480.0f, 270.0f});
    EXPECT_TRUE(toggle->isOn()) << "a disabled toggle keeps its value";
}

class UIDropdownTest : public UIControlTest {
protected:
    void SetUp() override {
        UIControlTest::SetUp();
        // Anchor and pivot are at the top centre and y grows upwards, so -40 puts the top edge 40
        // pixels down. Half the width either side of 480 gives x 330 to 630.
        Image* box = MakeImage("Language", canvas->transform(), {0.5f, 1.0f}, {300.0f, 60.0f}, Color::White(),
                               {0.0f, -40.0f});
        caption = MakeElement("Caption", box->transform(), {0.5f, 0.5f}, {})->gameObject()->AddComponent<Text>();
        caption->rectTransform()->Stretch();
        dropdown = box->gameObject()->AddComponent<Dropdown>();
        dropdown->captionText = caption;
        dropdown->itemHeight = 50.0f;
        dropdown->listPadding = 5.0f;
        dropdown->SetOptions({"English", "Deutsch", "Türkçe", "日本語"});
        // Subscribed after the options are set, so the list records only what a test does.
        dropdown->valueChanged.Subscribe([this](int v) { values.push_back(v); });
    }
    // The dropdown sits at x 330..630, y 40..100 (pixels from the top).
    void Open() { Tap({480.0f, 70.0f}); }
    // Items follow below the control from y 105, 50 pixels each.
    static Vector2 Item(int i) { return {480.0f, 105.0f + 50.0f * float(i) + 25.0f}; }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> values;
};

TEST_F(UIDropdownTest, PickingAnItemSelectsItShowsItAndCloses) {
    EXPECT_EQ(caption->text(), "English");
    Open();
    ASSERT_TRUE(dropdown->isExpanded());
    // The open list has a canvas of its own, and its higher order lets it take touches before the
    // control's canvas.
    Canvas* list = dropdown->list()->GetComponent<Canvas>();
    EXPECT_GT(list->sortingOrder(), canvas->sortingOrder());
    EXPECT_EQ(list->Raycast(Item(2))->name(), "Item 2");

    // Item 2 is the third option, as items count from 0. Its centre is at y 105 + 100 + 25 = 230.
    Tap(Item(2));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Türkçe");
    EXPECT_EQ(values, std::vector<int>{2});

    Open();
    Tap(Item(2));
    EXPECT_EQ(values, std::vector<int>{2}) << "picking the selected item changes nothing";
}

TEST_F(UIDropdownTest, TouchingOutsideTheListClosesItWithoutAChange) {
    Button* beneath = MakeButton("Beneath", {0.5f, 0.0f});  // at the bottom of the screen
    int clicks = 0;
    beneath->clicked.Subscribe([&] { ++clicks; });
    Open();
    // Held from before the close, because the reference has to outlive the list to show that the
    // object is gone.
    const Ref<GameObject> list = dropdown->list();
    // The last of the four items ends at y 305, so y 500 is outside the list yet over the button.
    // A touch that fell through would raise the click count.
    Tap({480.0f, 500.0f});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(clicks, 0) << "the backdrop takes the touch";
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(list.IsNull()) << "the closed list is freed";
}

TEST_F(UIDropdownTest, AnIndexOutsideTheOptionsIsRefused) {
    LogCapture log;
    // Four options allow 0 to 3. The refused index leaves the value at 0, calls no subscriber and
    // logs the reason.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(log.Contains("value 7 is not one of its 4 options"));
    dropdown->gameObject()->SetActive(false);
    dropdown->gameObject()->SetActive(true);
    Open();
    dropdown->gameObject()->SetActive(false);
    EXPECT_FALSE(dropdown->isExpanded()) << "a control switched off takes its list with it";
}
