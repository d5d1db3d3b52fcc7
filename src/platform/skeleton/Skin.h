#pragma once
// Skin: the attachments that dress a figure, by slot index and attachment name. One skeleton per
// body type, one skin per character; skins can be merged (uniforms, helmets and loot over a body).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/Attachment.h"

namespace engine {

class Skin {
public:
    struct Entry {
        int slot = 0;
        std::string name;
        std::shared_ptr<const Attachment> attachment;
    };

    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    // Adds or replaces the entry (slot, name); a negative slot is ignored.
    void SetAttachment(int slot, std::string name, std::shared_ptr<const Attachment> attachment);
    // The attachment of (slot, name), or null.
    const std::shared_ptr<const Attachment>& GetAttachment(int slot, std::string_view name) const;
    // Copies every entry of `other` into this skin, replacing entries with the same key. Entries share
    // their attachments, so a merge costs no image data. Both skins must belong to the same figure data.
    void AddSkin(const Skin& other);

    std::size_t attachmentCount() const;
    // Every entry, by slot and then in the order they were added.
    std::vector<Entry> Entries() const;

private:
    struct Named {
        std::string name;
        std::shared_ptr<const Attachment> attachment;
    };
    std::string _name;
    // By slot index; a slot holds few attachments, so a short list beats a map.
    std::vector<std::vector<Named>> _slots;
};

}  // namespace engine
