#pragma once
// The base of everything that lives in a scene (game objects and their components), and the
// table that turns a handle (index plus generation) back into a live object.

#include <cstdint>
#include <vector>

namespace engine {

struct Handle {
    std::uint32_t index = 0;  // 0 is the null handle
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return index == 0; }
    constexpr bool operator==(const Handle&) const = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle handle() const { return _handle; }
    // True from the call to Destroy until the object is gone at the end of the frame.
    bool IsBeingDestroyed() const { return _beingDestroyed; }

protected:
    Object();

private:
    friend class World;
    Handle _handle;
    bool _beingDestroyed = false;
};

// Maps handles to live objects. A handle whose object is gone resolves to null forever: the
// slot's generation moves on when the object dies.
class ObjectTable {
public:
    static Object* Resolve(Handle h) {
        auto& t = Slots();
        if (h.index == 0 || h.index >= t.size()) return nullptr;
        const Slot& s = t[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeList();
    static Handle Register(Object* object);
    static void Unregister(Handle h);
};

}  // namespace engine
