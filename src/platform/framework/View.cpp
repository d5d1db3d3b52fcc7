/*
 * Registers a view with the Context from Awake or Start, whichever runs first, and unregisters it
 * on destruction.
 */
#include "platform/framework/View.h"

#include "platform/framework/Context.h"

namespace engine {

void View::Awake() { Register(); }

void View::Start() { Register(); }

void View::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    Context::UnregisterView(*this);
}

void View::Register() {
    if (_registered || IsBeingDestroyed()) return;
    // Set before the call, so a nested Register returns at once.
    _registered = true;
    Context::RegisterView(*this);
}

}  // namespace engine
