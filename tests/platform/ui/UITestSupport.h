/*
 * Builds canvases and anchored elements in code, turns pixel positions into pointer input and
 * compares rectangles with some slack. MakeImage builds on MakeElement, so both place things by
 * the same anchor rule. Tap runs the frames itself, so a test can check results straight after it.
 */
#pragma once
// Shared by the interface tests: a headless screen, a clean world, a canvas scaled from a
// 1920x1080 reference, and helpers to place elements and to tap pixels.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "../HeadlessFixture.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ui_test {

// Compares position and size separately, each within the tolerance. The default 0.51 forgives half
// a pixel of rounding: 130.5 passes for 130, but 131 does not.
inline testing::AssertionResult Near(engine::Rect actual, engine::Rect expected, float tolerance = 0.51f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.width - expected.width) <= tolerance && std::fabs(actual.height - expected.height) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "rect (" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                       << actual.height << "), expected (" << expected.x << ", " << expected.y << ", "
                                       << expected.width << ", " << expected.height << ")";
}

class UIFixture : public HeadlessFixture<960, 540> {
protected:
    // With the 1920x1080 reference on this 960x540 screen the scale is 0.5 at any match value,
    // because both ratios are equal. Match matters once a test changes the reference to another
    // shape.
    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0, float match = 0.5f) {
        auto* g = engine::GameObject::Create(name);
        auto* scaler = g->AddComponent<engine::CanvasScaler>();
        scaler->matchWidthOrHeight = match;
        auto* canvas = g->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(order);
        return canvas;
    }

    // An element of `size` canvas units with both anchors and the pivot at `anchor`.
    static engine::RectTransform* MakeElement(const std::string& name, engine::Transform* parent,
                                              engine::Vector2 anchor, engine::Vector2 size,
                                              engine::Vector2 position = {}) {
        auto* rt = engine::RectTransform::Of(engine::GameObject::Create(name, parent));
        // With both anchors on one point, the size delta is the element's full size.
        rt->SetAnchors(anchor, anchor);
        // The pivot follows the anchor, so (0, 0) fits corner to corner and (0.5, 1) hangs the
        // element from the top centre.
        rt->SetPivot(anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    static engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                    engine::Vector2 size, engine::Color color = engine::Color::White(),
                                    engine::Vector2 position = {}) {
        auto* rt = MakeElement(name, parent, anchor, size, position);
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }

    static void Tap(engine::Vector2 pixel, engine::Vector2 release) {
        engine::Input::InjectPointerDown(pixel);
        // A frame between the two events lets the press be handled before the release arrives.
        Frame();
        engine::Input::InjectPointerUp(release);
        Frame();
    }
    static void Tap(engine::Vector2 pixel) { Tap(pixel, pixel); }

    SDL_Color Pixel(int x, int y) const { return backend->ReadPixel(x, y); }

};

}  // namespace ui_test
