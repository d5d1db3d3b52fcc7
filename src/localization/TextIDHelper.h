#pragma once
// Puts the translated text `textID` into the text element of its scene object (or of the first
// child that has one, switched on or not) when switched on and again after every language switch.
// An interface text (engine::Text) is preferred; a world-space TextRenderer serves otherwise.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace kelvaro {

class TextIDHelper : public engine::Component {
public:
    std::string textID;

    void OnEnable() override;
    void OnDisable() override;

    void UpdateText();

private:
    engine::Subscription _languageChanged;  // while enabled
};

}  // namespace kelvaro
