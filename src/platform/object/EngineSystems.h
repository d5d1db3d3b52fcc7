#pragma once
// The engine's subsystems and their part of the frame. Each installs its phase, reset and
// object-life handlers into the world through its function below (defined beside the
// subsystem); InstallEngineSystems calls them all in one written order when the world is made,
// so that no subsystem joins the frame on first use or through static initialisation, and the
// handlers of one phase always run in the same order (the frame's phases are World::RunFrame's).

namespace engine {

class World;

void InstallInput(World& world);      // Input phase: pointer, touches, back key
void InstallAudio(World& world);      // Input phase: the sound device's voices
void InstallRoutines(World& world);   // Routines and EndOfFrame phases; ends routines with their owners
void InstallPhysics(World& world);    // FixedStep phase
void InstallTweens(World& world);     // Tweens phase
void InstallSkeletons(World& world);  // Skeletons phase; the figure data cache
void InstallRendering(World& world);  // Render phase
void InstallScenes(World& world);     // SceneOperations phase; templates by path

void InstallEngineSystems(World& world);

}  // namespace engine
