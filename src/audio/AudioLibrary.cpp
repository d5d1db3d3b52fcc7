/*
 * Keeps a flat list of items and folds the lists of its sub-libraries into it, depth first, once
 * per library. Items are compared by value, both when they are added and when they are removed.
 */
#include "audio/AudioLibrary.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"AudioLibrary"};

}  // namespace

void AudioLibrary::AddItems(const AudioLibrary& library) {
    if (&library == this) return;
    // A copy first: the library may share items with this one while it grows.
    const std::vector<Item> incoming = library.items;
    // Each search sees what was just appended, so repeats within the incoming list collapse too:
    // {A} plus {A, B, B} gives {A, B}.
    for (const Item& item : incoming) {
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
}

void AudioLibrary::RemoveItems(const AudioLibrary& library) {
    // The loop below would walk the very list it erases from.
    if (&library == this) {
        items.clear();
        return;
    }
    // Takes out equal items whatever their origin, including those this library held itself.
    for (const Item& item : library.items) items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

void AudioLibrary::Awake() { MergeSubLibraries(); }

void AudioLibrary::MergeSubLibraries() {
    if (_merged) return;
    // Set before the recursion, so that a cycle ends: if A lists B and B lists A, B's call back
    // into A returns at once.
    _merged = true;
    for (std::size_t i = 0; i < subLibraries.size(); ++i) {
        AudioLibrary* library = subLibraries[i].Get();
        if (!library) {
            LOG.Warning("{0}: subLibraries[{1}] is missing", gameObject()->Path(), i);
            continue;
        }
        library->MergeSubLibraries();
        AddItems(*library);
    }
}

ENGINE_REGISTER_RECORD(AudioLibrary::Item, [](auto& type) {
    type.Field("id", &AudioLibrary::Item::id)
        .Field("clip", &AudioLibrary::Item::clip)
        .Field("volume", &AudioLibrary::Item::volume)
        .Field("localization", &AudioLibrary::Item::localization);
});

ENGINE_REGISTER_COMPONENT(AudioLibrary, [](auto& type) {
    type.Field("items", &AudioLibrary::items).Field("subLibraries", &AudioLibrary::subLibraries);
});

}  // namespace kelvaro
