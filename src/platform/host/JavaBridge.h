#pragma once
// The few things the Android host needs from the Java side: a class, a static field of it, a call
// of a method by name on an object, and the release of the handles. On a phone the engine's JNI
// glue provides it; tests provide a fake.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JavaBridge {
public:
    // 0 is no object.
    using Handle = std::uint64_t;

    virtual ~JavaBridge() = default;

    virtual Handle FindClass(std::string_view className) = 0;
    virtual Handle GetStaticObjectField(Handle javaClass, std::string_view field) = 0;
    // False when the object has no such method or the call threw.
    virtual bool CallVoidMethod(Handle object, std::string_view method) = 0;
    virtual bool CallVoidMethod(Handle object, std::string_view method, bool argument) = 0;
    // Nothing when the object has no such method or the call threw.
    virtual std::optional<std::string> CallStringMethod(Handle object, std::string_view method) = 0;
    virtual void Release(Handle handle) = 0;
};

}  // namespace engine
