#pragma once
// The mediator of the maker's intro; it has no behaviour of its own.

#include "core/intro/QuorvaneIntroView.h"
#include "platform/framework/Mediator.h"

namespace kelvaro {

class QuorvaneIntroMediator : public engine::MediatorOf<QuorvaneIntroView> {};

}  // namespace kelvaro
