// The viewer: the engine on its own, with the scenes that show what it can do (the demo of its
// controls) and the sheets that photograph every figure and animation for checking art.
//     kelvaro_viewer --scene FigureSheet --headless --script sheet.txt

#include <SDL.h>

#include <string>

#include "platform/app/AppInfo.h"
#include "platform/app/Application.h"
#include "platform/scene/Resources.h"

int main(int argc, char** argv) {
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    engine::Resources::AddSceneFolder(base + "viewer-scenes");

    engine::AppInfo app;
    app.name = "Kelvaro Viewer";
    app.executable = "kelvaro_viewer";
    app.organisation = "Kelvaro";
    app.version = KELVARO_VERSION;
    app.windowTitle = "Kelvaro Viewer";
    app.firstScene = "Demo";
    app.summary = "Shows the engine's demo (Demo) and the figure sheets (FigureSheet, AnimationSheet).";
    app.rendererVariable = "KELVARO_RENDERER";
    return engine::RunApplication(argc, argv, app);
}
