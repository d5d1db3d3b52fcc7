/*
 * Creates a persistent object with the key-reading component and passes that component's signal on
 * through the service's own.
 */
#include "ui/BackButtonService.h"

#include "platform/object/GameObject.h"
#include "ui/state/BackButtonServiceComponent.h"

namespace kelvaro {

// The subscribed lambda captures this, so the link is cut while the component still lives;
// otherwise a later press would call into a destroyed service.
BackButtonService::~BackButtonService() {
    if (auto* component = _serviceComponent.Get()) component->onBackButtonPressed.Unsubscribe(_subscription);
}

void BackButtonService::Setup() {
    if (_serviceComponent) return;
    auto* object = engine::GameObject::Create(OBJECT_NAME);
    engine::GameObject::DontDestroyOnLoad(object);
    auto* component = object->AddComponent<BackButtonServiceComponent>();
    _serviceComponent = component;
    _subscription = component->onBackButtonPressed.Subscribe([this] { OnBackButtonPressed(); });
}

BackButtonServiceComponent* BackButtonService::serviceComponent() const { return _serviceComponent.Get(); }

void BackButtonService::OnBackButtonPressed() { onBackButtonPressed.Raise(); }

}  // namespace kelvaro
