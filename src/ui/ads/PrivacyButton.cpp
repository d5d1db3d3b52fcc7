/*
 * Passes a press on to the advert bridge; without a bridge the press does nothing.
 */
#include "ui/ads/PrivacyButton.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/ads/ADManager.h"

namespace kelvaro {

void PrivacyButton::ShowPrivacy() {
    if (ADManager::Instance) ADManager::Instance->showPrivacy();
}

ENGINE_REGISTER_COMPONENT(PrivacyButton, [](auto& type) { type.Method("ShowPrivacy", &PrivacyButton::ShowPrivacy); });

}  // namespace kelvaro
