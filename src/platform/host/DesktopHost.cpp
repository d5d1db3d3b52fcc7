/*
 * Answers host calls by logging the method name and returning normally, so callers get no
 * HostError from it.
 */
#include "platform/host/DesktopHost.h"

#include <utility>

#include "platform/base/Log.h"

namespace engine {

namespace {

constexpr LogTag LOG{"DesktopHost"};

}  // namespace

void DesktopHost::Call(std::string_view method) { LOG("Call").Info("{0}() has no host here", method); }

void DesktopHost::Call(std::string_view method, bool argument) {
    LOG("Call").Info("{0}({1}) has no host here", method, argument);
}

std::string DesktopHost::CallForText(std::string_view method) {
    LOG("Call").Info("{0}() has no host here; answering \"{1}\"", method, PLATFORM);
    // The same answer whatever method is named, not just for a platform query.
    return PLATFORM;
}

}  // namespace engine
