#pragma once
// The game's facts for the engine: its name, where its user data lives, its first scene.

#include "platform/app/AppInfo.h"

namespace kelvaro {

engine::AppInfo GameInfo();

}  // namespace kelvaro
