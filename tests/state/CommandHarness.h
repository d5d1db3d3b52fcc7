#pragma once
// A bare context for command tests: the real binders and dispatcher, no scene object and no
// start-up; each test binds only what its commands need.

#include "platform/framework/Context.h"

namespace state_test {

class CommandHarness : public engine::Context {
public:
    CommandHarness() : engine::Context(nullptr, engine::ContextStartup::Manual) {}
};

}  // namespace state_test
