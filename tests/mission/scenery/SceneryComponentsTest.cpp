// The scenery's parts on small hand-made objects: how spawners lay, recycle and end the road, how a
// mover folds its loop, what the ground mesh is made of, how planes follow, slide in and out, how
// the view loads a scenery and how a puddle splashes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SceneryFixture.h"
#include "mission/Mission.h"
#include "mission/scenery/BezierSpline.h"
#include "mission/scenery/MissionPuddleController.h"
#include "mission/scenery/ParallaxScrollingAnimation.h"
#include "mission/scenery/SceneryElementSpawner.h"
#include "mission/scenery/SceneryMover.h"
#include "mission/scenery/SceneryView.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Resources.h"

using namespace kelvaro;
using scenery_test::SceneryFixture;
using Direction = SceneryElementSpawner::Direction;

namespace {

// Builds templates and spawners in code, so that widths and positions are known numbers; the
// camera, the parallax root and the frame stepping come from the base fixture.
class SceneryParts : public SceneryFixture {
protected:
    // An inactive template piece of `width`, under `parent`.
    static engine::GameObject* Piece(const std::string& name, float width, engine::Transform* parent = nullptr) {
        engine::GameObject* piece = engine::GameObject::Create(name, parent);
        piece->SetActive(false);
        piece->AddComponent<SceneryElement>()->width = width;
        return piece;
    }
    // A spawner, not yet started, over templates of these widths; the anchor is its own object.
    SceneryElementSpawner* Spawner(const std::vector<float>& widths, Direction direction, float shift, int amount = 4) {
        engine::GameObject* object = engine::GameObject::Create("Spawner");
        auto* spawner = object->AddComponent<SceneryElementSpawner>();
        // Disabled while its fields are filled in. Each test enables it afterwards and runs a
        // frame before it looks at the pieces.
        spawner->SetEnabled(false);
        spawner->direction = direction;
        spawner->shiftDistance = shift;
        spawner->amountElements = amount;
        for (std::size_t i = 0; i < widths.size(); ++i) spawner->prefabs.emplace_back(Piece("T" + std::to_string(i), widths[i]));
        anchor = engine::GameObject::Create("Anchor")->transform();
        spawner->positionAnchor = anchor;
        return spawner;
    }
    // World x of each piece's centre, in the order the spawner holds them. That need not be left
    // to right after recycling, so the recycling test sorts the pieces itself.
    static std::vector<float> Xs(const SceneryElementSpawner& spawner) {
        std::vector<float> xs;
        for (const auto& e : spawner.sceneryElements()) xs.push_back(e->transform()->position().x);
        return xs;
    }
    static engine::Transform* Anchor(float x) {
        engine::Transform* t = engine::GameObject::Create("Anchor")->transform();
        t->SetPosition({x, 0.0f, 0.0f});
        return t;
    }
    // Belongs to the latest Spawner call. A test that resets the world must call Spawner again
    // before it moves the anchor.
    engine::Transform* anchor = nullptr;
};

// Three templates and four pieces: the first three must be one of each in whatever order, while
// the fourth may be any template again. Forty fixed seeds try many orders and still give the same
// result on every run.
TEST_F(SceneryParts, TheFirstCycleOfPiecesUsesEveryTemplateOnceAndTheFourthComesFromAFreshBag) {
    // Widths tell the templates apart: 2, 3 and 4 units.
    int fourthRepeatsThird = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        engine::World::Get().Reset();
        engine::Random::SetMasterSeed(static_cast<std::uint64_t>(seed));
        SceneryElementSpawner* spawner = Spawner({2.0f, 3.0f, 4.0f}, Direction::Right, 60.0f);
        spawner->SetEnabled(true);
        Frames(1);
        // Stops here on a wrong count, because the code below reads three widths through an
        // iterator and a fourth by index.
        ASSERT_EQ(spawner->sceneryElements().size(), 4u);
        std::vector<float> widths;
        for (const auto& e : spawner->sceneryElements()) widths.push_back(e->width);
        std::vector<float> firstCycle(widths.begin(), widths.begin() + 3);
        // Sorting takes the draw order out of the comparison: 4, 2, 3 passes as well as 2, 3, 4.
        std::sort(firstCycle.begin(), firstCycle.end());
        EXPECT_EQ(firstCycle, (std::vector<float>{2.0f, 3.0f, 4.0f})) << "seed " << seed;
        fourthRepeatsThird += widths[3] == widths[2] ? 1 : 0;
        // The first piece is centred on the spawner, each next one touches the one before.
        const std::vector<float> xs = Xs(*spawner);
        EXPECT_FLOAT_EQ(xs[0], 0.0f);
        // Touching pieces have centres half of each width apart: widths 2 and 4 give a distance of
        // 3.
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], (widths[i - 1] + widths[i]) / 2);
        // The offset is the far edge of the road. Only half of the first piece counts, since it is
        // centred on 0: widths 2, 3, 4, 2 give 1 + 3 + 4 + 2 = 10.
        EXPECT_FLOAT_EQ(spawner->currentXOffset(), widths[0] / 2 + widths[1] + widths[2] + widths[3]);
    }
    // An even draw from a full bag would repeat the third piece about once in three seeds, so
    // forty seeds should show it. A bag that carried over or barred the last template would leave
    // this at zero.
    EXPECT_GT(fourthRepeatsThird, 0);
}

// The anchor travels 199.5 units in half-unit steps, while five pieces span at most 50, so the
// road can only keep up by reusing pieces. Two unequal widths expose a recycled piece that is
// placed by the wrong half-width.
TEST_F(SceneryParts, RecycledPiecesKeepTheRoadUnbrokenAheadOfTheAnchorBothWays) {
    for (Direction direction : {Direction::Right, Direction::Left}) {
        SCOPED_TRACE(engine::EnumName(direction));
        engine::World::Get().Reset();
        SceneryElementSpawner* spawner = Spawner({10.0f, 6.0f}, direction, 15.0f, 5);
        spawner->SetEnabled(true);
        const float sign = direction == Direction::Right ? 1.0f : -1.0f;
        for (int frame = 0; frame < 400; ++frame) {
            // The anchor moves before the frame runs, so the checks below see the road as the
            // spawner left it for this very position.
            anchor->SetPosition({sign * 0.5f * static_cast<float>(frame), 0.0f, 0.0f});
            Frames(1);
            std::vector<SceneryElement*> pieces;
            for (const auto& e : spawner->sceneryElements()) pieces.push_back(e.Get());
            // Recycling can leave the list out of spatial order, and the gap check needs true
            // neighbours.
            std::sort(pieces.begin(), pieces.end(), [](SceneryElement* a, SceneryElement* b) {
                return a->transform()->position().x < b->transform()->position().x;
            });
            for (std::size_t i = 1; i < pieces.size(); ++i) {
                // Left edge of one piece minus right edge of the one before: a piece 10 wide at 0
                // and one 6 wide at 8 give (8 - 3) - (0 + 5) = 0. The tolerance leaves room for
                // rounding; a gap and an overlap both fail.
                const float gap = (pieces[i]->transform()->position().x - pieces[i]->width / 2) -
                                  (pieces[i - 1]->transform()->position().x + pieces[i - 1]->width / 2);
                ASSERT_NEAR(gap, 0.0f, 1e-3f) << "frame " << frame;
            }
            // The road reaches well ahead of the anchor, and behind it once the anchor has left the start.
            const float x = anchor->position().x;
            const float left = pieces.front()->transform()->position().x - pieces.front()->width / 2;
            const float right = pieces.back()->transform()->position().x + pieces.back()->width / 2;
            // Ahead and behind swap sides with the direction, so on a road to the left the
            // distance ahead runs from the anchor to the leftmost edge.
            const float ahead = direction == Direction::Right ? right - x : x - left;
            const float behind = direction == Direction::Right ? x - left : right - x;
            ASSERT_GT(ahead, 15.0f) << "frame " << frame;
            // At the start only half of the first piece, 3 or 5 units, lies behind the anchor.
            // After frame 60 the anchor is more than 30 units out, and the road must still trail
            // it by over 5.
            if (frame > 60) {
                ASSERT_GT(behind, 5.0f) << "frame " << frame;
            }
        }
        // Recycling moves pieces and neither adds nor drops one.
        EXPECT_EQ(spawner->sceneryElements().size(), 5u);
    }
}

TEST_F(SceneryParts, FinishWithReplacesTheFirstPieceFarEnoughAheadAndHidesTheRestOrDoesNothing) {
    struct Case {
        Direction direction;
        float anchorX;
        float shift;
        // Whether a piece was found to replace; the element must be switched on exactly then.
        bool placed;
        float elementX;
        std::vector<bool> active;  // pieces in creation order, at 0, ±10, ±20, ±30
    };
    // The pieces are 10 wide, so the one at 20 spans 15 to 25, and the element, 6 wide, gets its
    // centre at 15 + 3 = 18. In the last two cases the anchor stands level with the farthest
    // piece, so none lies ahead of it.
    const Case cases[] = {
        // Ahead at 20 and 30: the element's near (left) edge meets the piece at 20's left edge.
        {Direction::Right, 0.0f, 15.0f, true, 15.0f + 3.0f, {true, true, false, false}},
        // Mirrored: on a road to the left the near edge is the right edge.
        {Direction::Left, 0.0f, 15.0f, true, -15.0f - 3.0f, {true, true, false, false}},
        // Nothing lies far enough ahead: nothing hidden, the element stays where it is, switched off.
        {Direction::Right, 30.0f, 60.0f, false, 100.0f, {true, true, true, true}},
        {Direction::Left, -30.0f, 60.0f, false, 100.0f, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.direction) + " anchor " + std::to_string(c.anchorX));
        engine::World::Get().Reset();
        SceneryElementSpawner* spawner = Spawner({10.0f}, c.direction, c.shift);
        spawner->SetEnabled(true);
        Frames(1);
        // No frame runs between this move and FinishWith, so the pieces still lie where they were
        // first laid and nothing has been recycled.
        anchor->SetPosition({c.anchorX, 0.0f, 0.0f});
        engine::GameObject* elementObject = Piece("Location", 6.0f);
        // At x 100 no piece is near, which tells an untouched element from a placed one. The
        // height of 2 must survive, because placing changes x alone.
        elementObject->transform()->SetPosition({100.0f, 2.0f, 0.0f});
        auto* element = elementObject->GetComponent<SceneryElement>();
        spawner->FinishWith(element);
        // Spawning ends in both outcomes, even when no piece could be replaced.
        EXPECT_FALSE(spawner->shouldSpawn());
        EXPECT_EQ(elementObject->activeSelf(), c.placed);
        EXPECT_FLOAT_EQ(elementObject->transform()->position().x, c.elementX);
        EXPECT_FLOAT_EQ(elementObject->transform()->position().y, 2.0f);
        for (std::size_t i = 0; i < c.active.size(); ++i) {
            EXPECT_EQ(spawner->sceneryElements()[i]->gameObject()->activeSelf(), c.active[i]) << "piece " << i;
        }
        // Once finished, nothing is recycled any more.
        const std::vector<float> before = Xs(*spawner);
        // A jump of 500 units would leave the whole road behind and force recycling if the spawner
        // were still at work.
        anchor->SetPosition({c.anchorX + (c.direction == Direction::Right ? 500.0f : -500.0f), 0.0f, 0.0f});
        Frames(2);
        EXPECT_EQ(Xs(*spawner), before);
    }
}

TEST_F(SceneryParts, AMoverThatFoldsTwoItemsInOneStepKeepsThemInOrderAtTheEnd) {
    engine::GameObject* object = engine::GameObject::Create("Mover");
    // Kept inactive until all four items are in the list, so the mover starts with the complete
    // loop.
    object->SetActive(false);
    auto* mover = object->AddComponent<SceneryMover>();
    std::vector<SceneryElement*> items;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* item = Piece("Item" + std::to_string(i), 2.0f, object->transform());
        items.push_back(item->GetComponent<SceneryElement>());
        mover->items.emplace_back(items.back());
    }
    object->SetActive(true);
    Frames(1);
    // The loop's length is the sum of the widths, 4 × 2 = 8, which is also how far a folded item
    // jumps.
    EXPECT_FLOAT_EQ(mover->totalOffset(), 8.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(items[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(items[static_cast<std::size_t>(i)]->transform()->localPosition().x, 2.0f * static_cast<float>(i));
    }
    // The items at 0, 2, 4, 6 move to -5, -3, -1, 1. The first two have left the loop's start and
    // jump by 8 to 3 and 5, while the one at -1 stays. The list must turn with them, keeping item
    // 0 ahead of item 1.
    mover->Step(5.0f);
    const std::vector<SceneryElement*> order = {items[2], items[3], items[0], items[1]};
    const float xs[] = {-1.0f, 1.0f, 3.0f, 5.0f};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(mover->items[i].Get(), order[i]) << i;
        EXPECT_FLOAT_EQ(order[i]->transform()->localPosition().x, xs[i]) << i;
    }
}

TEST_F(SceneryParts, AMoverSpeedsUpAndSlowsDownOverTwoSecondsAndThenStops) {
    engine::GameObject* object = engine::GameObject::Create("Mover");
    auto* mover = object->AddComponent<SceneryMover>();
    mover->speed = 3.0f;
    mover->items.emplace_back(Piece("Item", 2.0f, object->transform())->GetComponent<SceneryElement>());
    Frames(1);
    // True asks for a gradual start, so the speed is still 0 right after the call and grows only
    // as frames run.
    mover->StartMoving(true);
    EXPECT_TRUE(mover->isMoving());
    EXPECT_FLOAT_EQ(mover->currentSpeed(), 0.0f);
    // 150 frames are 2.5 seconds, past the two-second ramp, so the speed must have settled at
    // exactly 3.
    Frames(150);
    EXPECT_FLOAT_EQ(mover->currentSpeed(), 3.0f);
    mover->StopMoving(true);
    // One second into the slowdown the mover still counts as moving; 70 more frames make about
    // 2.17 seconds, and it has stopped.
    Frames(60);
    EXPECT_TRUE(mover->isMoving());
    Frames(70);
    EXPECT_FALSE(mover->isMoving());
    // False skips the ramp in both directions: full speed, and then the stop, hold without a frame
    // in between.
    mover->StartMoving(false);
    EXPECT_FLOAT_EQ(mover->currentSpeed(), 3.0f);
    mover->StopMoving(false);
    EXPECT_FALSE(mover->isMoving());
}

// Each of the 40 samples gives a base vertex and a curve vertex, hence 80. The 39 strips between
// samples take two triangles of three indices each: 39 × 6 = 234.
TEST_F(SceneryParts, FourControlPointsAndFortySamplesMakeEightyVerticesAndTwoHundredThirtyFourIndices) {
    engine::GameObject* object = engine::GameObject::Create("Ground");
    object->transform()->SetPosition({5.0f, 1.0f, 0.0f});
    object->AddComponent<SceneryElement>();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* edge = object->AddComponent<engine::EdgeCollider2D>();
    auto* generator = object->AddComponent<SplineToMeshGenerator>();
    engine::GameObject* splineObject = engine::GameObject::Create("Spline", object->transform());
    // Raising the spline by 0.5 within the ground separates the coordinate systems: control points
    // are local to the spline, mesh points to the ground.
    splineObject->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* spline = splineObject->AddComponent<BezierSpline>();
    spline->controlPoints = {{-4.0f, 0.0f, 0.0f}, {-2.0f, 1.0f, 0.0f}, {2.0f, -1.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
    generator->spline = spline;
    generator->yBase = 3.0f;
    generator->yBaseIsOffset = true;
    generator->color = {0.2f, 0.6f, 0.3f, 1.0f};
    generator->GenerateMesh();

    ASSERT_NE(generator->mesh, nullptr);
    EXPECT_EQ(generator->mesh->name, "ProceduralMesh");
    EXPECT_EQ(renderer->mesh(), generator->mesh);
    EXPECT_EQ(generator->mesh->vertices().size(), 80u);
    EXPECT_EQ(generator->mesh->triangles().size(), 234u);
    EXPECT_EQ(generator->mesh->colors().size(), 80u);
    EXPECT_EQ(generator->mesh->colors().front(), generator->color);
    // The anchors (in the ground's own coordinates) lie at y 0.5: the base is 3 below them.
    for (std::size_t i = 0; i < 80; i += 2) EXPECT_FLOAT_EQ(generator->points[i].y, 0.5f - 3.0f);
    // Even indices hold the base and odd ones the curve, so 1 and 79 are the curve's two ends.
    EXPECT_NEAR(generator->points[1].x, -4.0f, 1e-5f);
    EXPECT_NEAR(generator->points[1].y, 0.5f, 1e-5f);
    EXPECT_NEAR(generator->points[79].x, 4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(generator->mesh->uvs()[0].y, 0.0f);
    EXPECT_FLOAT_EQ(generator->mesh->uvs()[1].y, 1.0f);
    EXPECT_FLOAT_EQ(generator->mesh->uvs()[79].x, 1.0f);
    // Vertices 0 and 2 are on the base, 1 and 3 on the curve. The two triangles share the edge 1–2
    // and wind the same way.
    const std::vector<int> first = {0, 1, 2, 2, 1, 3};
    EXPECT_TRUE(std::equal(first.begin(), first.end(), generator->mesh->triangles().begin()));
    // One point per sample: the collider follows the top line only, without the base.
    EXPECT_EQ(edge->points().size(), 40u);
    // No width was set by hand; the generator writes it from the curve's ends, 4 - (-4) = 8, which
    // is what a spawner later uses to join pieces.
    EXPECT_FLOAT_EQ(object->GetComponent<SceneryElement>()->width, 8.0f);
    // The spline's evaluation is in world space.
    const engine::Vector3 start = spline->GetPoint(0.0f);
    // Ground at (5, 1), spline raised by 0.5, first control point at (-4, 0): together (1, 1.5).
    EXPECT_FLOAT_EQ(start.x, 1.0f);
    EXPECT_FLOAT_EQ(start.y, 1.5f);

    // A copy of a built piece draws the same mesh at once.
    engine::GameObject* copy = engine::Instantiate(object);
    ASSERT_NE(copy, nullptr);
    // The copy shares the mesh object itself, and GenerateMesh is not called for it.
    EXPECT_EQ(copy->GetComponent<engine::MeshRenderer>()->mesh(), generator->mesh);
    EXPECT_EQ(copy->GetComponent<engine::EdgeCollider2D>()->points().size(), 40u);
}

TEST_F(SceneryParts, AGeneratorWithoutASplineSaysSoOnceAndBuildsNothing) {
    engine::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Ground");
    auto* generator = object->AddComponent<SplineToMeshGenerator>();
    generator->GenerateMesh();
    generator->GenerateMesh();
    EXPECT_EQ(generator->mesh, nullptr);
    // Two calls, one message: a generator without its spline must not fill the log when it is
    // asked again.
    EXPECT_EQ(log.Count("[SplineToMeshGenerator::GenerateMesh] Ground has no spline"), 1u);
}

TEST_F(SceneryParts, APlaneFollowsItsRootByItsFactor) {
    struct Case {
        float factor;
        float expected;  // the plane's x after the root moved from 4 to -16, from x 10
    };
    for (const Case& c : {Case{1.0f, -10.0f}, Case{0.5f, 0.0f}, Case{0.0f, 10.0f}, Case{-0.25f, 15.0f}}) {
        SCOPED_TRACE(c.factor);
        engine::GameObject* object = engine::GameObject::Create("Plane");
        object->transform()->SetPosition({10.0f, 3.0f, 1.0f});
        auto* plane = object->AddComponent<ParallaxScrollingPlane>();
        plane->followFactor = c.factor;
        // The root starts at 4, not 0, to show that movement counts from where it stood when the
        // planes were handed over. Counted from 0, a factor of 1 would end at -6 instead of -10.
        MoveCamera(4.0f);
        root->SetPlanes({plane});
        // The root moves by -20 and the plane by that times its factor: 0.5 gives 10 - 10 = 0, and
        // -0.25 moves it the other way, to 15.
        MoveCamera(-16.0f);
        Frames(1);
        EXPECT_FLOAT_EQ(object->transform()->position().x, c.expected);
        EXPECT_FLOAT_EQ(object->transform()->position().y, 3.0f);
        EXPECT_FLOAT_EQ(object->transform()->position().z, 1.0f);
        engine::GameObject::Destroy(object);
        Frames(1);
    }
}

TEST_F(SceneryParts, PlanesSlideInFromTheirOffsetsAndOutAgain) {
    engine::GameObject* object = engine::GameObject::Create("Animation");
    auto* animation = object->AddComponent<ParallaxScrollingAnimation>();
    engine::GameObject* plane = engine::GameObject::Create("Plane", object->transform());
    plane->transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
    // The -6 is the local height the plane slides in from, not an amount added to its resting
    // height of 2.
    animation->planes.push_back({plane, -6.0f, 0.0f});
    int finished = 0;
    animation->Run(1.0f, 0.5f, [&finished] { ++finished; });
    Frames(2);
    EXPECT_FLOAT_EQ(plane->transform()->localPosition().y, 2.0f);  // still waiting out the delay
    // 42 frames are 0.7 seconds: 0.5 of delay and 0.2 of the one-second slide, so the plane is
    // still low. Another 60 frames take it past the end at 1.5 seconds.
    Frames(40);
    EXPECT_LT(plane->transform()->localPosition().y, 0.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(plane->transform()->localPosition().y, 2.0f);
    EXPECT_EQ(finished, 1);
    animation->RunReverse(1.0f, 0.0f, [&finished] { ++finished; });
    Frames(70);
    EXPECT_FLOAT_EQ(plane->transform()->localPosition().y, -6.0f);
    EXPECT_EQ(finished, 2);
    // Reset puts the plane back at its resting height at once, without a frame.
    animation->Reset();
    EXPECT_FLOAT_EQ(plane->transform()->localPosition().y, 2.0f);
}

TEST_F(SceneryParts, TheViewLoadsTheOneTemplateOfAnIdAndComplainsOtherwise) {
    engine::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Scenery");
    auto* view = object->AddComponent<SceneryView>();
    // NYC is listed twice and Desert not at all, the two ways an id can fail to have exactly one
    // asset.
    view->sceneryIdToAssetIdMap = {{SceneryId::City, "City"}, {SceneryId::Night, "Night"}, {SceneryId::NYC, "City"},
                                   {SceneryId::NYC, "NYC"}};
    std::vector<SceneryView*> loaded;
    auto subscription = view->onNewSceneryLoaded.Connect([&loaded](SceneryView* v) { loaded.push_back(v); });
    view->Setup(SceneryId::City);
    ASSERT_NE(view->currentSceneryData.Get(), nullptr);
    EXPECT_EQ(view->currentScenery()->transform()->parent(), object->transform());
    EXPECT_TRUE(log.Contains("[SceneryView] Loading asset from path Prefabs/Scenery/City"));
    EXPECT_EQ(loaded, std::vector<SceneryView*>{view});
    engine::GameObject* city = view->currentScenery();

    // A second set-up replaces the first scenery.
    view->Setup(SceneryId::Night);
    // Checked through the pointer saved above and before a frame runs: the old scenery is already
    // marked for destruction when Setup returns.
    EXPECT_TRUE(city->IsBeingDestroyed());
    EXPECT_EQ(view->currentScenery()->name(), "Night");
    EXPECT_EQ(loaded.size(), 2u);

    for (SceneryId id : {SceneryId::NYC, SceneryId::Desert}) {
        view->Setup(id);
        EXPECT_TRUE(log.Contains("[SceneryView] Failed to find matching asset for id=" + engine::EnumName(id)));
        // A failed set-up does not fall back on the scenery shown before, and the unchanged count
        // below shows that listeners are not told.
        EXPECT_EQ(view->currentSceneryData.Get(), nullptr);
    }
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(SceneryParts, APuddleSplashesForOneAndAHalfSecondsAndStopsWhenSwitchedOff) {
    engine::LogCapture log;
    engine::GameObject* puddleObject = engine::GameObject::Create("Puddle");
    engine::GameObject* poolObject = engine::GameObject::Create("Splashes", puddleObject->transform());
    auto* pool = poolObject->AddComponent<TemplateInstancePool>();
    pool->sourceTemplate = engine::Resources::LoadTemplate("Prefabs/Scenery/Splash");
    auto* puddle = puddleObject->AddComponent<MissionPuddleController>();
    puddle->pool = pool;
    puddle->sound = AudioId::TruckPuddleWet;

    puddle->OnCollision();
    EXPECT_EQ(log.Count("[MissionPuddleController::OnCollision] Triggering puddle"), 1u);
    ASSERT_EQ(puddle->activeSplashes(), 1u);
    // 80 frames are about 1.33 seconds and 95 about 1.58, so the two checks stand on either side
    // of the splash's end.
    Frames(80);
    EXPECT_EQ(puddle->activeSplashes(), 1u);
    Frames(15);
    EXPECT_EQ(puddle->activeSplashes(), 0u);
    EXPECT_EQ(pool->idleCount(), 1u);

    // The same splash comes back for the next wheel; switching the puddle off ends it early.
    puddle->OnCollision();
    // The idle splash was taken out again; making a new one would have left the count at 1.
    EXPECT_EQ(pool->idleCount(), 0u);
    // No frame runs while the puddle is off, so switching it off must itself hand the splash back,
    // and switching it on must not revive it.
    puddleObject->SetActive(false);
    puddleObject->SetActive(true);
    EXPECT_EQ(puddle->activeSplashes(), 0u);
    EXPECT_EQ(pool->idleCount(), 1u);
    for (const engine::LogLine& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
