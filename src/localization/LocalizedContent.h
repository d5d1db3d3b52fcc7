#pragma once
// Per-language content in a scene: each LocalizedContent marks a scene object meant for one
// language; a LocalizedContentContainer switches on the objects of a language and off the rest,
// falling back to its default language when none matches.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace kelvaro {

class LocalizedContent : public engine::Component {
public:
    std::string language;
};

class LocalizedContentContainer : public engine::Component {
public:
    std::string defaultLanguage;
    std::vector<engine::Ref<LocalizedContent>> content;
    std::vector<engine::Ref<LocalizedContent>> activeContent;

    void SetLanguage(const std::string& language);

private:
    void SetUpContent(const std::string& language, std::vector<engine::Ref<LocalizedContent>>& active);
};

}  // namespace kelvaro
