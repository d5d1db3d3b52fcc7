/*
 * Turns an app into a list position: Dentist, 25, reads entry 24, while None gets the developer
 * page.
 */
#include "ui/links/AppIdUtils.h"

#include "ui/links/Links.h"

namespace kelvaro::AppIdUtils {

std::string AppStoreURL(AppId appId) {
    const int value = static_cast<int>(appId);
    const Links& links = Links::Get();
    if (value >= 1 && value <= APP_ID_COUNT) return links.apps[static_cast<std::size_t>(value - 1)];
    return links.developerPage;
}

}  // namespace kelvaro::AppIdUtils
