#pragma once
// The ids of the screens that UI_SCREENS_SHOW and UI_SCREENS_HIDE name in their payload lists.

#include <vector>

#include "platform/base/EnumNames.h"

namespace kelvaro {

enum class UIScreenId { None = 0, ParentArea = 1, Home = 3, RateUs = 4, Settings = 5 };
ENGINE_ENUM_NAMES(UIScreenId, {UIScreenId::None, "None"}, {UIScreenId::ParentArea, "ParentArea"},
                  {UIScreenId::Home, "Home"}, {UIScreenId::RateUs, "RateUs"}, {UIScreenId::Settings, "Settings"})

// The payload of UI_SCREENS_SHOW and UI_SCREENS_HIDE, a list even for one screen.
using UIScreenIds = std::vector<UIScreenId>;

}  // namespace kelvaro
