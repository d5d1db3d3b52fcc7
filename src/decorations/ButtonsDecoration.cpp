/*
 * Draws one lamp for each change and sets the whole panel to match, at the pace the base class
 * gives.
 */
#include "decorations/ButtonsDecoration.h"

#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void ButtonsDecoration::ShowRandom() {
    if (items.empty()) return;
    // The upper bound is exclusive: four lamps give 0 to 3. The lamp already lit can be drawn
    // again.
    const int lit = engine::Random::Range(0, static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]) items[i]->SetActive(static_cast<int>(i) == lit);
    }
}

ENGINE_REGISTER_COMPONENT(ButtonsDecoration, [](auto& type) {
    type.Base(engine::TypeTag<PhasedDecoration>{}).Field("items", &ButtonsDecoration::items);
});

}  // namespace kelvaro
