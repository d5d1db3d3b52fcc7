#pragma once
// The game's process: command line, back end, first scene, and the frame loop.

namespace engine {

int RunApplication(int argc, char** argv);

}  // namespace engine
