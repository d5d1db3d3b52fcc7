/*
 * Maps a language code to the mark that library items carry, by walking a fixed table and taking
 * the first exact match.
 */
#include "audio/AudioLocalizationId.h"

#include <string_view>
#include <utility>

namespace kelvaro {

AudioLocalizationId AudioLocalizationIdHelper::ToAudioLocalizationId(const std::string& languageString) {
    static constexpr std::pair<std::string_view, AudioLocalizationId> CODES[] = {
        {"en", AudioLocalizationId::English}, {"de", AudioLocalizationId::German},
        {"es", AudioLocalizationId::Spanish}, {"fr", AudioLocalizationId::French},
        {"it", AudioLocalizationId::Italian}, {"nl", AudioLocalizationId::Dutch},
        {"pt", AudioLocalizationId::Portugese}, {"sv", AudioLocalizationId::Swedish},
        {"tr", AudioLocalizationId::Turkish}, {"zh", AudioLocalizationId::Chinese},
        {"ru", AudioLocalizationId::Russian}, {"ja", AudioLocalizationId::Japanese},
        {"ko", AudioLocalizationId::Korean}};
    for (const auto& [code, id] : CODES) {
        if (languageString == code) return id;
    }
    // Upper-case and regional codes end here as well: "pt" gives Portugese, but "pt-BR" gives
    // None, the mark that a plain effect, loop or music request looks for.
    return AudioLocalizationId::None;
}

}  // namespace kelvaro
