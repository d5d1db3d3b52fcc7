// The links file: any text gives a set of addresses (a bad field leaves only its link empty, with
// a line that names the file and the field); nothing throws and nothing is left half read.

#include <string>

#include "FuzzSupport.h"
#include "ui/links/Links.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro_fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kelvaro::Links links = kelvaro::Links::Parse(kelvaro_fuzz::Text(data, size), "config/links.json");
    std::size_t total = links.storePage.size() + links.support.size() + links.newsletter.size() + links.facebook.size();
    for (const std::string& app : links.apps) total += app.size();
    (void)total;
    return 0;
}
