/*
 * Fills in the facts the engine is started with; main passes them on once, and the scene named
 * here is the first to load.
 */
#include "core/app/GameInfo.h"

#include "core/scenes/SceneNames.h"

#ifndef KELVARO_VERSION
// Used only when the build does not define the version itself.
#define KELVARO_VERSION "0.0.0"
#endif

namespace kelvaro {

engine::AppInfo GameInfo() {
    engine::AppInfo app;
    app.name = "Kelvaro";
    app.executable = "kelvaro";
    app.organisation = "Kelvaro";
    app.version = KELVARO_VERSION;
    app.windowTitle = "Kelvaro";
    app.firstScene = SceneNames::Init;
    app.summary = "Kelvaro: a police station to explore, for children of three to six.";
    app.rendererVariable = "KELVARO_RENDERER";
    return app;
}

}  // namespace kelvaro
