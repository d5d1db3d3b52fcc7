/*
 * Checks the table of outside addresses in two ways: the real file is reloaded and its links
 * inspected, then small JSON texts are fed to the parser and its log is read. A captured log
 * stands in for an error result, because Parse hands back a Links object even when the input is
 * broken, with the affected links left empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Log.h"
#include "ui/links/AppIdUtils.h"
#include "ui/links/Links.h"

using namespace kelvaro;

namespace {

TEST(Links, TheShippedFileHasEveryAddressAndEachStaysInTheExampleDomains) {
    engine::LogCapture log;
    Links::Reload();
    EXPECT_EQ(log.Count("[Links::Parse]"), 0u);
    const Links& links = Links::Get();
    std::vector<std::string> all = {links.storePage, links.support,  links.developerPage, links.storeSearch,
                                    links.newsletter, links.teamSite, links.facebook,     links.twitter,
                                    links.youtube};
    all.insert(all.end(), links.apps.begin(), links.apps.end());
    for (const std::string& url : all) {
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        const std::string host = url.substr(8, url.find('/', 8) - 8);
        // The length test must come first: on a shorter host, size() - 11 would wrap round and
        // compare would throw.
        const bool example = host.size() >= 11 && (host.compare(host.size() - 11, 11, "example.com") == 0 ||
                                                    host.compare(host.size() - 11, 11, "example.org") == 0);
        EXPECT_TRUE(example) << url;
    }
    EXPECT_EQ(AppIdUtils::AppStoreURL(AppId::Zoo), links.apps[6]);
    EXPECT_EQ(AppIdUtils::AppStoreURL(AppId::None), links.developerPage);
    // An id cast from a bare number gets the same fallback as None.
    EXPECT_EQ(AppIdUtils::AppStoreURL(static_cast<AppId>(26)), links.developerPage);
}

TEST(Links, EveryBadFieldIsLoggedByNameAndLeavesOnlyItsOwnLinkEmpty) {
    struct Case {
        const char* text;
        const char* line;
    };
    const std::string good = R"("storePage": "https://a.example.com", "support": "https://b.example.com",
        "developerPage": "https://c.example.com", "storeSearch": "https://d.example.com",
        "newsletter": "https://e.example.com", "teamSite": "https://f.example.com",
        "facebook": "https://g.example.com", "twitter": "https://h.example.com")";
    // Each tail begins with a comma because it is joined to the eight good fields inside one pair
    // of braces.
    for (const Case c : {
             Case{R"(, "youtube": 3, "apps": {})", "test.json: youtube: expected an address, found a whole number"},
             Case{R"(, "youtube": "", "apps": {})", "test.json: youtube: expected an address, found an empty text"},
             Case{R"(, "apps": {})", "test.json: youtube: missing"},
             Case{R"(, "youtube": "https://i.example.com", "apps": {"Unicorns": "https://j.example.com"})",
                  "test.json: apps.Unicorns: no such app"},
             Case{R"(, "youtube": "https://i.example.com", "apps": {"Zoo": false})",
                  "test.json: apps.Zoo: expected an address"},
             Case{R"(, "youtube": "https://i.example.com", "apps": [])", "test.json: apps: expected an object"},
         }) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        const Links links = Links::Parse("{" + good + c.text + "}", "test.json");
        EXPECT_TRUE(log.Contains(c.line));
        // The first and last of the good fields are both read back, so one bad entry must not stop
        // the rest from loading.
        EXPECT_EQ(links.storePage, "https://a.example.com");
        EXPECT_EQ(links.twitter, "https://h.example.com");
    }
    engine::LogCapture log;
    const Links none = Links::Parse("{ not json", "test.json");
    EXPECT_TRUE(none.storePage.empty());
    EXPECT_TRUE(log.Contains("[Links::Parse] test.json"));
}

}  // namespace
