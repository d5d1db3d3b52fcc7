#include "platform/framework/ContextView.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/framework/Context.h"

namespace engine {

ContextView::~ContextView() = default;

void ContextView::Awake() {
    if (_context) return;
    // A failure while the game wires itself up is logged, not thrown into the object model.
    try {
        _context = CreateContext();
    } catch (const std::exception& e) {
        Log::Error("[ContextView] Building the context of \"{0}\" failed: {1}", name(), e.what());
    } catch (...) {
        Log::Error("[ContextView] Building the context of \"{0}\" failed", name());
    }
}

void ContextView::OnDestroy() { _context.reset(); }

}  // namespace engine
