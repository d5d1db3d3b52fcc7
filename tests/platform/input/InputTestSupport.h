#pragma once
// Shared by the input tests: a clean world around each test, a main camera on the default
// 1280x720 screen (72 pixels per world unit, world (0, 0) at pixel (640, 360)), touchable boxes,
// and a component that records the pointer callbacks it receives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace input_test {

using namespace engine;

// Takes part in the drawing order without drawing anything.
class SilentRenderer : public Renderer {
public:
    bool GetWorldBounds(Rect& /*bounds*/) const override { return false; }
    void Draw(DrawContext& /*context*/) override {}
};

// Writes "Down:Name", "Up:Name" and "Click:Name" to a shared list; `onDown` runs after recording.
class PointerRecorder : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(const PointerEvent&)> onDown;
    std::function<void(const PointerEvent&)> onUp;
    PointerEvent lastEvent;

    void OnPointerDown(const PointerEvent& event) override { Record("Down", event, onDown); }
    void OnPointerUp(const PointerEvent& event) override { Record("Up", event, onUp); }
    void OnPointerClick(const PointerEvent& event) override { Record("Click", event, nullptr); }

private:
    void Record(const char* kind, const PointerEvent& event, const std::function<void(const PointerEvent&)>& then) {
        lastEvent = event;
        if (log) log->push_back(std::string(kind) + ":" + gameObject()->name());
        if (then) then(event);
    }
};

class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        Screen::ResetToDefault();
        auto* g = GameObject::Create("Camera");
        g->SetTag(Camera::MAIN_CAMERA_TAG);
        g->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = g->AddComponent<Camera>();
        camera->SetOrthographicSize(5.0f);
    }
    void TearDown() override {
        World::Get().Reset();
        Screen::ResetToDefault();
    }

    static void Frame() { World::Get().RunFrame(1.0f / 60.0f); }

    // The pixel over a world point.
    Vector2 PixelAt(Vector2 world) const { return camera->WorldToScreenPoint(Vector3(world)).XY(); }

    // A 1x1 box collider at `position` (z included) that records into `log`.
    GameObject* MakeTouchable(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetPosition(position);
        g->AddComponent<BoxCollider2D>();
        g->AddComponent<PointerRecorder>()->log = &log;
        return g;
    }

    // Press and release at one pixel, a frame each.
    static void Tap(Vector2 pixel, int pointerId = 0) {
        Input::InjectPointerDown(pixel, pointerId);
        Frame();
        Input::InjectPointerUp(pixel, pointerId);
        Frame();
    }

    Camera* camera = nullptr;
    std::vector<std::string> log;
};

}  // namespace input_test
