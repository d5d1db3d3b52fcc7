/*
 * Puts a randomly drawn sprite on the renderer each time ShowRandom runs, as the picture step that
 * PhasedDecoration leaves to it.
 */
#include "decorations/ScreensDecoration.h"

#include "platform/base/Random.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void ScreensDecoration::ShowRandom() {
    if (sprites.empty() || !image) return;
    // Nothing remembers the last draw, so the same sprite may come up twice running.
    const int shown = engine::Random::Range(0, static_cast<int>(sprites.size()));
    image->SetSprite(sprites[static_cast<std::size_t>(shown)]);
}

ENGINE_REGISTER_COMPONENT(ScreensDecoration, [](auto& type) {
    type.Base(engine::TypeTag<PhasedDecoration>{})
        .Field("image", &ScreensDecoration::image)
        .Field("sprites", &ScreensDecoration::sprites);
});

}  // namespace kelvaro
