/*
 * Draws one index on waking and switches each item on or off by whether it sits at that index.
 */
#include "decorations/RandomItemDecoration.h"

#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void RandomItemDecoration::Awake() {
    if (items.empty()) return;
    const int chosen = engine::Random::Range(0, static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A null entry can still be the one drawn; then no variant shows.
        if (items[i]) items[i]->SetActive(static_cast<int>(i) == chosen);
    }
}

ENGINE_REGISTER_COMPONENT(RandomItemDecoration, [](auto& type) { type.Field("items", &RandomItemDecoration::items); });

}  // namespace kelvaro
