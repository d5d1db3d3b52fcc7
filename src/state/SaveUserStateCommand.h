#pragma once
// Writes the user state's JSON form to the store; the only way the record reaches it after start-up.

#include "platform/framework/Command.h"

namespace kelvaro {

class StorageService;
class UserState;

class SaveUserStateCommand : public engine::Command {
public:
    UserState* userState = nullptr;
    StorageService* storageService = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;
};

}  // namespace kelvaro
