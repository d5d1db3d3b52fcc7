/*
 * Hands the command line and the game's facts to the engine, whose result becomes the exit code.
 */
#include "core/app/GameInfo.h"
#include "platform/app/Application.h"

int main(int argc, char** argv) { return engine::RunApplication(argc, argv, kelvaro::GameInfo()); }
