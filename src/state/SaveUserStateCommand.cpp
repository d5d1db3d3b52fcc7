/*
 * Serialises the whole shared record and overwrites its single entry, so a caller changes
 * UserState first and runs this afterwards.
 */
#include "state/SaveUserStateCommand.h"

#include "platform/framework/Injector.h"
#include "state/StorageService.h"
#include "state/UserState.h"

namespace kelvaro {

void SaveUserStateCommand::Inject(engine::Injector& in) {
    in.Get(userState);
    in.Get(storageService);
}

void SaveUserStateCommand::Execute() {
    storageService->Save(UserState::STORAGE_ID, userState->ToJson());
}

}  // namespace kelvaro
