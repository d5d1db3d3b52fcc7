#pragma once
// The host on the desktop and in the browser, where nothing carries the game: every call is
// logged and does nothing, the platform is "desktop", and the log stays on.

#include "platform/host/Host.h"

namespace engine {

class DesktopHost final : public Host {
public:
    static constexpr const char* PLATFORM = "desktop";

    void Call(std::string_view method) override;
    void Call(std::string_view method, bool argument) override;
    std::string CallForText(std::string_view method) override;
    bool keepsLog() const override { return true; }
};

}  // namespace engine
