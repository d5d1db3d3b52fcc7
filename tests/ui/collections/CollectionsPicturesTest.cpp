// What the collections popup and the item display draw, photographed by the headless back end on
// the real scenes: the gold badge growing in during a celebration, and the searched item's picture
// in its frame over the station. The pictures are kept in the build folder (collections-shots/)
// for a look by eye.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../screens/ScreenSceneFixture.h"
#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "search/model/HiddenObjects.h"
#include "state/UserState.h"
#include "station/camera/CameraControllerHouseView.h"
#include "station/camera/CameraNode.h"
#include "ui/collections/CollectionsPopupView.h"

using namespace kelvaro;

namespace {

struct Size {
    int width;
    int height;
};

class CollectionsPicturesTest : public screens_test::ScreenSceneFixture {
protected:
    void Start(Size size) {
        backend = engine::HeadlessBackend::Create(size.width, size.height);
        ASSERT_TRUE(backend);
        std::filesystem::create_directories("collections-shots");
    }
    void TearDown() override {
        ScreenSceneFixture::TearDown();
        backend.reset();
        engine::Screen::ResetToDefault();
    }
    void Photograph(const std::string& name, Size size) {
        engine::RenderSystem::Get().SaveNextFrame("collections-shots/" + name + "-" + std::to_string(size.width) + "x" +
                                                  std::to_string(size.height) + ".png");
        Frames(1);
    }
    void SetCurrentItem(const std::string& itemId) {
        const auto* item = Bound<Configuration>()->hiddenObject.items.Find(itemId);
        ASSERT_NE(item, nullptr);
        Bound<HiddenObjects>()->currentItem = *item;
    }
    // The pixel rectangle of an interface element.
    static engine::Rect PixelsOf(const std::string& path) {
        engine::GameObject* object = engine::ScriptDriver::FindObject(path);
        if (!object) return {};
        if (engine::Canvas* canvas = engine::Canvas::RootCanvasOf(object)) canvas->UpdateLayout();
        const auto* rt = object->GetComponent<engine::RectTransform>();
        return rt ? rt->pixelRect() : engine::Rect{};
    }
    // How many pixels of the rectangle's inner half pass `test`.
    template <class Test>
    int CountPixels(const engine::Rect& r, Test test) const {
        int n = 0;
        for (int y = static_cast<int>(r.y + r.height / 4); y < static_cast<int>(r.y + r.height * 3 / 4); y += 2) {
            for (int x = static_cast<int>(r.x + r.width / 4); x < static_cast<int>(r.x + r.width * 3 / 4); x += 2) {
                if (test(backend->ReadPixel(x, y))) ++n;
            }
        }
        return n;
    }

    CollectionsPopupView* popup() { return ViewAt<CollectionsPopupView>("02_PersistentUI/CollectionsPopup"); }

    std::unique_ptr<engine::HeadlessBackend> backend;
};

bool Gold(SDL_Color c) { return c.r > 200 && c.g > 150 && c.g < 215 && c.b < 90; }
bool Ink(SDL_Color c) { return c.r < 90 && c.g < 90 && c.b < 110; }

TEST_F(CollectionsPicturesTest, TheGoldBadgeGrowsInOnTheCardDuringTheCelebration) {
    for (const Size size : {Size{1280, 720}, Size{1024, 768}}) {
        SCOPED_TRACE(size.width);
        TearDown();
        SetUp();
        Start(size);
        LoadHome();
        UserState* user = Bound<UserState>();
        user->collections.clear();
        UserState::Collection kitchen;
        kitchen.id = "kitchen";
        kitchen.upgradeLevel = 3;  // gold, completed once more
        user->collections.push_back(kitchen);
        SetCurrentItem("cake");
        context->dispatcher().Dispatch<EventId::HO_ITEM_FOUND>();
        const std::string gold = "02_PersistentUI/CollectionsPopup/Content/Safe/PageArea/Main/Badges/Slot3/Badge";
        Seconds(1.3f);
        Frames(1);
        EXPECT_EQ(CountPixels(PixelsOf(gold), Gold), 0);  // its place still waits
        Seconds(0.45f);  // half-way through its growth
        Photograph("celebration", size);
        EXPECT_GT(CountPixels(PixelsOf(gold), Gold), 5);
        EXPECT_TRUE(popup()->isCelebrating() || popup()->levelUpCharacterShine->activeSelf());
    }
}

TEST_F(CollectionsPicturesTest, TheStationShowsTheSearchedItemInItsFrame) {
    const Size size{1280, 720};
    Start(size);
    Load(SceneNames::PERSISTENT_UI);
    Load("Station");
    Seconds(1.0f);
    // Close up in the kitchen, where the kettle belongs.
    auto* camera = ViewAt<CameraControllerHouseView>("Station/Camera");
    engine::GameObject* node = engine::ScriptDriver::FindObject("Station/Station/Rooms/Kitchen/Node");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(node, nullptr);
    camera->MoveToNode(node->GetComponent<CameraNode>(), 0.1f);
    Seconds(1.0f);
    const std::string picture = "Station/HouseButtons/Safe/ItemUI/Content/Picture";
    SetCurrentItem("kettle");
    context->dispatcher().Dispatch<EventId::HO_SEARCH_STARTED>();
    Seconds(3.6f);
    Photograph("station-item-display", size);
    const engine::Rect r = PixelsOf(picture);
    ASSERT_GT(r.width, 40.0f);
    EXPECT_GT(r.x + r.width, size.width * 0.8f);  // in the top right corner
    EXPECT_LT(r.y, size.height * 0.3f);
    EXPECT_GT(CountPixels(r, Ink), 10);  // the item's outline is drawn
}

}  // namespace
