/*
 * Holds the installed host and falls back to a static desktop one.
 */
#include "platform/host/Host.h"

#include <utility>

#include "platform/host/DesktopHost.h"

namespace engine {

namespace {

std::unique_ptr<Host>& Installed() {
    static std::unique_ptr<Host> host;
    return host;
}

}  // namespace

Host& Host::Current() {
    static DesktopHost desktop;
    Host* installed = Installed().get();
    return installed ? *installed : desktop;
}

// Destroys the previous host, which ends references taken earlier from Current.
void Host::SetCurrent(std::unique_ptr<Host> host) { Installed() = std::move(host); }

}  // namespace engine
