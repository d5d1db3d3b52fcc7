#pragma once
// Reset of progress: deletes every entry of the preference store, flushes it and quits; the next
// start creates a new user.

#include "platform/framework/Command.h"

namespace kelvaro {

class StorageService;

class ResetUserCommand : public engine::Command {
public:
    StorageService* storageService = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;
};

}  // namespace kelvaro
