#pragma once
// HO_COLLECT_CURRENT_ITEM: books the found item into its room's collection (a completed
// collection goes up a level, at most gold, and starts over), takes it off the set, remembers
// it in the history and saves the progress.

#include "platform/framework/Command.h"

namespace kelvaro {

class Configuration;
class HiddenObjects;
class UserState;

class CollectCurrentItem : public engine::Command {
public:
    HiddenObjects* hiddenObjects = nullptr;
    Configuration* configuration = nullptr;
    UserState* userState = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;
};

}  // namespace kelvaro
