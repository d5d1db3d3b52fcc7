#pragma once
// HO_SET_NEW_CURRENT_ITEM: the first item of the set becomes the one the officers ask for; an
// empty set keeps the old one (which is then no longer in the set) and warns.

#include "platform/framework/Command.h"

namespace kelvaro {

class HiddenObjects;

class SetNewCurrentItem : public engine::Command {
public:
    HiddenObjects* hiddenObjects = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;
};

}  // namespace kelvaro
