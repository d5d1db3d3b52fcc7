#include "state/ResetUserCommand.h"

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "state/StorageService.h"
#include "state/UserStateAutoSave.h"

namespace kelvaro {

void ResetUserCommand::Inject(engine::Injector& in) { in.Get(storageService); }

void ResetUserCommand::Execute() {
    // Quitting saves the progress; after a reset that would write the old record back.
    UserStateAutoSave::Detach();
    storageService->DeleteAll();
    engine::Application::RequestQuit();
    engine::Log::Info("Reset");
}

}  // namespace kelvaro
