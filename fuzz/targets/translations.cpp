// The translations file: any text gives a table for a language or is refused with an exception
// that names the file, as the language switch expects.

#include <exception>
#include <string>

#include "FuzzSupport.h"
#include "localization/commands/ChangeLanguage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro_fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = kelvaro_fuzz::Text(data, size);
    // English is every entry's fallback; another language takes the other path of the lookup.
    for (const char* language : {"en", "de"}) {
        try {
            const auto table = kelvaro::ChangeLanguage::ParseTranslations(text, language);
            for (const auto& [key, value] : table) (void)(key.size() + value.size());
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
