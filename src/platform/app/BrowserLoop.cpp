#include "platform/app/BrowserLoop.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

// The page's loop calls a plain function: the running application lives here until it ends.
Application* g_running = nullptr;

void Finish(Application* app) {
    const int code = app->Shutdown();
    delete app;
    Log::Info("[BrowserLoop] The game ended with exit code {0}", code);
    EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, code);
}

void Frame() {
    if (!g_running) return;
    if (g_running->RunOneFrame()) return;
    emscripten_cancel_main_loop();
    Application* app = g_running;
    g_running = nullptr;
    Finish(app);
}

void PushLifecycle(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

}  // namespace

void RunInBrowser(std::unique_ptr<Application> app) {
    if (!app->Start()) {
        if (app->exitCode() == 0) app->SetExitCode(1);
        Finish(app.release());
        return;
    }
    g_running = app.release();
    // 0 frames per second: the browser's own animation frames, paced by the display.
    emscripten_set_main_loop(Frame, 0, 0);
}

}  // namespace engine

// Called by the page when it is hidden (another tab, the home screen, leaving) and shown again.
// The back end's event watch handles the background event as it is pushed, so the game has saved
// before this returns: the page may be gone before its next animation frame.
extern "C" EMSCRIPTEN_KEEPALIVE void kelvaro_page_hidden(int hidden) {
    if (!engine::g_running) return;
    engine::Log::Info("[BrowserLoop] The page is {0}", hidden ? "hidden: the game pauses" : "shown again");
    if (hidden) {
        engine::PushLifecycle(SDL_APP_WILLENTERBACKGROUND);
        engine::PushLifecycle(SDL_APP_DIDENTERBACKGROUND);
    } else {
        engine::PushLifecycle(SDL_APP_WILLENTERFOREGROUND);
        engine::PushLifecycle(SDL_APP_DIDENTERFOREGROUND);
    }
}

// Called by the page when the browser's own back (a gesture, a button) is used: it is the game's
// back key, and never a way off the page in the middle of a game.
extern "C" EMSCRIPTEN_KEEPALIVE void kelvaro_browser_back() {
    if (!engine::g_running) return;
    engine::Input::InjectBackKey();
}

#endif
