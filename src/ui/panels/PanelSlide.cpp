/*
 * Finds the slide distance, falling back to the screen's pixel width for a null object, no canvas
 * or a canvas without width.
 */
#include "ui/panels/PanelSlide.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace kelvaro::PanelSlide {

float ScreenWidthOf(const engine::GameObject* object) {
    if (object) {
        if (engine::Canvas* canvas = engine::Canvas::RootCanvasOf(object); canvas && canvas->size().x > 0.0f) {
            return canvas->size().x;
        }
    }
    return static_cast<float>(engine::Screen::width());
}

}  // namespace kelvaro::PanelSlide
