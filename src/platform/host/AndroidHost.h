#pragma once
// The host on Android: every call takes the current activity from the engine's player class
// (its static field "currentActivity"), calls the activity's method by name and releases both
// handles again, whatever the call did. Its advertising layer wants the console log off.

#include <memory>

#include "platform/host/Host.h"
#include "platform/host/JavaBridge.h"

namespace engine {

class AndroidHost final : public Host {
public:
    static constexpr const char* PLAYER_CLASS = "org/kelvaro/player/PlayerActivity";
    static constexpr const char* ACTIVITY_FIELD = "currentActivity";

    explicit AndroidHost(std::unique_ptr<JavaBridge> bridge);

    void Call(std::string_view method) override;
    void Call(std::string_view method, bool argument) override;
    std::string CallForText(std::string_view method) override;
    bool keepsLog() const override { return false; }

private:
    // The class and the activity for one call; released when it goes.
    class Activity;

    std::unique_ptr<JavaBridge> _bridge;
};

}  // namespace engine
