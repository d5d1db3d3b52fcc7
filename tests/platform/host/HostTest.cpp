/*
 * Tests calls to the Android and desktop hosts and the opening of links without a device or a
 * browser. FakeJava answers for the Java side: it notes each call, hands out numbered handles and
 * keeps the unreleased ones, so a test sees both the order of calls and any handle left over.
 * AndroidHost takes ownership of the bridge, so the tests keep a reference to the fake and read it
 * while the host exists. The desktop and link tests look at the captured log instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/host/AndroidHost.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/LinkOpener.h"

using namespace engine;

namespace {

// The Java side as the Android host sees it: the player class with its activity, the methods the
// activity has, and every handle given out and not yet released.
class FakeJava final : public JavaBridge {
public:
    bool hasClass = true;
    bool hasActivity = true;
    std::set<std::string> methods{"loadNative", "loadBanner", "loadVideo", "openPolicy", "exitGame", "moreGame",
                                  "curPlatform"};
    std::string platform = "oppo";
    std::vector<std::string> calls;
    std::set<Handle> live;

    Handle FindClass(std::string_view name) override {
        calls.push_back("FindClass " + std::string(name));
        // 0 means that nothing was found; Give starts at 1, so no real handle has that value.
        return hasClass ? Give() : 0;
    }
    Handle GetStaticObjectField(Handle, std::string_view field) override {
        calls.push_back("GetStaticObjectField " + std::string(field));
        return hasActivity ? Give() : 0;
    }
    bool CallVoidMethod(Handle object, std::string_view method) override {
        calls.push_back(std::string(method) + "()");
        // Fails for an unknown method and also for a handle already released, which catches a host
        // that lets go of the activity before calling it.
        return live.count(object) && methods.count(std::string(method));
    }
    bool CallVoidMethod(Handle object, std::string_view method, bool argument) override {
        calls.push_back(std::string(method) + (argument ? "(true)" : "(false)"));
        return live.count(object) && methods.count(std::string(method));
    }
    std::optional<std::string> CallStringMethod(Handle object, std::string_view method) override {
        calls.push_back(std::string(method) + "()");
        // An empty optional reports the failure, so that it differs from a method that returned an
        // empty string.
        if (!live.count(object) || !methods.count(std::string(method))) return std::nullopt;
        return platform;
    }
    // Erasing a handle that is not in the set, 0 included, changes nothing.
    void Release(Handle handle) override { live.erase(handle); }

private:
    Handle Give() {
        live.insert(++_next);
        return _next;
    }
    Handle _next = 0;
};

TEST(AndroidHost, CallsTheActivitysMethodByNameAndReleasesBothHandlesWhateverHappens) {
    struct Case {
        const char* what;
        bool hasClass, hasActivity, hasMethod;
        bool throws;
    };
    // Each failing row breaks the chain one step earlier: at the method, at the activity, at the
    // class.
    for (const Case c : {Case{"a working call", true, true, true, false},
                         Case{"no such method", true, true, false, true},
                         Case{"no activity", true, false, true, true},
                         Case{"no player class", false, true, true, true}}) {
        SCOPED_TRACE(c.what);
        auto java = std::make_unique<FakeJava>();
        // Taken before the move: the host owns the fake from then on, and this reference is the
        // way back to it.
        FakeJava& fake = *java;
        fake.hasClass = c.hasClass;
        fake.hasActivity = c.hasActivity;
        if (!c.hasMethod) fake.methods.clear();
        AndroidHost host(std::move(java));
        if (c.throws) {
            // The three forms of call (with a flag, without one, and returning text) all have to
            // fail in the same way.
            EXPECT_THROW(host.Call("loadNative", true), HostError);
            EXPECT_THROW(host.Call("moreGame"), HostError);
            EXPECT_THROW(host.CallForText("curPlatform"), HostError);
        } else {
            host.Call("loadNative", true);
            host.Call("moreGame");
            EXPECT_EQ(host.CallForText("curPlatform"), "oppo");
        }
        // With no activity, the class handle has already been given out when the call fails, so it
        // must be released on the way out of the exception too.
        EXPECT_TRUE(fake.live.empty()) << fake.live.size() << " handles left";
    }
}

TEST(AndroidHost, TakesTheActivityFromThePlayerClassForEveryCall) {
    auto java = std::make_unique<FakeJava>();
    FakeJava& fake = *java;
    AndroidHost host(std::move(java));
    host.Call("loadVideo", false);
    // The order is fixed: the class gives the static field, the field gives the activity, and the
    // method is called on the activity.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{std::string("FindClass ") + AndroidHost::PLAYER_CLASS,
                                                    "GetStaticObjectField currentActivity", "loadVideo(false)"}));
    EXPECT_FALSE(host.keepsLog());
}

TEST(DesktopHost, LogsEveryCallDoesNothingAndNamesItsPlatformDesktop) {
    LogCapture log;
    DesktopHost host;
    host.Call("moreGame");
    host.Call("loadNative", false);
    // Asking for text does not fail on the desktop but returns a fixed name, so callers need no
    // special case.
    EXPECT_EQ(host.CallForText("curPlatform"), "desktop");
    EXPECT_TRUE(host.keepsLog());
    EXPECT_TRUE(log.Contains("[DesktopHost::Call] moreGame() has no host here"));
    // The flag is written as "False" in this log, with a capital letter.
    EXPECT_TRUE(log.Contains("[DesktopHost::Call] loadNative(False) has no host here"));
    // Nothing was installed: the host of the run is the desktop one.
    EXPECT_EQ(Host::Current().CallForText("curPlatform"), "desktop");
}

TEST(LinkOpener, EveryAddressIsLoggedAndGoesToTheInstalledOpenerOnly) {
    auto recorder = std::make_unique<RecordingLinkOpener>();
    // Stays usable after the move for as long as the recorder is installed.
    RecordingLinkOpener& opened = *recorder;
    LinkOpener::SetCurrent(std::move(recorder));
    LogCapture log;
    EXPECT_TRUE(LinkOpener::Open("https://www.example.org/a"));
    EXPECT_TRUE(LinkOpener::Open("https://www.example.org/b"));
    // Holds the addresses in the order they were opened, each one once.
    EXPECT_EQ(opened.opened, (std::vector<std::string>{"https://www.example.org/a", "https://www.example.org/b"}));
    EXPECT_TRUE(log.Contains("[LinkOpener::Open] Opening url=https://www.example.org/a"));
    // Takes the recorder out again, so later tests do not reach it; opened must not be read after
    // this.
    LinkOpener::SetCurrent(nullptr);
}

}  // namespace
