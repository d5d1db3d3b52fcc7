#include "platform/app/Application.h"

#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/World.h"

namespace engine {

int RunApplication(int argc, char** argv) {
    const CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    for (const std::string& e : cl.errors) Log::Error("[Application] {0}", e);
    if (cl.seed) Random::SetMasterSeed(*cl.seed);
    constexpr float HEADLESS_FRAME_TIME = 1.0f / 60.0f;
    World& world = World::Get();
    const std::int64_t frames = cl.frames.value_or(600);
    for (std::int64_t i = 0; i < frames; ++i) world.RunFrame(HEADLESS_FRAME_TIME);
    world.Reset();
    return 0;
}

}  // namespace engine
