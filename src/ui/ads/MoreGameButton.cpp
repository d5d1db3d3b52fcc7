/*
 * Shows its object only if the advert bridge exists when Start runs and names the platform "oppo";
 * a press is passed on to the bridge.
 */
#include "ui/ads/MoreGameButton.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/ads/ADManager.h"

namespace kelvaro {

void MoreGameButton::Start() {
    const bool offered = ADManager::Instance && ADManager::Instance->CheckIsOppo();
    gameObject()->SetActive(offered);
}

void MoreGameButton::OpenMore() {
    if (ADManager::Instance) ADManager::Instance->OpenMoreGame();
}

ENGINE_REGISTER_COMPONENT(MoreGameButton, [](auto& type) { type.Method("OpenMore", &MoreGameButton::OpenMore); });

}  // namespace kelvaro
