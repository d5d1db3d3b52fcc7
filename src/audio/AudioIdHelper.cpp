/*
 * Tests a language code against a fixed set by exact match: "de" is in it, "DE" and "de-AT" are
 * not.
 */
#include "audio/AudioId.h"

#include <array>
#include <string_view>

namespace kelvaro {

bool AudioIdHelper::UseEuropeanSound(const std::string& languageId) {
    static constexpr std::array<std::string_view, 5> EUROPEAN = {"de", "fr", "it", "nl", "sv"};
    for (std::string_view code : EUROPEAN) {
        if (languageId == code) return true;
    }
    return false;
}

}  // namespace kelvaro
