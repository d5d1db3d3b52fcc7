/*
 * Gives screen tests a running game: each test gets a fresh GameRoot, and LoadHome adds the
 * persistent interface and then the home scene on top of it. Time moves only when a test calls
 * Frames or Seconds, so loading, animation and input advance in fixed steps of a sixtieth of a
 * second. Tests find objects by path, reach views and mediators through the context, and act
 * through injected pointer and key input. The world, singletons and preferences are shared by the
 * whole process, so they are cleared on both sides of a test.
 */
#pragma once
// The game's own context (GameRoot) with the persistent interface and the home scene loaded from
// the real assets, for tests that drive the screens as the player does.

#include <gtest/gtest.h>

#include <string>

#include "core/context/GameRoot.h"
#include "core/scenes/SceneNames.h"
#include "core/utils/Singleton.h"
#include "platform/app/Application.h"
#include "platform/app/ScriptDriver.h"
#include "platform/base/Log.h"
#include "platform/framework/Context.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"

namespace screens_test {

constexpr float FRAME = 1.0f / 60.0f;

class ScreenSceneFixture : public ::testing::Test {
protected:
    // Cleaning here as well as in TearDown keeps the start the same whatever ran earlier in the
    // process. The context is taken from the new root, so it is null until this has run.
    void SetUp() override {
        Clean();
        root = engine::GameObject::Create("GameRoot")->AddComponent<kelvaro::GameRoot>();
        context = root->context();
    }
    void TearDown() override { Clean(); }

    static void Clean() {
        engine::World::Get().Reset();
        kelvaro::Singleton::ResetAll();
        engine::PreferenceStore::Shared().DeleteAll();
        engine::Resources::UseDefaultRoots();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().RunFrame(FRAME);
    }
    // The cast cuts off the fraction and the added frame makes up for it: a quotient just under 60
    // becomes 59, plus one is 60.
    static void Seconds(float s) { Frames(static_cast<int>(s / FRAME) + 1); }

    static bool IsLoaded(const std::string& name) {
        engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
        return scene && scene->isLoaded();
    }
    // Loading needs frames to finish, so this runs up to 30 of them and stops at the first one
    // that shows the scene loaded. A failed ASSERT leaves only this function; the caller goes on.
    static void Load(const std::string& name) {
        engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        for (int i = 0; i < 30 && !IsLoaded(name); ++i) Frames(1);
        ASSERT_TRUE(IsLoaded(name)) << name;
    }
    // The persistent interface and the home screen, as after the intro.
    void LoadHome() {
        Load(kelvaro::SceneNames::PERSISTENT_UI);
        Load(kelvaro::SceneNames::Home);
        Frames(10);
    }

    template <class T>
    T* Bound() {
        T* value = nullptr;
        context->injectionBinder().Get(value);
        return value;
    }
    template <class V>
    V* ViewAt(const std::string& path) {
        engine::GameObject* object = engine::ScriptDriver::FindObject(path);
        return object ? object->GetComponent<V>() : nullptr;
    }
    template <class M, class V>
    M* MediatorOf(V* view) {
        return view ? context->MediatorFor<M>(*view) : nullptr;
    }

    static void Tap(const std::string& path) {
        engine::GameObject* object = engine::ScriptDriver::FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        // Layout is lazy; the point must come from this frame's rectangles.
        if (engine::Canvas* canvas = engine::Canvas::RootCanvasOf(object)) canvas->UpdateLayout();
        const auto point = engine::ScriptDriver::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value()) << path;
        engine::Input::InjectPointerDown(*point);
        // The press is held for two frames and the release gets two more, so a Tap costs four
        // frames of game time. Tests that check timing must count them.
        Frames(2);
        engine::Input::InjectPointerUp(*point);
        Frames(2);
    }
    static void PressBack() {
        engine::Input::InjectBackKey();
        Frames(1);
    }

    kelvaro::GameRoot* root = nullptr;
    engine::Context* context = nullptr;
    engine::LogCapture log;
};

}  // namespace screens_test
