/*
 * Labels a button in one of the table's languages and, when pressed, opens the store link either
 * directly or behind a gate made for that press. Awake fills the table and OnEnable follows the
 * game's language; both end in SetLocale, which settles on a supported code and refreshes the
 * label and the stored gate headline. A gate made by OpenGate receives the link and headline,
 * opens the link itself, and reports back through its closing signal. The table is shared by the
 * buttons, while the list of supported codes belongs to each one.
 */
#include "ui/crosspromo/QuorvanePromoButton.h"

#include "audio/AudioId.h"
#include "audio/AudioService.h"
#include "localization/Language.h"
#include "platform/app/Platform.h"
#include "platform/base/Log.h"
#include "platform/host/LinkOpener.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Text.h"
#include "ui/gate/QuorvaneGate.h"
#include "ui/links/Links.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"QuorvanePromoButton"};

}  // namespace

std::map<std::string, std::map<std::string, std::string>> QuorvanePromoButton::languageKeys;

std::string QuorvanePromoButton::GOOGLE_PLAY_LINK() { return Links::Get().storeSearch; }

std::string QuorvanePromoButton::SystemLanguageCode() {
    const engine::SystemLanguage language = engine::Platform::Language();
    // Chinese is split by script because the table has a row for each. The codes must match the
    // rows of GenerateTexts letter for letter, or SetLocale falls back to English. With neither
    // script the plain "zh" row is used, whose texts equal those of "zh-Hans".
    if (language.language == "zh") {
        if (language.script == "Hant") return "zh-Hanst";
        if (language.script == "Hans") return "zh-Hans";
    }
    return language.language;
}

std::string QuorvanePromoButton::TableCode(std::string_view gameLanguage) {
    // The game's Chinese is Simplified; its other codes are the table's own.
    if (gameLanguage == "zh") return "zh-Hans";
    return std::string(gameLanguage);
}

void QuorvanePromoButton::Awake() {
    // The table has to be filled first: SetLocale searches supportedLanguages, and with that list
    // empty it would settle on "en" and find no texts. OnEnable later replaces this device
    // language with the game's.
    GenerateTexts();
    SetLocale(SystemLanguageCode());
}

void QuorvanePromoButton::OnEnable() {
    // Beside the game's other texts the button speaks the game's language, once one is chosen.
    SetLocale(TableCode(Language::GetCurrent()));
    _languageChanged = Language::OnLanguageChanged.Connect(this, [this] { SetLocale(TableCode(Language::GetCurrent())); });
}

// A language change while the button is disabled goes unheard, which is why OnEnable reads the
// current language afresh before it connects again.
void QuorvanePromoButton::OnDisable() { _languageChanged = {}; }

void QuorvanePromoButton::GenerateTexts() {
    // Clearing both makes a repeated call harmless, since the code list would otherwise grow by
    // sixteen entries each time. The map is shared, so a button that awakes rebuilds it for the
    // others too, with the same contents.
    languageKeys.clear();
    supportedLanguages.clear();
    AddLanguage("en", "More Apps", "Answer to continue");
    AddLanguage("de", "Weitere Apps", "Antworten, um fortzufahren");
    AddLanguage("es", "Más apps", "Responde para continuar");
    AddLanguage("fr", "Plus d’applications", "Répondez pour continuer");
    AddLanguage("it", "Più App", "Rispondi per continuare ");
    AddLanguage("nl", "Meer apps", "Beantwoorden om door te gaan");
    AddLanguage("pt", "Mais Apps", "Responda para continuar");
    AddLanguage("tr", "Daha fazla uygulama", "Devam etmek için cevapla");
    AddLanguage("zh", "更多 App", "回答以继续");
    AddLanguage("ru", "Еще приложения", "Ответь, чтобы продолжить");
    AddLanguage("ja", "他のアプリを見る", "答えて次に進む");
    AddLanguage("ko", "더많은앱", "계속하려면 질문에 답하세요");
    AddLanguage("sv", "Mer Apps", "Svara för att fortsätta");
    AddLanguage("zh-Hans", "更多 App", "回答以继续");
    AddLanguage("zh-Hanst", "更多 App", "回答以繼續");
    AddLanguage("th", "แอปเพิ่มเติม", "ตอบเพื่อดำเนินการต่อ");
}

void QuorvanePromoButton::AddLanguage(const std::string& code, const std::string& moreAppsText,
                                      const std::string& headline) {
    // A code added twice has its texts overwritten and stands in this list twice, which does not
    // disturb the search in SetLocale.
    supportedLanguages.push_back(code);
    languageKeys[code][KEY_MORE_APPS] = moreAppsText;
    languageKeys[code][KEY_HEADLINE] = headline;
}

void QuorvanePromoButton::SetLocale(const std::string& code) {
    bool supported = false;
    for (const std::string& s : supportedLanguages) supported = supported || s == code;
    // A code without a row, such as "pl", becomes "en", so locale names a row of the table once
    // GenerateTexts has run.
    locale = supported ? code : "en";
    UpdateTexts();
}

void QuorvanePromoButton::UpdateTexts() {
    if (moreApps) {
        moreApps->SetText(GetText(KEY_MORE_APPS));
        // The text layer picks its faces by locale, which tells Simplified from Traditional.
        moreApps->SetLocale(locale == "zh-Hanst" ? "zh-Hant" : locale);
    }
    // Kept until OpenGate hands it to a new gate; a gate already open keeps the headline it was
    // given.
    gateHeadline = GetText(KEY_HEADLINE);
}

// An empty text counts as missing. The lookup uses find because indexing would add rows to the
// shared map.
bool QuorvanePromoButton::HasText(std::string_view key) const {
    const auto language = languageKeys.find(locale);
    if (language == languageKeys.end()) return false;
    const auto text = language->second.find(std::string(key));
    return text != language->second.end() && !text->second.empty();
}

std::string QuorvanePromoButton::GetText(std::string_view key) const {
    if (!HasText(key)) return {};
    // The check above has found both keys, so neither lookup can throw.
    return languageKeys.at(locale).at(std::string(key));
}

void QuorvanePromoButton::OpenStore() {
    if (AudioService* audio = AudioService::instance()) audio->PlayEffect(AudioId::UIButtonClickedStandard);
    LOG("OpenStore").Info("open store");
    if (forceShowingGate) {
        OpenGate(GOOGLE_PLAY_LINK());
    } else {
        LOG("OpenStore").Info("open store");
        engine::LinkOpener::Open(GOOGLE_PLAY_LINK());
    }
}

void QuorvanePromoButton::OpenGate(const std::string& link) {
    engine::GameObject* object = engine::Instantiate(QuorvaneGate::TEMPLATE);
    if (!object) return;
    gate = engine::Ref<engine::GameObject>(object);
    object->transform()->SetAsLastSibling();
    QuorvaneGate* component = object->GetComponent<QuorvaneGate>();
    if (!component) {
        LOG("OpenGate").Error("\"{0}\" has no QuorvaneGate; nothing opens", QuorvaneGate::TEMPLATE);
        // Without its component the copy could neither ask a question nor close itself, so it is
        // removed again.
        engine::GameObject::Destroy(object);
        return;
    }
    if (component->headline) component->headline->SetText(gateHeadline);
    // Setting the link after the object is made is early enough, because the gate reads it when an
    // answer has been checked.
    component->shopURL = link;
    _gateClosed = component->OnCloseGate.Connect(this, [this] { Close(); });
}

// Runs from the gate's closing signal, whether the answer was right, wrong or cancelled. The gate
// destroys itself, so this just lets go of it and passes the news on. The direct way in OpenStore
// does not come through here.
void QuorvanePromoButton::Close() {
    _gateClosed = {};
    gate = {};
    OnClose.Raise();
}

ENGINE_REGISTER_COMPONENT(QuorvanePromoButton, [](auto& type) {
    type.Field("forceShowingGate", &QuorvanePromoButton::forceShowingGate)
        .Field("forceHidingGate", &QuorvanePromoButton::forceHidingGate)
        .Field("moreApps", &QuorvanePromoButton::moreApps)
        .Method("OpenStore", &QuorvanePromoButton::OpenStore);
});

}  // namespace kelvaro
