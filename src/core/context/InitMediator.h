#pragma once
// The mediator of the first scene's view; it has no behaviour of its own.

#include "core/context/InitView.h"
#include "platform/framework/Mediator.h"

namespace kelvaro {

class InitMediator : public engine::MediatorOf<InitView> {};

}  // namespace kelvaro
