/*
 * Shows the scene objects of one language and hides the others, in one pass over the content list
 * or two. The first pass looks for the requested language; the second runs for the default one if
 * nothing matched.
 */
#include "localization/LocalizedContent.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void LocalizedContentContainer::SetLanguage(const std::string& language) {
    activeContent.clear();
    SetUpContent(language, activeContent);
    // With entries "de" and "en", default "en" and request "fr", the first pass hides both and
    // this one shows "en".
    if (activeContent.empty()) SetUpContent(defaultLanguage, activeContent);
}

// Only appends to the list, so the caller clears it first.
void LocalizedContentContainer::SetUpContent(const std::string& language,
                                             std::vector<engine::Ref<LocalizedContent>>& active) {
    for (const auto& entry : content) {
        LocalizedContent* item = entry.Get();
        if (!item || !item->gameObject()) continue;  // an entry whose object is gone
        const bool matches = item->language == language;
        item->gameObject()->SetActive(matches);
        if (matches) active.push_back(entry);
    }
}

ENGINE_REGISTER_COMPONENT(LocalizedContent, [](auto& type) { type.Field("language", &LocalizedContent::language); });

ENGINE_REGISTER_COMPONENT(LocalizedContentContainer, [](auto& type) {
    type.Field("defaultLanguage", &LocalizedContentContainer::defaultLanguage)
        .Field("content", &LocalizedContentContainer::content)
        .Method("SetLanguage", &LocalizedContentContainer::SetLanguage);
});

}  // namespace kelvaro
