/*
 * Checks how the banner model is stored and how the view picks a banner, without loading a scene.
 * The model goes through a preference store and is compared in its encoded form, which covers all
 * four fields at once. The view works on objects made in the global world, so that world is reset
 * before and after its test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/crosspromo/Banner.h"
#include "ui/crosspromo/BannerModel.h"
#include "ui/crosspromo/BannerView.h"

using namespace kelvaro;

namespace {

TEST(BannerModel, SavesItsFourFieldsAndReadsThemBackOrKeepsItsStateOnABadText) {
    engine::PreferenceStore store;
    store.Open("");
    BannerModel model;
    model.bannerAt = 3;
    model.homeScreenVisits = 7;
    model.showBanner = true;
    model.bannerIndex = 1;
    engine::LogCapture log;
    model.Save(store);
    EXPECT_TRUE(log.Contains("[BannerModel::Save] Saving data with key = BANNER"));

    BannerModel read;
    read.Load(store);
    EXPECT_TRUE(log.Contains("[BannerModel::Load] Loading data for key = BANNER"));
    EXPECT_EQ(read.EncodeModelToString(), model.EncodeModelToString());

    // In turn: broken JSON, an array instead of an object, missing fields, and all fields present
    // but one of the wrong type. None may change even a single field.
    for (const char* bad : {"{", "[]", R"({"bannerAt": 1})", R"({"bannerAt": "x", "homeScreenVisits": 1,
        "showBanner": true, "bannerIndex": 0})"}) {
        SCOPED_TRACE(bad);
        // Each text gets its own copy, so one that did alter the state could not affect the next.
        BannerModel kept = read;
        kept.ParseData(bad);
        EXPECT_EQ(kept.EncodeModelToString(), model.EncodeModelToString());
    }
}

TEST(BannerView, ABannerIsChosenOnEveryFifthStartOrWhenOneIsAlreadyUp) {
    engine::World::Get().Reset();
    auto* view = engine::GameObject::Create("Banners")->AddComponent<BannerView>();
    auto* first = engine::GameObject::Create("First")->AddComponent<Banner>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<Banner>();
    view->banner = {engine::Ref<Banner>(first), engine::Ref<Banner>(second)};
    view->bannerIndex = 1;
    struct Case {
        int gameStarts;
        bool alreadyActive;
        bool chosen;
    };
    // 5, 10 and 0 are multiples of five; 6 is not and picks a banner only when one is already up.
    // The first 6 also shows that the earlier choice is cleared.
    for (const Case c : {Case{5, false, true}, Case{10, false, true}, Case{6, false, false}, Case{6, true, true},
                         Case{0, false, true}}) {
        SCOPED_TRACE(std::to_string(c.gameStarts) + (c.alreadyActive ? " already up" : ""));
        view->CheckPopups(c.gameStarts, c.alreadyActive);
        EXPECT_EQ(view->activeBanner.Get(), c.chosen ? second : nullptr);
    }
    engine::LogCapture log;
    // With two banners, index 4 is out of range: a start that would pick one leaves none and logs
    // the index.
    view->bannerIndex = 4;
    view->CheckPopups(5, false);
    EXPECT_EQ(view->activeBanner.Get(), nullptr);
    EXPECT_TRUE(log.Contains("bannerIndex 4 names no banner"));
    engine::World::Get().Reset();
}

}  // namespace
