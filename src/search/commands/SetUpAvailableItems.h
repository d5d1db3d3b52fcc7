#pragma once
// HO_SET_UP_AVAILABLE_ITEMS: lists every configured item whose room is a configured room, in the
// configuration's order, as the items the search may hide.

#include "platform/framework/Command.h"

namespace kelvaro {

class Configuration;
class HiddenObjects;

class SetUpAvailableItems : public engine::Command {
public:
    HiddenObjects* hiddenObjects = nullptr;
    Configuration* configuration = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;
};

}  // namespace kelvaro
