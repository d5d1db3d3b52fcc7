/*
 * Starts the program, runs it frame by frame and takes it down again. RunApplication checks the
 * command line, then calls Start, RunOneFrame until it returns false, and Shutdown, whose result
 * is the exit code; in the browser it hands the Application to RunInBrowser instead. A frame polls
 * events, works out its time step, ticks a script or monkey, runs the world and waits to keep the
 * display's pace. The quit flag and the current Application are globals, so code without a
 * reference to the object can ask for the end.
 */
#include "platform/app/Application.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/app/BrowserLoop.h"
#include "platform/app/FramePacer.h"
#include "platform/app/Platform.h"
#include "platform/app/MonkeyDriver.h"
#include "platform/app/ScriptDriver.h"
#include "platform/app/StartCheck.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Saturating.h"
#include "platform/host/LinkOpener.h"
#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/SafeArea.h"

namespace engine {
namespace {

// Headless frames count as this long however fast they run: 60 of them are one second of game
// time.
constexpr float HEADLESS_FRAME_TIME = 1.0f / 60.0f;
// A longer frame (a stall, a debugger) is not caught up: the game would jump.
constexpr float MAX_FRAME_TIME = 0.1f;

Application* g_current = nullptr;
bool g_quitRequested = false;

}  // namespace

Application* Application::Current() { return g_current; }

void Application::RequestQuit() {
    // The flag is set even without a back end, so a request made before Start is not lost;
    // RunOneFrame looks at both.
    g_quitRequested = true;
    if (g_current && g_current->_backend) g_current->_backend->RequestQuit();
}

bool Application::quitRequested() { return g_quitRequested; }
void Application::ClearQuitRequest() { g_quitRequested = false; }

Signal<bool>& Application::onPause() {
    // A static inside the function is built at the first call, so code that subscribes during
    // static initialisation finds it ready.
    static Signal<bool> signal;
    return signal;
}

Signal<>& Application::onQuitting() {
    static Signal<> signal;
    return signal;
}

Application::Application(CommandLine commandLine, AppInfo app)
    : _commandLine(std::move(commandLine)), _app(std::move(app)) {
    // Filled in here, so Start sees the same name whether the first scene was left out or given
    // explicitly.
    if (_commandLine.scene.empty()) _commandLine.scene = _app.firstScene;
    g_current = this;
}

Application::~Application() {
    // Leaves the pointer alone when a later Application has taken it over.
    if (g_current == this) g_current = nullptr;
}

bool Application::Start() {
    // Seed, language and safe area are set before the first scene is asked for, so that it loads
    // under them.
    if (_commandLine.seed) Random::SetMasterSeed(*_commandLine.seed);
    if (!_commandLine.language.empty()) Platform::SetLanguageOverride(_commandLine.language);
    if (const auto& s = _commandLine.safeArea) SafeArea::Simulate(ScreenInsets{(*s)[0], (*s)[1], (*s)[2], (*s)[3]});

    BackendOptions options;
    options.headless = _commandLine.headless;
    options.fullscreen = _commandLine.fullscreen;
    options.width = _commandLine.width;
    options.height = _commandLine.height;
    options.title = _app.windowTitle;
    // The environment is read only when the game names a variable; a null value stands for none. A
    // problem with the choice is a warning, and the start goes on with the mode that came back.
    const RendererChoice renderer =
        ChooseRendererMode(_commandLine.renderer, _app.rendererVariable,
                           _app.rendererVariable.empty() ? nullptr : SDL_getenv(_app.rendererVariable.c_str()));
    if (!renderer.problem.empty()) Log::Warning("[Application] {0}", renderer.problem);
    options.renderer = renderer.mode;
    _backend = Backend::Create(options);
    if (!_backend) {
        Log::Error("[Application] No display could be opened; the game cannot start");
        return false;
    }
    // Losing the focus and going to the background both count as a pause. Focus is reported the
    // other way round, hence the negation.
    _backend->onFocusChanged.Subscribe([this](bool focused) { OnPauseChanged(!focused); });
    _backend->onBackgroundChanged.Subscribe([this](bool background) { OnPauseChanged(background); });
    Input::Attach(*_backend);
#ifndef __EMSCRIPTEN__
    // The browser calls each frame when the display wants one; elsewhere the loop keeps the pace.
    if (!_backend->isHeadless()) _pacer = std::make_unique<FramePacer>(_backend->vsync(), _backend->refreshRate());
#endif

    AudioDevice::Get().Open(_commandLine.headless ? AudioDevice::Output::Silent : AudioDevice::Output::Sound);
    // A run without a person in front of it (headless, or random touches) records what it would
    // open instead of starting a browser.
    if (_commandLine.headless || _commandLine.monkey) LinkOpener::SetCurrent(std::make_unique<RecordingLinkOpener>());
    PreferenceStore::Shared().Open(_commandLine.dataDir.empty()
                                       ? PreferenceStore::DefaultFolder(_app.organisation, _app.name)
                                       : _commandLine.dataDir);
    SkeletonDataCache::SetAssetRoot(Resources::assetsRoot());

    if (_commandLine.monkey) _monkey = std::make_unique<MonkeyDriver>(*_commandLine.monkey);
    if (!_commandLine.script.empty()) {
        _script = std::make_unique<ScriptDriver>();
        if (!_script->Load(_commandLine.script)) {
            // RunApplication replaces only an exit code of 0, so a script that fails to load keeps
            // its own code.
            _exitCode = ScriptDriver::FAILURE_EXIT_CODE;
            return false;
        }
    }
    Log::Info("[Application] {0} {1} on {2}", _app.name, Platform::Version(), Platform::Name());
    const AsyncOperationHandle first = SceneManager::LoadSceneAsync(_commandLine.scene, LoadSceneMode::Single);
    // Only the program's own first scene must start it; scenes opened by name may stand alone.
    if (_commandLine.scene == _app.firstScene) {
        first->OnCompleted([](AsyncOperation& operation) {
            if (operation.succeeded()) StartCheck::Verify(operation.sceneName());
        });
    }
    // Read at the very end, so the time Start took is not part of the first frame's step.
    _lastTicks = SDL_GetPerformanceCounter();
    return true;
}

void Application::OnPauseChanged(bool paused) {
    // The back end tells of the change before it pauses, so the game can save first.
    const bool nowPaused = paused || (_backend && _backend->paused());
    // Losing the focus and then going to the background gives two events but one pause: the second
    // changes nothing and listeners do not hear it.
    if (nowPaused == _paused) return;
    _paused = nowPaused;
    // Listeners are told before the sound is paused or resumed.
    onPause().Raise(_paused);
    AudioDevice::Get().SetGlobalPause(_paused);
}

void Application::Pace(std::uint64_t frameStart) {
    // There is no pacer in a headless run or in the browser.
    if (!_pacer) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Kept from before AfterFrame, which may withdraw the trust; comparing the two logs the change
    // in the frame where it happens and not in each one after it.
    const bool trusted = _pacer->trustsVsync();
    // Passed on every frame, so a change of the display's rate is picked up while the game runs.
    _pacer->SetRefreshRate(_backend->refreshRate());
    const double wait = _pacer->AfterFrame(static_cast<double>(frameStart) / frequency,
                                           static_cast<double>(SDL_GetPerformanceCounter()) / frequency);
    if (trusted && !_pacer->trustsVsync()) {
        Log::Info("[Application] Frames are shown without waiting for the display; keeping its pace of {0} Hz",
                  _backend->refreshRate() > 0 ? _backend->refreshRate() : static_cast<int>(FramePacer::DEFAULT_REFRESH_HZ));
    }
    // Whole milliseconds, rounded down: a frame a little early is better than one a little late.
    const auto milliseconds = static_cast<Uint32>(wait * 1000.0);
    if (milliseconds > 0) SDL_Delay(milliseconds);
}

bool Application::RunOneFrame() {
    // Taken before the events are polled, so Pace counts all the work of the frame and waits only
    // for the rest.
    const std::uint64_t frameStart = SDL_GetPerformanceCounter();
    _backend->PollEvents();
    if (_backend->quitRequested() || g_quitRequested) return false;
    // Tested before the frame runs: a limit of 0 runs none, and a limit of 3 ends at the fourth
    // call. Paused rounds return before the count goes up and do not use up the limit.
    if (_commandLine.frames && _frames >= *_commandLine.frames) return false;

    const std::uint64_t now = SDL_GetPerformanceCounter();
    float delta = static_cast<float>(now - _lastTicks) / static_cast<float>(SDL_GetPerformanceFrequency());
    // Moved on before the pause test below, so paused time is not saved up and handed to the game
    // in one step afterwards.
    _lastTicks = now;
    if (_commandLine.headless) delta = HEADLESS_FRAME_TIME;
    // After a stall of 2 s the game moves on by 0.1 s only.
    if (delta > MAX_FRAME_TIME) delta = MAX_FRAME_TIME;

    if (_paused || _backend->paused()) {
        // The game clock stands still; wait for the window to come back without spinning.
#ifndef __EMSCRIPTEN__
        SDL_Delay(50);  // (a browser waits between animation frames on its own; a delay would block it)
#endif
        return true;
    }
    // The script and the monkey are ticked before the world, so when one of them ends the run, the
    // world does not run that frame. A failure sets the exit code; a finish leaves it as it is.
    if (_script) {
        const ScriptDriver::Status status = _script->Tick(delta);
        if (status == ScriptDriver::Status::Failed) {
            _exitCode = ScriptDriver::FAILURE_EXIT_CODE;
            return false;
        }
        if (status == ScriptDriver::Status::Finished) return false;
    }
    if (_monkey) {
        const MonkeyDriver::Status status = _monkey->Tick(delta);
        if (status == MonkeyDriver::Status::Failed) {
            _exitCode = MonkeyDriver::FAILURE_EXIT_CODE;
            return false;
        }
        if (status == MonkeyDriver::Status::Finished) return false;
    }
    World::Get().RunFrame(delta);
    SaturatingIncrement(_frames);
    Pace(frameStart);
    return true;
}

int Application::Shutdown() {
    // Raised first, while the world, the sound and the back end still exist for listeners to use.
    onQuitting().Raise();
    World::Get().Reset();
    AudioDevice::Get().Close();
    // Input was attached to the back end, so it lets go before the back end is destroyed.
    Input::Detach();
    _backend.reset();
    return _exitCode;
}

namespace {

// What makes a command line unusable before anything starts: its own errors, a script that
// cannot be read, a first scene that does not exist.
std::vector<std::string> StartProblems(const CommandLine& commandLine, const std::string& scene) {
    // Collects the problems instead of returning at the first, so one run shows them all.
    std::vector<std::string> problems = commandLine.errors;
    if (!commandLine.script.empty()) {
        std::error_code ec;
        const auto status = std::filesystem::status(commandLine.script, ec);
        if (ec || !std::filesystem::exists(status)) {
            problems.push_back("--script: there is no file '" + commandLine.script + "'");
        } else if (std::filesystem::is_directory(status)) {
            problems.push_back("--script: '" + commandLine.script + "' is not a file");
        } else if (std::FILE* f = std::fopen(commandLine.script.c_str(), "rb")) {
            std::fclose(f);
        } else {
            problems.push_back("--script: '" + commandLine.script + "' cannot be read");
        }
    }
    if (scene.empty()) {
        problems.push_back("no first scene: name one with --scene");
    } else if (!Resources::SceneExists(scene)) {
        problems.push_back("--scene: there is no scene \"" + scene + "\" (" + Resources::SceneFile(scene) + ")");
    }
    return problems;
}

}  // namespace

int RunApplication(int argc, char** argv, const AppInfo& info) {
    const CommandLine commandLine = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // Help comes before the checks, so it is printed with exit code 0 even when other arguments
    // are wrong.
    if (commandLine.help) {
        std::fputs(CommandLine::Usage(info).c_str(), stdout);
        return 0;
    }
    Platform::SetVersion(info.version);
    // Falls back to firstScene just as the constructor does, so the scene checked here is the one
    // Start loads.
    const std::vector<std::string> problems =
        StartProblems(commandLine, commandLine.scene.empty() ? info.firstScene : commandLine.scene);
    if (!problems.empty()) {
        for (const std::string& p : problems) std::fprintf(stderr, "%s: %s\n", info.executable.c_str(), p.c_str());
        std::fputs(CommandLine::Usage(info).c_str(), stderr);
        return CommandLine::EXIT_USAGE_ERROR;
    }
#ifdef __EMSCRIPTEN__
    RunInBrowser(std::make_unique<Application>(commandLine, info));
    return 0;
#else
    Application app(commandLine, info);
    if (!app.Start()) {
        // Start can fail without setting a code, as it does when no display opens; 1 keeps that
        // from looking like success.
        if (app.exitCode() == 0) app.SetExitCode(1);
        // A failed start goes through Shutdown too, which closes what had been opened by then.
        return app.Shutdown();
    }
    while (app.RunOneFrame()) {
    }
    return app.Shutdown();
#endif
}

}  // namespace engine
