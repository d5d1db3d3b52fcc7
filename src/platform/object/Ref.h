#pragma once
// Ref<T>: a handle to a game object or component that reads as null once the object is gone.
// Anything that outlives a call holds one of these, never a raw pointer.

#include <cstddef>
#include <type_traits>

#include "platform/object/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : _handle(object ? static_cast<const Object*>(object)->handle() : Handle{}) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(_handle)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }

    Handle handle() const { return _handle; }
    bool operator==(const Ref& other) const { return _handle == other._handle; }
    bool operator==(std::nullptr_t) const { return IsNull(); }

    // The object as another type, or null when it is none (or gone).
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    Handle _handle;
};

}  // namespace engine
