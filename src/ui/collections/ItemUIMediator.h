#pragma once
// The item display's logic: the picture of the searched item once the child has accepted the
// request, and nothing once it is found.

#include "platform/framework/Mediator.h"
#include "ui/collections/ItemUIView.h"

namespace kelvaro {

class HiddenObjects;

class ItemUIMediator : public engine::MediatorOf<ItemUIView> {
public:
    HiddenObjects* hiddenObjects = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;

private:
    void OnSearchStarted();
    void OnItemFound();
};

}  // namespace kelvaro
