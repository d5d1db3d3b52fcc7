/*
 * Gives each Object a table slot from construction to destruction, and moves the slot's generation
 * on at release, so that handles to the old occupant stop resolving once the slot is reused.
 */
#include "platform/object/Object.h"

namespace engine {

Object::Object() : _handle(ObjectTable::Register(this)) {}

Object::~Object() { ObjectTable::Unregister(_handle); }

// Never freed: process-wide registries (services, models) may still resolve handles while the
// program's statics are torn down.
std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static auto* slots = new std::vector<Slot>(1);  // slot 0 stays empty: the null handle
    return *slots;
}

std::vector<std::uint32_t>& ObjectTable::FreeList() {
    static auto* freeList = new std::vector<std::uint32_t>();
    return *freeList;
}

Handle ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    // A reused slot keeps the generation that Unregister advanced: after {3, 1} dies, the next
    // object there gets {3, 2}.
    return {index, slots[index].generation};
}

void ObjectTable::Unregister(Handle h) {
    auto& slots = Slots();
    // A stale handle must not release the slot's newer occupant or put its index on the free list
    // twice.
    if (h.index == 0 || h.index >= slots.size() || slots[h.index].generation != h.generation) return;
    slots[h.index].object = nullptr;
    ++slots[h.index].generation;
    FreeList().push_back(h.index);
}

std::size_t ObjectTable::LiveCount() {
    std::size_t n = 0;
    for (const auto& s : Slots()) n += s.object != nullptr ? 1 : 0;
    return n;
}

}  // namespace engine
