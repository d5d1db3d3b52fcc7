#pragma once
// Shared by the drawing tests: a headless back end per test, a clean world, and helpers to place
// cameras and sprites and to read back pixels.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "../HeadlessFixture.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace render_test {

inline std::string DataPath(const std::string& name) {
    return (std::filesystem::path(__FILE__).parent_path() / "data" / name).string();
}

inline testing::AssertionResult ColorNear(SDL_Color actual, int r, int g, int b, int tolerance = 8) {
    if (std::abs(actual.r - r) <= tolerance && std::abs(actual.g - g) <= tolerance && std::abs(actual.b - b) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "pixel is (" << int(actual.r) << ", " << int(actual.g) << ", "
                                       << int(actual.b) << "), expected (" << r << ", " << g << ", " << b << ")";
}

// 400x200 pixels; a camera of size 1 shows 4x2 world units at 100 pixels per unit, so art of
// 100 pixels per unit is drawn one art unit to one pixel.
class RenderFixture : public HeadlessFixture<400, 200> {
protected:
    static engine::Camera* MakeCamera(float size = 1.0f, engine::Vector2 position = {},
                                      engine::Color background = {0.0f, 0.0f, 0.0f, 1.0f}) {
        auto* g = engine::GameObject::Create("Camera");
        g->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        g->transform()->SetPosition({position.x, position.y, -10.0f});
        auto* camera = g->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(size);
        camera->backgroundColor = background;
        return camera;
    }

    static engine::SpriteRenderer* MakeSprite(const std::string& name, engine::SpriteHandle sprite,
                                              engine::Vector3 position = {}, int order = 0) {
        auto* g = engine::GameObject::Create(name);
        g->transform()->SetPosition(position);
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        r->sortingOrder = order;
        return r;
    }

    SDL_Color Pixel(int x, int y) const { return backend->ReadPixel(x, y); }

};

}  // namespace render_test
