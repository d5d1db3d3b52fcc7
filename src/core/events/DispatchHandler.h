#pragma once
// A notification handler that dispatches one event without payload, for notifications of objects
// that may outlive the context (process-wide services, models): once the context is gone, the
// handler does nothing.

#include <functional>
#include <memory>

#include "core/events/EventId.h"
#include "platform/framework/Dispatcher.h"

namespace kelvaro {

template <EventId Id>
std::function<void()> MakeDispatchHandler(std::weak_ptr<engine::Dispatcher> dispatcher) {
    return [dispatcher = std::move(dispatcher)] {
        if (const auto d = dispatcher.lock()) d->template Dispatch<Id>();
    };
}

}  // namespace kelvaro
