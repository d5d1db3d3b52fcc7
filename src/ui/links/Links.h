#pragma once
// Every address the game can open, read once from the text resource "config/links": the store
// page of this game, the help page, the maker's pages, the newsletter, the social channels, the
// store search of the cross-promotion and the store pages of the maker's other apps. A field that
// is missing or not a text is logged by name and stays empty (an empty address opens nothing).

#include <array>
#include <string>
#include <string_view>

#include "ui/links/AppId.h"

namespace kelvaro {

class Links {
public:
    static constexpr const char* RESOURCE = "config/links";

    std::string storePage;      // this game in the platform's store
    std::string support;        // the maker's help page
    std::string developerPage;  // the maker's page in the store
    std::string storeSearch;    // the store's search for the maker's publisher name
    std::string newsletter;
    std::string teamSite;  // the maker's own site about its people
    std::string facebook;
    std::string twitter;
    std::string youtube;
    // Indexed by AppId value minus one.
    std::array<std::string, APP_ID_COUNT> apps;

    // The links of this run, read on first use.
    static const Links& Get();
    // Reads a document; `file` names it in the log lines. Exposed for tests and reloading.
    static Links Parse(std::string_view text, std::string_view file);
    // Rereads the resource (after a test changed the roots).
    static void Reload();
};

}  // namespace kelvaro
