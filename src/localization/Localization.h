#pragma once
// What the player's language means for the graphics: the officers' uniform style and the
// regional variant of skins and sounds. Bound as a singleton model; ChangeLanguage sets it.

#include <string_view>

#include "core/ids/GameIdentifiers.h"

namespace kelvaro {

class Localization {
public:
    CharacterUniformId uniformId = CharacterUniformId::Uniform1;
    LocalizationRegionId regionId = LocalizationRegionId::World;

    // Uniform3 for "ja", "th", "zh", "ko"; Uniform2 for "sv", "es"; Uniform1 for any other text.
    static CharacterUniformId LanguageToUniform(std::string_view language);
    // Asia for "ja", "th", "zh", "ko"; World for any other text.
    static LocalizationRegionId LanguageToRegion(std::string_view language);
};

}  // namespace kelvaro
