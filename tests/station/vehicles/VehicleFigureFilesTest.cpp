// The vehicles' figure files hold every animation and skin the code asks for and load without a
// complaint; their templates load with the figure and a touch box sized to it; the vehicle sheet
// draws every vehicle, driver and piece of loot with its own art. With the environment variable
// KELVARO_VEHICLE_SHEET set to a file name, the drawn sheet is saved there as PNG
// (KELVARO_VEHICLE_SHEET_SCENE draws another viewer scene instead, such as a strip of frames).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessBackend.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneLoader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "core/ids/CharacterAttributes.h"
#include "core/ids/GameIdentifiers.h"
#include "station/characters/CharacterSkinUtils.h"
#include "station/characters/SheetCellSkins.h"

using namespace kelvaro;

namespace {

// The vehicle figure controller's states, which the patrol's car and truck both play.
const std::vector<std::string> ROAD_ANIMATIONS = {"drive-driver", "drive-regular", "chase-fast", "chase-boost",
                                                  "stand-open",   "hop-in",        "hop-in-driver", "stand-driver",
                                                  "hop-off",      "hop-off-boss",  "wait-driver"};

std::string CarAssetId(PoliceCarId id) { return "PoliceCar" + engine::EnumName(id); }

std::vector<std::string> CarSkins() {
    std::vector<std::string> out;
    for (const CharacterId id : CharacterAttributes::COPS_REGULAR) {
        out.push_back(CharacterSkinUtils::GetCharacterSkinString(id));
    }
    for (const auto& [loot, name] : engine::EnumEntries<LootTypeId>()) {
        if (loot != LootTypeId::None) out.push_back(CharacterSkinUtils::GetLootSkinText(loot));
    }
    return out;
}

struct VehicleFile {
    std::string figure;       // "skeletons/" + figure
    std::string templatePath; // its template
    std::vector<std::string> animations;
    std::vector<std::string> skins;
    float maxWidth, maxHeight;  // what the template's box may cover, world units
};

std::vector<VehicleFile> Vehicles() {
    std::vector<VehicleFile> out;
    std::vector<std::string> car = ROAD_ANIMATIONS;
    car.insert(car.end(), {"stand-start", "start-drive"});
    for (const auto& [id, name] : engine::EnumEntries<PoliceCarId>()) {
        if (id == PoliceCarId::None) continue;
        // the garage's opening is about 6 by 3
        out.push_back({CarAssetId(id), "Prefabs/Vehicles/Station/" + CarAssetId(id), car, CarSkins(), 6.0f, 3.0f});
    }
    std::vector<std::string> truck = ROAD_ANIMATIONS;
    truck.insert(truck.end(), {"idle", "alarm", "shut", "roll-up", "roll-down"});
    out.push_back({"PoliceTruck", "Prefabs/Vehicles/Parked/Truck", truck, {}, 5.2f, 3.0f});
    out.push_back({"PoliceHelicopter", "Prefabs/Vehicles/Parked/Helicopter",
                   {"fly", "hop-in", "hop-in-pilot", "stand", "stand-pilot", "start", "landing", "idle", "alarm"}, {},
                   6.2f, 3.0f});
    out.push_back({"PoliceBoat", "Prefabs/Vehicles/Parked/Boat", {"idle", "alarm", "on", "off"}, {}, 5.2f, 3.2f});
    return out;
}

class VehicleFigureFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Get().Reset(); }
    void TearDown() override { engine::World::Get().Reset(); }
};

TEST_F(VehicleFigureFiles, EveryVehicleHoldsItsAnimationsAndSkins) {
    for (const VehicleFile& v : Vehicles()) {
        SCOPED_TRACE(v.figure);
        engine::LogCapture log;
        auto data = engine::SkeletonDataCache::Load("skeletons/" + v.figure);
        ASSERT_TRUE(data);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        for (const std::string& name : v.animations) EXPECT_GT(data->AnimationDuration(name), 0.0f) << name;
        for (const std::string& name : v.skins) EXPECT_TRUE(data->FindSkin(name)) << "skin " << name;
    }
}

// The template stands on the ground under the vehicle's middle, shows the vehicle's own figure and
// has a box over it for the touch, no bigger than the place the vehicle stands in.
TEST_F(VehicleFigureFiles, EveryTemplateShowsItsFigureWithABoxOverIt) {
    for (const VehicleFile& v : Vehicles()) {
        SCOPED_TRACE(v.templatePath);
        engine::LogCapture log;
        engine::GameObject* root = engine::Instantiate(v.templatePath);
        ASSERT_TRUE(root);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        auto* figure = root->GetComponent<engine::SkeletonAnimation>();
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->dataPath, "skeletons/" + v.figure);
        EXPECT_TRUE(figure->IsValid());
        auto* box = root->GetComponent<engine::BoxCollider2D>();
        ASSERT_TRUE(box);
        const float scale = root->transform()->localScale().x;
        const engine::Vector2 size = box->size() * scale;
        EXPECT_GT(size.x, v.maxWidth * 0.2f);
        EXPECT_LE(size.x, v.maxWidth);
        EXPECT_LE(size.y, v.maxHeight);
        // the box sits on the ground line, over the vehicle
        EXPECT_NEAR((box->offset().y - box->size().y / 2) * scale, 0.0f, 0.01f);
        engine::GameObject::Destroy(root);
    }
}

// Every driver at the wheel of every car, with and without loot, through the game's own dressing.
TEST_F(VehicleFigureFiles, EveryDriverAndLootDressesEveryCar) {
    for (const auto& [id, name] : engine::EnumEntries<PoliceCarId>()) {
        if (id == PoliceCarId::None) continue;
        engine::LogCapture log;
        engine::GameObject* root = engine::Instantiate("Prefabs/Vehicles/Station/" + CarAssetId(id));
        ASSERT_TRUE(root);
        auto* figure = root->GetComponent<engine::SkeletonAnimation>();
        ASSERT_TRUE(figure && figure->IsValid());
        const int headSlot = figure->skeleton()->data().FindSlotIndex("head");
        ASSERT_GE(headSlot, 0) << name;
        std::vector<const engine::Attachment*> heads;
        for (const CharacterId driver : CharacterAttributes::COPS_REGULAR) {
            CharacterSkinUtils::SetVehicleSkin(*figure->skeleton(), {driver, LootTypeId::None});
            const auto skin = figure->skeleton()->skin();
            ASSERT_TRUE(skin) << name << " " << CharacterSkinUtils::GetCharacterSkinString(driver);
            heads.push_back(skin->GetAttachment(headSlot, "head").get());
        }
        // the drivers' faces differ in colour or art from one another: the skins are not copies
        int distinct = 0;
        for (std::size_t i = 0; i < heads.size(); ++i) {
            bool seen = false;
            for (std::size_t j = 0; j < i; ++j) seen = seen || (heads[i] && heads[j] && heads[i]->color == heads[j]->color);
            distinct += !seen;
        }
        EXPECT_GE(distinct, 4) << name;
        for (const auto& [loot, lootName] : engine::EnumEntries<LootTypeId>()) {
            if (loot == LootTypeId::None) continue;
            CharacterSkinUtils::SetVehicleSkin(*figure->skeleton(), {CharacterId::Pam, loot});
            const int lootSlot = figure->skeleton()->data().FindSlotIndex("loot");
            EXPECT_TRUE(figure->skeleton()->skin()->GetAttachment(lootSlot, "loot")) << name << " " << lootName;
        }
        for (const engine::LogLine& line : log.lines()) ADD_FAILURE() << line.text;
        engine::GameObject::Destroy(root);
    }
    // the merges above wrote into the shared figure data
    engine::SkeletonDataCache::Clear();
}

// "3/PoliceCarBus: charPAMx + lootDonuts @stand-start" → the skins to merge, in order.
std::vector<std::string> SkinsOf(std::string name) {
    const auto colon = name.find(": ");
    if (colon == std::string::npos) return {};  // a strip's frame keeps the skin its scene names
    return kelvaro::testing::SplitSkins(name.substr(colon + 2));
}

class VehicleSheet : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Resources::AddSceneFolder("viewer-scenes");
        backend = engine::HeadlessBackend::Create(2400, 1800);
        ASSERT_TRUE(backend);
    }
    void TearDown() override {
        engine::Resources::ClearSceneFolders();
        engine::World::Get().Reset();
        backend.reset();
        engine::Screen::ResetToDefault();
    }
    std::unique_ptr<engine::HeadlessBackend> backend;
};

TEST_F(VehicleSheet, EveryVehicleDrawsDressedWithItsOwnArt) {
    using namespace engine;
    const char* sceneName = std::getenv("KELVARO_VEHICLE_SHEET_SCENE");
    const std::string scene = sceneName ? sceneName : "VehicleSheet";
    LogCapture log;
    const auto text = Resources::LoadSceneText(scene);
    ASSERT_TRUE(text);
    const auto roots = SceneLoader::LoadText(*text, Resources::SceneFile(scene));
    std::vector<SkeletonAnimation*> figures;
    for (GameObject* root : roots) {
        auto* figure = root->GetComponent<SkeletonAnimation>();
        if (!figure) continue;
        ASSERT_TRUE(figure->IsValid()) << root->name();
        const std::vector<std::string> skins = SkinsOf(root->name());
        figures.push_back(figure);
        if (skins.empty()) continue;
        // a fresh skin per figure, so that the merges shown leave the figure data as loaded
        auto merged = std::make_shared<Skin>(root->name());
        for (const std::string& name : skins) {
            if (name == "default") continue;
            auto skin = figure->skeleton()->FindSkin(name);
            ASSERT_TRUE(skin) << root->name() << ": no skin " << name;
            merged->AddSkin(*skin);
        }
        figure->skeleton()->SetSkin(merged);
    }
    ASSERT_GT(figures.size(), 10u);
    for (int i = 0; i < 60; ++i) World::Get().RunFrame(1.0f / 60.0f);
    for (const LogLine& line : log.lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
        EXPECT_NE(line.level, LogLevel::Warning) << line.text;
    }
    for (SkeletonAnimation* figure : figures) {
        EXPECT_TRUE(figure->isVisible()) << figure->gameObject()->name();
        EXPECT_GE(figure->lastQuads().size(), 5u) << figure->gameObject()->name();
    }
    for (const VehicleFile& v : Vehicles()) {
        const TextureHandle atlas = TextureCache::Get().Find("art/vehicles/" + v.figure + ".svg");
        if (scene != "VehicleSheet") continue;
        ASSERT_TRUE(atlas) << v.figure;
        EXPECT_FALSE(atlas->isPlaceholder()) << v.figure;
    }
    if (const char* out = std::getenv("KELVARO_VEHICLE_SHEET")) {
        // KELVARO_VEHICLE_SHEET_VIEW="x y size" looks closer at one corner of the sheet.
        if (const char* view = std::getenv("KELVARO_VEHICLE_SHEET_VIEW")) {
            float x = 0.0f, y = 0.0f, size = 4.0f;
            if (std::sscanf(view, "%f %f %f", &x, &y, &size) == 3) {
                Camera* camera = Camera::main();
                camera->transform()->SetPosition({x, y, -10.0f});
                camera->SetOrthographicSize(size);
                World::Get().RunFrame(1.0f / 60.0f);
            }
        }
        EXPECT_TRUE(backend->SaveScreenshot(out));
    }
}

}  // namespace
