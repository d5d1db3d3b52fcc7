#pragma once
// Store addresses of the maker's apps.

#include <string>

#include "ui/links/AppId.h"

namespace kelvaro::AppIdUtils {

// The store page of an app from 1 to 25; the maker's developer page for any other value.
std::string AppStoreURL(AppId appId);

}  // namespace kelvaro::AppIdUtils
