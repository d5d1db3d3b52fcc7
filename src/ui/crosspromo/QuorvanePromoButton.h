#pragma once
// The button for the maker's other apps, with its own small table of texts in sixteen languages:
// it opens the store's search for the maker, through the self-contained gate when
// `forceShowingGate` is set.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/object/Subscription.h"

namespace engine {
class GameObject;
class Text;
}

namespace kelvaro {

class QuorvanePromoButton : public engine::Component {
public:
    static constexpr const char* KEY_MORE_APPS = "ui.moreapps";
    static constexpr const char* KEY_HEADLINE = "ui.headline";

    bool forceShowingGate = false;
    bool forceHidingGate = false;  // kept for scenes that set it; not consulted
    engine::Ref<engine::Text> moreApps;
    std::string locale = "en";
    std::vector<std::string> supportedLanguages;
    // Language code to (text key to text), shared by every button.
    static std::map<std::string, std::map<std::string, std::string>> languageKeys;
    std::string gateHeadline;
    engine::Ref<engine::GameObject> gate;
    engine::Signal<> OnClose;

    // The store's search for the maker's publisher name (from the links file).
    static std::string GOOGLE_PLAY_LINK();
    // The device's language as a code of the table ("pt", "zh-Hans", ...).
    static std::string SystemLanguageCode();
    // The game's language as a code of the table.
    static std::string TableCode(std::string_view gameLanguage);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void GenerateTexts();
    void AddLanguage(const std::string& code, const std::string& moreAppsText, const std::string& headline);
    void SetLocale(const std::string& code);
    void UpdateTexts();
    bool HasText(std::string_view key) const;
    std::string GetText(std::string_view key) const;

    void OpenStore();
    void OpenGate(const std::string& link);
    void Close();

private:
    engine::Subscription _gateClosed;
    engine::Subscription _languageChanged;
};

}  // namespace kelvaro
