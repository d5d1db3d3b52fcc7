/*
 * Loads interfaces from JSON scene documents and checks that fields, references between objects
 * and error messages come out right. Each test captures the log before loading, since a clean load
 * must log nothing and a faulty one must name the document and the problem. The loaded roots are
 * then searched by path for the components to inspect. The first test goes on to run a frame and
 * tap a button, which proves that layout and a click wired in the document work together.
 */
#include "UITestSupport.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/FitInside.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace engine;

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class UISceneDocumentTest : public ui_test::UIFixture {};

// The interface as a scene document writes it: every field reads, and the wiring works.
TEST_F(UISceneDocumentTest, AnInterfaceReadsFromADocumentAndIsWired) {
    LogCapture log;
    // The toggle names its graphics, and the dropdown its caption, by paths to children written
    // further down, so such references can be resolved only once those objects exist. The button's
    // click entry names a target component, a method and the argument to pass.
    const auto roots = SceneLoader::LoadText(R"({"objects": [
      {"name": "Canvas", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 5}},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [960, 540], "matchWidthOrHeight": 1}},
        {"type": "CanvasGroup", "fields": {"alpha": 1, "interactable": true, "blocksRaycasts": true}}
      ], "children": [
        {"name": "Bar", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                               "sizeDelta": [0, 120], "anchoredPosition": [0, 0]}},
          {"type": "HorizontalLayoutGroup", "fields": {"spacing": 20, "childAlignment": "MiddleLeft",
                                                       "padding": {"left": 10, "top": 10}}}
        ], "children": [
          {"name": "Sound", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
            {"type": "Image", "fields": {"color": "#3366ff", "type": "Filled", "fillMethod": "Radial360",
                                         "fillAmount": 0.5, "fillOrigin": 2}},
            {"type": "Toggle", "fields": {"isOn": false, "onGraphic": "Canvas/Bar/Sound/On",
                                          "offGraphic": "Canvas/Bar/Sound/Off"}}
          ], "children": [
            {"name": "On", "components": [{"type": "Image"}]},
            {"name": "Off", "components": [{"type": "Image"}]}
          ]},
          {"name": "Start", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
            {"type": "Image", "fields": {"color": "#ffcc00"}},
            {"type": "Button", "fields": {"pressedScale": 0.85, "onClick": [
              {"target": {"path": "Canvas/Bar/Sound", "type": "Toggle"}, "method": "SetIsOn", "argument": true}]}}
          ], "children": [
            {"name": "Label", "components": [
              {"type": "Text", "fields": {"text": "Go", "fontSize": 48, "alignment": "Center",
                                          "color": "#ffffff", "raycastTarget": false}}]}
          ]},
          {"name": "Language", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [300, 100]}},
            {"type": "Image"},
            {"type": "Dropdown", "fields": {"options": ["English", "Deutsch"], "value": 1,
                                            "captionText": "Canvas/Bar/Language/Caption"}}
          ], "children": [{"name": "Caption", "components": [{"type": "Text"}]}]}
        ]}
      ]}
    ]})",
                                             "UIDocument.json");
    // An assertion rather than an expectation, because the lines below index the first root.
    ASSERT_EQ(roots.size(), 1u);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    GameObject* canvas = roots[0];
    auto* toggle = canvas->transform()->Find("Bar/Sound")->gameObject()->GetComponent<Toggle>();
    auto* start = canvas->transform()->Find("Bar/Start")->gameObject()->GetComponent<RectTransform>();
    auto* caption = canvas->transform()->Find("Bar/Language/Caption")->gameObject()->GetComponent<Text>();
    ASSERT_TRUE(toggle && start && caption);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder(), 5);
    // Value 1 picks the second option. The caption and the toggle's graphics already match their
    // values here, before any frame has run.
    EXPECT_EQ(caption->text(), "Deutsch");
    EXPECT_FALSE(canvas->transform()->Find("Bar/Sound/On")->gameObject()->activeSelf());

    // The layout group's placement is read only after a frame has run.
    Frame();
    // The row: 10 in from the left, Sound (100) then 20 apart the button, centred in 110 units below the top 10.
    EXPECT_TRUE(ui_test::Near(start->pixelRect(), {130.0f, 15.0f, 200.0f, 100.0f}));
    // The middle of the button: 130 + 100 across and 15 + 50 down. The label there is not a
    // raycast target, so the button's image takes the press.
    Tap({230.0f, 65.0f});
    EXPECT_TRUE(toggle->isOn()) << "the button's click ran the wired call";
    EXPECT_TRUE(canvas->transform()->Find("Bar/Sound/On")->gameObject()->activeSelf());
}

TEST_F(UISceneDocumentTest, BadFieldsAreOneLineEachAndTheRestLoads) {
    LogCapture log;
    // Spiral is not a known fill method, and "yes" is a string where a boolean belongs. Each
    // mistake sits in a different component of the same object.
    const auto roots = SceneLoader::LoadText(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "components": [
          {"type": "Image", "fields": {"fillMethod": "Spiral", "fillAmount": 0.25}},
          {"type": "Button", "fields": {"interactable": "yes"}}]}]}
    ]})",
                                             "Broken.json");
    ASSERT_EQ(roots.size(), 1u);
    // The name passed to LoadText appears in the log, so a message can be traced to its document.
    EXPECT_TRUE(log.Contains("Broken.json"));
    EXPECT_TRUE(log.Contains("fillMethod"));
    EXPECT_TRUE(log.Contains("interactable"));
    auto* image = roots[0]->transform()->Find("Bar")->gameObject()->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    // This field stands beside the bad one in the same component, so a bad value costs only its
    // own field, not the rest of the component.
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    // The partly read components must also get through a frame.
    Frame();
}

// The nine-slice and layout fields as documents write them, and their mistakes, one line each.
TEST_F(UISceneDocumentTest, SlicedSpritesAndLayoutHelpersReadFromADocument) {
    LogCapture log;
    // References come in two forms: the first test gives plain path strings, while the scroll
    // content here is an object with a path and a component type. A sprite with a border is
    // likewise an object instead of a bare path.
    const auto roots = SceneLoader::LoadText(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [
          {"type": "Image", "fields": {"type": "Sliced",
            "sprite": {"path": "art/ui/panel_rounded.svg", "border": [80, 70, 60, 50]}}},
          {"type": "FitInside", "fields": {"margin": 12, "keepInSafeArea": true}}
        ], "children": [
          {"name": "Safe", "components": [{"type": "SafeArea"}]},
          {"name": "List", "components": [{"type": "ScrollRect", "fields": {
            "content": {"path": "Canvas/Panel/List/Rows", "type": "RectTransform"}, "wheelStep": 90}}],
           "children": [{"name": "Rows", "components": [{"type": "RectTransform"}]}]}
        ]},
        {"name": "Sign", "components": [{"type": "SpriteRenderer", "fields": {"drawMode": "Sliced", "size": [3, 1],
          "sprite": {"path": "art/ui/pill_button.svg", "border": [80, 76, 80, 84]}}}]}
      ]}
    ]})",
                                             "Sliced.json");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    Transform* canvas = roots[0]->transform();
    auto* image = canvas->Find("Panel")->gameObject()->GetComponent<Image>();
    EXPECT_EQ(image->type, Image::Type::Sliced);
    // The order is left, top, right, bottom. Four different numbers are used so that two swapped
    // edges would fail the comparison.
    EXPECT_EQ(image->sprite->border(), (SpriteBorder{80.0f, 70.0f, 60.0f, 50.0f}));
    auto* sign = canvas->Find("Sign")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sign->drawMode, SpriteRenderer::DrawMode::Sliced);
    EXPECT_EQ(sign->size, (Vector2{3.0f, 1.0f}));
    EXPECT_TRUE(canvas->Find("Panel")->gameObject()->GetComponent<FitInside>()->keepInSafeArea);
    EXPECT_FLOAT_EQ(canvas->Find("Panel/List")->gameObject()->GetComponent<ScrollRect>()->wheelStep, 90.0f);

    // A border as written in the document, and a part of the message it must produce.
    struct Case {
        const char* border;
        const char* message;
    };
    // The cases are three numbers instead of four, a negative edge, and left and right edges that
    // add up to 300, more than the sprite's width.
    const Case cases[] = {{"[10, 10, 10]", "expected [left, top, right, bottom]"},
                          {"[10, -1, 10, 10]", "expected borders of 0 or more"},
                          {"[150, 10, 150, 10]", "border is wider or taller than the sprite"}};
    for (const Case& c : cases) {
        // A new capture for each case, so the count of exactly one line below belongs to that case
        // alone.
        LogCapture bad;
        // The border text is spliced into the document unchanged, which lets a case hold a
        // malformed list as easily as a well-formed one.
        const auto broken = SceneLoader::LoadText(std::string(R"({"objects": [{"name": "P", "components": [
          {"type": "Image", "fields": {"sprite": {"path": "art/ui/panel_rounded.svg", "border": )") + c.border +
                                                      "}}}]}]}",
                                                  "Border.json");
        ASSERT_EQ(broken.size(), 1u) << c.border;
        EXPECT_TRUE(bad.Contains("Border.json")) << c.border;
        EXPECT_TRUE(bad.Contains(c.message)) << c.border;
        EXPECT_EQ(bad.lines().size(), 1u) << c.border;
        const SpriteHandle held = broken[0]->GetComponent<Image>()->sprite;
        // A null sprite and a sprite with an adjusted border are both accepted. If there is a
        // sprite, its left and right borders together must fit within the width of its region.
        if (held) {
            EXPECT_LE(held->border().left + held->border().right, held->region().width) << "held inside the art";
        }
    }
}
