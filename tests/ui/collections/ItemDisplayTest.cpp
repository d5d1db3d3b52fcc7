// The station's item display on the real station scene: the searched item's picture pops in a
// while after the search starts and goes away as soon as it is found.

#include <gtest/gtest.h>

#include <string>

#include "../screens/ScreenSceneFixture.h"
#include "config/Configuration.h"
#include "core/events/EventId.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "search/model/HiddenObjectItem.h"
#include "search/model/HiddenObjects.h"
#include "ui/collections/ItemUIView.h"

using namespace kelvaro;

namespace {

constexpr const char* ITEM_UI = "Station/HouseButtons/Safe/ItemUI";

class ItemDisplayTest : public screens_test::ScreenSceneFixture {
protected:
    void SetUp() override {
        ScreenSceneFixture::SetUp();
        Load(SceneNames::PERSISTENT_UI);
        Load("Station");
        Frames(5);
    }
    ItemUIView* display() { return ViewAt<ItemUIView>(ITEM_UI); }
    void StartSearchFor(const std::string& itemId) {
        const auto* item = Bound<Configuration>()->hiddenObject.items.Find(itemId);
        ASSERT_NE(item, nullptr) << itemId;
        Bound<HiddenObjects>()->currentItem = *item;
        context->dispatcher().Dispatch<EventId::HO_SEARCH_STARTED>();
    }
    float ContentScale() { return display()->content->transform()->localScale().x; }
};

TEST_F(ItemDisplayTest, ThePicturePopsInThreeSecondsAfterTheSearchStartsAndGoesWhenTheItemIsFound) {
    ASSERT_NE(display(), nullptr);
    EXPECT_FALSE(display()->content->activeSelf());
    StartSearchFor("kettle");
    ASSERT_NE(display()->currentItem(), nullptr);
    ASSERT_NE(display()->image->sprite, nullptr);
    EXPECT_EQ(display()->image->sprite->texture()->path(), display()->currentItem()->sprite()->texture()->path());
    EXPECT_FALSE(display()->currentItem()->gameObject()->activeSelf());  // its world picture never draws
    EXPECT_TRUE(display()->content->activeSelf());
    Seconds(2.9f);
    EXPECT_EQ(ContentScale(), 0.0f);
    Seconds(0.3f);
    EXPECT_GT(ContentScale(), 0.0f);
    Seconds(0.4f);
    EXPECT_NEAR(ContentScale(), 1.0f, 1e-3f);

    const engine::Ref<engine::GameObject> shown(display()->currentItem()->gameObject());
    context->dispatcher().Dispatch<EventId::HO_ITEM_FOUND>();
    EXPECT_FALSE(display()->content->activeSelf());
    EXPECT_EQ(ContentScale(), 0.0f);
    EXPECT_EQ(display()->currentItem(), nullptr);
    Frames(1);
    EXPECT_FALSE(shown);

    // A search that starts again before the pop-in is over restarts it with the new item.
    StartSearchFor("cake");
    Seconds(2.0f);
    StartSearchFor("banana");
    Seconds(2.0f);
    EXPECT_EQ(ContentScale(), 0.0f);
    Seconds(1.6f);
    EXPECT_NEAR(ContentScale(), 1.0f, 1e-3f);
    EXPECT_EQ(display()->currentItem()->gameObject()->name(), "banana");
}

}  // namespace
