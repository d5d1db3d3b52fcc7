#include "platform/object/EngineSystems.h"

namespace engine {

void InstallEngineSystems(World& world) {
    // Routines take the frame's time before anything in the Input phase can start one.
    InstallRoutines(world);
    InstallInput(world);
    InstallAudio(world);
    InstallPhysics(world);
    InstallTweens(world);
    InstallSkeletons(world);
    InstallRendering(world);
    InstallScenes(world);
}

}  // namespace engine
