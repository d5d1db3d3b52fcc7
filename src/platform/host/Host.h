#pragma once
// The application that carries the game, where there is one: on phones a host activity with an
// advertising and store layer outside this program. The game calls the host's methods by name;
// a call that fails throws HostError, and the caller decides what a failure means.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Host {
public:
    virtual ~Host() = default;

    virtual void Call(std::string_view method) = 0;
    virtual void Call(std::string_view method, bool argument) = 0;
    // A method that answers with a text.
    virtual std::string CallForText(std::string_view method) = 0;
    // Whether the engine's console log stays on while this host carries the game.
    virtual bool keepsLog() const = 0;

    // The host of this run: the desktop one unless another was installed.
    static Host& Current();
    // Installs `host` for the rest of the run (null goes back to the desktop host).
    static void SetCurrent(std::unique_ptr<Host> host);
};

}  // namespace engine
