#pragma once
// The game's process: command line, back end, first scene, and the frame loop that runs one
// frame at a time (so that a browser can drive it).

#include <memory>
#include <string>

#include "platform/app/AppInfo.h"
#include "platform/app/CommandLine.h"
#include "platform/object/Signal.h"

namespace engine {

class Backend;
class MonkeyDriver;
class FramePacer;
class ScriptDriver;

class Application {
public:
    // The running application, or null (tests).
    static Application* Current();

    // Asks the loop to end after this frame (the back key on the home screen, a reset of progress).
    // Without a running application it is recorded, so tests can see that it was asked.
    static void RequestQuit();
    static bool quitRequested();
    static void ClearQuitRequest();

    // Raised when the window loses focus or the app goes to the background, before the clock and
    // sound stop (true), and when it comes back (false).
    static Signal<bool>& onPause();
    // Raised once when the game is about to quit, while everything still lives.
    static Signal<>& onQuitting();

    Application(CommandLine commandLine, AppInfo app);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the back end, the sound and the preference store and loads the first scene.
    bool Start();
    // One frame: events, the world's frame, drawing. False when the loop should end.
    bool RunOneFrame();
    // Tells the game it is quitting and tears everything down; the process's exit code.
    int Shutdown();

    Backend* backend() const { return _backend.get(); }
    const CommandLine& commandLine() const { return _commandLine; }
    const AppInfo& appInfo() const { return _app; }
    int exitCode() const { return _exitCode; }
    void SetExitCode(int code) { _exitCode = code; }

private:
    void OnPauseChanged(bool paused);
    // Sleeps out what is left of the display's refresh after a windowed frame.
    void Pace(std::uint64_t frameStart);

    CommandLine _commandLine;
    AppInfo _app;
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<ScriptDriver> _script;
    std::unique_ptr<MonkeyDriver> _monkey;
    std::unique_ptr<FramePacer> _pacer;  // null when headless: those frames run as fast as they can
    std::int64_t _frames = 0;
    std::uint64_t _lastTicks = 0;
    bool _paused = false;
    int _exitCode = 0;
};

// The whole run: the command line (usage and errors end it before anything starts, with exit
// code 0 for --help and CommandLine::EXIT_USAGE_ERROR otherwise), the start, the frame loop and
// the shutdown; the process's exit code.
int RunApplication(int argc, char** argv, const AppInfo& app);

}  // namespace engine
