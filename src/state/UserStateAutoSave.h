#pragma once
// Saves the progress (through SAVE_USER_STATE) when the application goes to the background or is
// about to quit, so that nothing since the last save is lost when the system ends the process.
// One hook per process: attaching again replaces the earlier one.

#include <memory>

namespace engine {
class Dispatcher;
}

namespace kelvaro {

class UserStateAutoSave {
public:
    // The hook does nothing once the dispatcher (its context) is gone.
    static void Attach(std::weak_ptr<engine::Dispatcher> dispatcher);
    // A reset of progress detaches it, so that quitting does not write the old record back.
    static void Detach();
    static bool attached();
};

}  // namespace kelvaro
