#include "localization/TextIDHelper.h"

#include "localization/Language.h"
#include "platform/object/GameObject.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace kelvaro {

namespace {

// The first element of type T on the object or among its children. Switched-off children count:
// a label shown later must not show the previous language, and while an object is being switched
// on its components hear of it before its children are active.
template <class T>
T* FindText(const engine::GameObject& object) {
    return object.GetComponentInChildren<T>(true);
}

template <class T>
bool SetFirstText(const engine::GameObject& object, const std::string& textID) {
    T* element = FindText<T>(object);
    if (!element) return false;
    element->SetText(Language::GetText(textID));
    return true;
}

}  // namespace

void TextIDHelper::OnEnable() {
    UpdateText();
    _languageChanged = Language::OnLanguageChanged.Connect(this, [this] { UpdateText(); });
}

void TextIDHelper::OnDisable() { _languageChanged.Reset(); }

void TextIDHelper::UpdateText() {
    if (textID.empty() || !gameObject()) return;
    // An interface text first; world-space text serves signs in the scenes.
    if (SetFirstText<engine::Text>(*gameObject(), textID)) return;
    SetFirstText<engine::TextRenderer>(*gameObject(), textID);
}

ENGINE_REGISTER_COMPONENT(TextIDHelper, [](auto& type) {
    type.Field("textID", &TextIDHelper::textID).Method("UpdateText", &TextIDHelper::UpdateText);
});

}  // namespace kelvaro
