/*
 * Loads scenes from JSON text and checks that component fields arrive with the right values, or
 * that bad ones are reported and replaced by defaults. The fixture points the texture cache at the
 * test data directory, so the short art paths in the documents resolve there. Each test starts a
 * LogCapture before loading, since the loader reports problems while it reads. The first document
 * must load without a log line; the second must give one error for each of its three bad fields
 * and still create its objects. Both tests end by running a frame, for behaviour that shows only
 * once the scene runs.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/SceneLoader.h"

using namespace engine;
using render_test::ColorNear;
using render_test::DataPath;
using render_test::RenderFixture;

namespace {

class RenderSceneFields : public RenderFixture {
protected:
    // The base set-up runs first and the root is set on top of it; TearDown undoes the two in
    // reverse.
    void SetUp() override {
        RenderFixture::SetUp();
        TextureCache::Get().SetAssetRoot(DataPath(""));
    }
    void TearDown() override {
        // The cache is a singleton, so the test root could otherwise carry over into tests that
        // run later.
        TextureCache::Get().SetAssetRoot("");
        RenderFixture::TearDown();
    }
    // Looks at the roots only, not at their children, and the first one with the name decides: a
    // later root of the same name is not tried. Callers assert that the result is not null before
    // they use it.
    template <class T>
    static T* Find(const std::vector<GameObject*>& roots, const std::string& name) {
        for (GameObject* root : roots) {
            if (root->name() == name) return root->GetComponent<T>();
        }
        return nullptr;
    }
};

TEST_F(RenderSceneFields, DocumentsSetEveryDrawingComponent) {
    LogCapture log;
    const auto roots = SceneLoader::LoadText(R"([
        {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "fields": {"orthographicSize": 1, "backgroundColor": "#000000", "depth": 2}}]},
        {"name": "Badge", "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": {"path": "quarters.svg", "region": [50, 0, 50, 50], "pivot": [0, 0]},
            "color": "#ffffff80", "flipX": true, "sortingLayer": "Foreground", "sortingOrder": 7}}]},
        {"name": "Sparkles", "components": [{"type": "ParticleSystem", "fields": {"duration": 2, "loop": false,
            "playOnAwake": false, "startLifetime": [0.5, 1.5], "startSize": 0.25, "gravity": [0, -9.8],
            "rateOverTime": 0, "bursts": [{"time": 0.5, "count": 12}], "simulationSpace": "World",
            "sizeOverLifetime": [[0, 1], [1, 0]],
            "colorOverLifetime": [{"time": 0, "color": "#ffffff"}, {"time": 1, "color": "#ffffff00"}],
            "sprite": "star.svg", "sortingLayer": "Overlay"}}]},
        {"name": "Finger", "components": [{"type": "TrailRenderer", "fields": {"time": 0.4, "startWidth": 0.3,
            "colorGradient": "#ff8800", "sortingLayer": "Overlay", "sortingOrder": 2000}}]},
        {"name": "Ground", "components": [{"type": "MeshRenderer", "fields": {"texture": "white.svg", "color": [0, 1, 0]}}]}
    ])", "scenes/Drawing.json");
    ASSERT_EQ(roots.size(), 5u);
    // Correct fields must load silently. If a line was logged, the failure message shows the first
    // one, which names the cause.
    EXPECT_EQ(log.lines().size(), 0u) << (log.lines().empty() ? "" : log.lines()[0].text);

    auto* camera = Find<Camera>(roots, "Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 1.0f);
    EXPECT_FLOAT_EQ(camera->depth, 2.0f);
    // The main camera is found through the MainCamera tag given in the document.
    EXPECT_EQ(Camera::main(), camera);

    auto* badge = Find<SpriteRenderer>(roots, "Badge");
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->sprite(), nullptr);
    EXPECT_EQ(badge->sprite()->region(), (Rect{50, 0, 50, 50}));
    EXPECT_EQ(badge->sprite()->pivot(), (Vector2{0, 0}));
    // The last two digits of #ffffff80 are the alpha: 0x80 is 128, so the opacity is 128 / 255,
    // about 0.502.
    EXPECT_NEAR(badge->GetOpacity(), 128.0f / 255.0f, 1e-3f);
    EXPECT_TRUE(badge->flipX);
    EXPECT_EQ(badge->sortingLayerName(), "Foreground");
    EXPECT_EQ(badge->sortingOrder, 7);

    auto* sparkles = Find<ParticleSystem>(roots, "Sparkles");
    ASSERT_NE(sparkles, nullptr);
    EXPECT_FALSE(sparkles->loop);
    // A pair of numbers gives the two ends of a range, while startSize shows that a single number
    // is accepted too.
    EXPECT_EQ(sparkles->startLifetime.min, 0.5f);
    EXPECT_EQ(sparkles->startLifetime.max, 1.5f);
    EXPECT_EQ(sparkles->startSize.min, 0.25f);
    ASSERT_EQ(sparkles->bursts.size(), 1u);
    EXPECT_EQ(sparkles->bursts[0].count, 12);
    EXPECT_EQ(sparkles->simulationSpace, ParticleSystem::SimulationSpace::World);
    // Keys are [time, value] pairs, so halfway between [0, 1] and [1, 0] the curve gives 0.5.
    EXPECT_FLOAT_EQ(sparkles->sizeOverLifetime.Evaluate(0.5f), 0.5f);
    // Alpha runs from ff to 00 between the two keys, hence 0.5 in the middle.
    EXPECT_FLOAT_EQ(sparkles->colorOverLifetime.Evaluate(0.5f).a, 0.5f);
    ASSERT_NE(sparkles->sprite, nullptr);

    auto* trail = Find<TrailRenderer>(roots, "Finger");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->sortingOrder, 2000);
    // One colour in place of a key list makes a constant gradient, so the sample time does not
    // matter. 0x88 is 136, and alpha is 1 when the text has no alpha digits. The comparison is
    // exact.
    EXPECT_EQ(trail->colorGradient.Evaluate(0.7f), (Color{1.0f, 136.0f / 255.0f, 0.0f, 1.0f}));

    auto* ground = Find<MeshRenderer>(roots, "Ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->texture(), nullptr);
    // Three numbers are enough for a colour; alpha then becomes 1.
    EXPECT_EQ(ground->color, (Color{0, 1, 0, 1}));

    // playOnAwake is acted on when the system starts, so the check means something only after a
    // frame.
    Frame();
    EXPECT_FALSE(sparkles->isPlaying());  // playOnAwake off
}

TEST_F(RenderSceneFields, BadArtAndUnknownLayersAreOneLineEachNamingDocumentObjectAndField) {
    LogCapture log;
    const auto roots = SceneLoader::LoadText(R"([
        {"name": "Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "fields": {"orthographicSize": 1}}]},
        {"name": "Lost", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "missing/cup.svg",
                                                                          "sortingLayer": "Sky"}}]},
        {"name": "Stretched", "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": {"path": "white.svg", "region": [50, 50, 100, 100], "pixelsPerUnit": -2}}}]}
    ])", "scenes/Broken.json");
    // A bad field does not cost the object: all three roots exist.
    ASSERT_EQ(roots.size(), 3u);
    // Two lines come from Lost, for its sprite and its layer, and one from Stretched. An exact
    // count also catches a problem reported twice.
    ASSERT_EQ(log.lines().size(), 3u);
    // All the parts must be in one line of level Error. Parts spread over several lines do not
    // count, since a reader needs document, object, field and value together.
    const auto hasLine = [&](std::initializer_list<const char*> parts) {
        for (const LogLine& line : log.lines()) {
            bool all = line.level == LogLevel::Error;
            for (const char* part : parts) all = all && line.text.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    };
    EXPECT_TRUE(hasLine({"scenes/Broken.json", "\"Lost\"", "SpriteRenderer.sprite", "missing/cup.svg"}));
    EXPECT_TRUE(hasLine({"scenes/Broken.json", "\"Lost\"", "SpriteRenderer.sortingLayer", "\"Sky\""}));
    EXPECT_TRUE(hasLine({"scenes/Broken.json", "\"Stretched\"", "sprite.pixelsPerUnit", "-2"}));

    // The missing art draws as the placeholder; the layer stays Default.
    auto* lost = roots[1]->GetComponent<SpriteRenderer>();
    ASSERT_NE(lost->sprite(), nullptr);
    EXPECT_TRUE(lost->sprite()->texture()->isPlaceholder());
    EXPECT_EQ(lost->sortingLayerName(), "Default");
    Frame();
    // The middle of the screen shows the placeholder's magenta, so missing art stays visible
    // instead of leaving a gap.
    EXPECT_TRUE(ColorNear(Pixel(200, 100), 255, 0, 255));
}

}  // namespace
