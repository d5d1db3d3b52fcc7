/*
 * Forwards named calls to the current Android activity through the Java bridge. Each call builds
 * an Activity on the stack, which looks up the class and then the activity; a failed lookup or
 * call becomes a HostError. No handle is kept between calls, so a replaced activity is picked up
 * by the next one.
 */
#include "platform/host/AndroidHost.h"

#include <string>
#include <utility>

namespace engine {

class AndroidHost::Activity {
public:
    Activity(JavaBridge& bridge, std::string_view method) : _bridge(bridge) {
        _class = bridge.FindClass(PLAYER_CLASS);
        if (_class == 0) throw HostError(std::string("no player class for ") + std::string(method));
        _activity = bridge.GetStaticObjectField(_class, ACTIVITY_FIELD);
        if (_activity == 0) {
            // The destructor does not run for a constructor that throws.
            bridge.Release(_class);
            throw HostError(std::string("no current activity for ") + std::string(method));
        }
    }
    ~Activity() {
        if (_activity != 0) _bridge.Release(_activity);
        if (_class != 0) _bridge.Release(_class);
    }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    JavaBridge::Handle handle() const { return _activity; }

private:
    // The bridge must outlive this object, which holds because an Activity is a local of one call.
    JavaBridge& _bridge;
    JavaBridge::Handle _class = 0;
    JavaBridge::Handle _activity = 0;
};

namespace {

std::string Failed(std::string_view method) { return "the activity has no working method " + std::string(method); }

}  // namespace

AndroidHost::AndroidHost(std::unique_ptr<JavaBridge> bridge) : _bridge(std::move(bridge)) {}

void AndroidHost::Call(std::string_view method) {
    if (!_bridge) throw HostError("no Java bridge");
    Activity activity(*_bridge, method);
    // The throw unwinds activity, so its handles are released before the caller's handler runs.
    if (!_bridge->CallVoidMethod(activity.handle(), method)) throw HostError(Failed(method));
}

void AndroidHost::Call(std::string_view method, bool argument) {
    if (!_bridge) throw HostError("no Java bridge");
    Activity activity(*_bridge, method);
    if (!_bridge->CallVoidMethod(activity.handle(), method, argument)) throw HostError(Failed(method));
}

std::string AndroidHost::CallForText(std::string_view method) {
    if (!_bridge) throw HostError("no Java bridge");
    Activity activity(*_bridge, method);
    std::optional<std::string> text = _bridge->CallStringMethod(activity.handle(), method);
    // Only a missing value is a failure; an empty text is a valid answer.
    if (!text) throw HostError(Failed(method));
    return *text;
}

}  // namespace engine
