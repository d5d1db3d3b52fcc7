#pragma once
// The language a library clip is spoken in; None for clips without speech, which is what every
// play of the game asks for.

#include <cstdint>
#include <string>

#include "platform/base/EnumNames.h"

namespace kelvaro {

enum class AudioLocalizationId : std::int32_t {
    None = 0, English = 1, German = 2, Spanish = 3, French = 4, Italian = 5, Dutch = 6, Portugese = 7,
    Swedish = 8, Turkish = 9, Chinese = 10, Russian = 11, Japanese = 12, Korean = 13
};
ENGINE_ENUM_NAMES(AudioLocalizationId, {AudioLocalizationId::None, "None"},
                  {AudioLocalizationId::English, "English"}, {AudioLocalizationId::German, "German"},
                  {AudioLocalizationId::Spanish, "Spanish"}, {AudioLocalizationId::French, "French"},
                  {AudioLocalizationId::Italian, "Italian"}, {AudioLocalizationId::Dutch, "Dutch"},
                  {AudioLocalizationId::Portugese, "Portugese"}, {AudioLocalizationId::Swedish, "Swedish"},
                  {AudioLocalizationId::Turkish, "Turkish"}, {AudioLocalizationId::Chinese, "Chinese"},
                  {AudioLocalizationId::Russian, "Russian"}, {AudioLocalizationId::Japanese, "Japanese"},
                  {AudioLocalizationId::Korean, "Korean"})

class AudioLocalizationIdHelper {
public:
    // "en" English, "de" German, ... "ko" Korean; any other code None.
    static AudioLocalizationId ToAudioLocalizationId(const std::string& languageString);
};

}  // namespace kelvaro
