/*
 * Calls the page's kelvaroPersist function if it has one; outside Emscripten it does nothing.
 */
#include "platform/storage/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::BrowserStorage {

void Persist() {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.kelvaroPersist) Module.kelvaroPersist(); });
#endif
}

}  // namespace engine::BrowserStorage
