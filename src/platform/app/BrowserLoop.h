#pragma once
// The frame loop of the browser build: the page's animation frames drive Application::RunOneFrame
// one at a time (a browser tab must never block), and the page tells the game when it is hidden.

#include <memory>

namespace engine {

class Application;

// Starts the application and hands it to the page's frame loop; returns at once. When the loop
// ends the application shuts down and the page is told its exit code (Module.onGameExit).
void RunInBrowser(std::unique_ptr<Application> app);

}  // namespace engine
