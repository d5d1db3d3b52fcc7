#pragma once
// A command: made for one dispatch of the event it is bound to, injected, executed and released.
// It carries the event that started it (with its payload) and the context's binders.

#include <any>

#include "platform/framework/Event.h"

namespace engine {

class CommandBinder;
class Dispatcher;
class Injector;

class Command {
public:
    // What the command reads of its event: nothing here; CommandOf<P> reads a P.
    using Payload = void;

    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    // Asks the injector for the command's own members; the fields below are set before.
    virtual void Inject(Injector& /*in*/) {}
    virtual void Execute() = 0;

    // Valid while Execute runs, which is the command's whole life.
    const Event* event = nullptr;
    Injector* injectionBinder = nullptr;
    CommandBinder* commandBinder = nullptr;
    Dispatcher* dispatcher = nullptr;
};

// A command that reads its event's payload; it can only be bound to keys that carry a P.
template <class P>
class CommandOf : public Command {
public:
    using Payload = P;
    const P& payload() const { return *std::any_cast<P>(&event->data); }
};

}  // namespace engine
