/*
 * Maps a language code to a uniform and a region by exact comparison, so "zh" gives Asia but
 * "zh-CN" gives World.
 */
#include "localization/Localization.h"

namespace kelvaro {

namespace {

// Both mappings use this test, so a code added here changes uniform and region together.
bool IsAsian(std::string_view language) {
    return language == "ja" || language == "th" || language == "zh" || language == "ko";
}

}  // namespace

CharacterUniformId Localization::LanguageToUniform(std::string_view language) {
    if (IsAsian(language)) return CharacterUniformId::Uniform3;
    if (language == "sv" || language == "es") return CharacterUniformId::Uniform2;
    return CharacterUniformId::Uniform1;
}

LocalizationRegionId Localization::LanguageToRegion(std::string_view language) {
    return IsAsian(language) ? LocalizationRegionId::Asia : LocalizationRegionId::World;
}

}  // namespace kelvaro
