#pragma once
// AudioLibrary: the clips of the game by id, set in a library template. Sub-libraries (usually
// template instances below the library's object) are merged into the library when it wakes, so
// that each area of the game can keep its sounds in a template of its own.

#include <memory>
#include <vector>

#include "audio/AudioId.h"
#include "audio/AudioLocalizationId.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class AudioClip;
}

namespace kelvaro {

class AudioLibrary : public engine::Component {
public:
    struct Item {
        AudioId id = AudioId::None;
        std::shared_ptr<engine::AudioClip> clip;  // null in an empty item
        float volume = 1.0f;
        AudioLocalizationId localization = AudioLocalizationId::None;

        // Items are values: two items with the same clip, volume, id and localization are one item.
        bool operator==(const Item& other) const = default;
    };

    std::vector<Item> items;
    std::vector<engine::Ref<AudioLibrary>> subLibraries;

    // Appends each item of `library` that is not held yet.
    void AddItems(const AudioLibrary& library);
    // Removes each item of `library` from this library.
    void RemoveItems(const AudioLibrary& library);

    void Awake() override;

private:
    // Sub-libraries merge their own sub-libraries first, whatever order the objects wake in.
    void MergeSubLibraries();

    bool _merged = false;
};

}  // namespace kelvaro
