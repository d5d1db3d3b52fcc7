/*
 * Keeps an index into the list of state names and loops the matching animation on the water
 * figure. Start draws the first index and each touch moves it on by one; both then call ShowState,
 * which reads the name through currentState.
 */
#include "decorations/WatertapDecoration.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"WatertapDecoration"};

}  // namespace

void WatertapDecoration::Start() {
    if (states.empty()) {
        LOG("Start").Warning("{0} has no states", gameObject()->Path());
        return;
    }
    // The last state is the running one: a tap never starts running.
    const int startable = states.size() > 1 ? static_cast<int>(states.size()) - 1 : 1;
    // Replaces any index set in the scene. Three states give 0 or 1; a single state gives 0.
    index = engine::Random::Range(0, startable);
    ShowState();
}

void WatertapDecoration::OnTouch() {
    if (states.empty()) return;
    // With two states, index 1 goes to (1 + 1) % 2 = 0.
    index = (index + 1) % static_cast<int>(states.size());
    ShowState();
}

const std::string& WatertapDecoration::currentState() const {
    // Static because the function returns a reference, which must outlive the call. `index` is a
    // public field and can lie outside the list.
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(states.size())) return none;
    return states[static_cast<std::size_t>(index)];
}

void WatertapDecoration::ShowState() {
    engine::SkeletonAnimation* water = waterAnimation.Get();
    engine::AnimationState* state = water ? water->animationState() : nullptr;
    if (state) state->SetAnimation(0, currentState(), true);
}

ENGINE_REGISTER_COMPONENT(WatertapDecoration, [](auto& type) {
    type.Field("waterAnimation", &WatertapDecoration::waterAnimation)
        .Field("states", &WatertapDecoration::states)
        .Field("index", &WatertapDecoration::index)
        .Method("OnTouch", &WatertapDecoration::OnTouch);
});

}  // namespace kelvaro
