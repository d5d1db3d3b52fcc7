/*
 * Shows one sky out of a list by switching containers on and off. Start only announces itself
 * through onStart; the choice of sky arrives from outside through SetUp.
 */
#include "station/sky/SkyBackgroundView.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SkyBackgroundView"};

}  // namespace

void SkyBackgroundView::Start() {
    // The base class starts first, so onStart handlers meet a view whose base start is done.
    View::Start();
    onStart.Raise();
}

void SkyBackgroundView::SetUp(SkyBackgroundId id) {
    const bool known = std::any_of(backgrounds.begin(), backgrounds.end(),
                                   [id](const Background& background) { return background.id == id; });
    if (!known) {
        LOG("SetUp").Warning("Failed to find background for id={0} -> using default", id);
        if (backgrounds.empty()) return;
        // Replacing the id lets the loop below serve both cases: it shows the first entry's sky
        // and still hides the rest.
        id = backgrounds.front().id;
    }
    for (const Background& background : backgrounds) {
        if (background.container) background.container->SetActive(background.id == id);
    }
}

[[maybe_unused]] static const bool registeredBackground = engine::ComponentRegistry::RegisterRecord<
    SkyBackgroundView::Background>("SkyBackgroundView.Background", [](auto& type) {
    type.Field("id", &SkyBackgroundView::Background::id).Field("container", &SkyBackgroundView::Background::container);
});

ENGINE_REGISTER_COMPONENT(SkyBackgroundView, [](auto& type) {
    type.Single().Field("backgrounds", &SkyBackgroundView::backgrounds);
});

}  // namespace kelvaro
