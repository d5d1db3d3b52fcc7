/*
 * Keeps attachments in one short list per slot index, searched by name. SetAttachment is the one
 * place that writes, and AddSkin merges through it, so a merged entry replaces its namesake in
 * place and keeps its position in the list.
 */
#include "platform/skeleton/Skin.h"

namespace engine {

void Skin::SetAttachment(int slot, std::string name, std::shared_ptr<const Attachment> attachment) {
    if (slot < 0) return;
    const auto index = static_cast<std::size_t>(slot);
    // Slot 5 in an empty skin makes six lists, the first five of them empty.
    if (index >= _slots.size()) _slots.resize(index + 1);
    for (Named& n : _slots[index]) {
        if (n.name == name) {
            n.attachment = std::move(attachment);
            return;
        }
    }
    _slots[index].push_back(Named{std::move(name), std::move(attachment)});
}

const std::shared_ptr<const Attachment>& Skin::GetAttachment(int slot, std::string_view name) const {
    // The result is a reference, so a miss needs a null pointer that outlives the call.
    static const std::shared_ptr<const Attachment> NONE;
    if (slot < 0 || static_cast<std::size_t>(slot) >= _slots.size()) return NONE;
    for (const Named& n : _slots[static_cast<std::size_t>(slot)]) {
        if (n.name == name) return n.attachment;
    }
    return NONE;
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    for (std::size_t slot = 0; slot < other._slots.size(); ++slot) {
        for (const Named& n : other._slots[slot]) SetAttachment(static_cast<int>(slot), n.name, n.attachment);
    }
}

// Entries whose attachment is null count too.
std::size_t Skin::attachmentCount() const {
    std::size_t n = 0;
    for (const auto& s : _slots) n += s.size();
    return n;
}

std::vector<Skin::Entry> Skin::Entries() const {
    std::vector<Entry> out;
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        for (const Named& n : _slots[slot]) out.push_back(Entry{static_cast<int>(slot), n.name, n.attachment});
    }
    return out;
}

}  // namespace engine
