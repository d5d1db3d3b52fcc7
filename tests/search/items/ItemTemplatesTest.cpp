// Every configured item has its template "Prefabs/Items/{id}": an item picture whose sprite is its
// own art (no placeholder), as tall as its size asks, that stands on its place when aligned to the
// bottom and loads without a complaint.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/ConfigService.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"
#include "search/model/HiddenObjectItem.h"

using namespace kelvaro;

namespace {

class ItemTemplates : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }
};

struct Range {
    float min;
    float max;
};

// World units: a Small item is about 0.6 units tall, a Medium one 1.0, a Large one 1.6 (a room is 9).
const std::map<HiddenObjectSizeId, Range> HEIGHTS = {
    {HiddenObjectSizeId::Small, {0.4f, 0.7f}},
    {HiddenObjectSizeId::Medium, {0.7f, 1.1f}},
    {HiddenObjectSizeId::Large, {1.1f, 1.8f}},
};

TEST_F(ItemTemplates, EveryConfiguredItemHasAPictureOfItsSizeThatStandsOnItsPlace) {
    ConfigService config;
    config.LoadConfigFiles();
    const auto items = config.GetItems();
    ASSERT_GE(items.size(), 50u);
    std::map<std::string, std::string> artOf;  // art path to the item that shows it
    for (const auto& [id, record] : items) {
        SCOPED_TRACE(id);
        engine::LogCapture log;
        engine::GameObject* root = engine::Instantiate(HiddenObjectItem::GetResourcePath(id));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name(), id);
        auto* item = root->GetComponent<HiddenObjectItem>();
        ASSERT_NE(item, nullptr);
        const engine::SpriteHandle sprite = item->sprite();
        ASSERT_TRUE(sprite);
        EXPECT_FALSE(sprite->texture()->isPlaceholder());
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        // no two items share a picture
        const auto [other, fresh] = artOf.emplace(sprite->texture()->path(), id);
        EXPECT_TRUE(fresh) << "same art as " << other->second;

        const Range range = HEIGHTS.at(record->size);
        const float height = sprite->size().y;
        EXPECT_GE(height, range.min);
        EXPECT_LE(height, range.max);

        // aligned to the bottom, the picture's lowest edge is the place's origin, centred on it otherwise
        root->transform()->SetLocalPosition({3.0f, 2.0f, 0.0f});
        item->SetVerticalAlignment(HiddenObjectItem::VerticalAlignment::Bottom);
        engine::Rect bounds;
        ASSERT_TRUE(item->spriteRenderer()->GetWorldBounds(bounds));
        EXPECT_NEAR(bounds.y, 2.0f, 1e-3f);
        EXPECT_NEAR(bounds.x + bounds.width / 2, 3.0f, 1e-3f);
        item->SetVerticalAlignment(HiddenObjectItem::VerticalAlignment::Center);
        ASSERT_TRUE(item->spriteRenderer()->GetWorldBounds(bounds));
        EXPECT_NEAR(bounds.y + bounds.height / 2, 2.0f, 1e-3f);
        engine::GameObject::Destroy(root);
    }
}

}  // namespace
