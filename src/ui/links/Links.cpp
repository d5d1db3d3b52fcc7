/*
 * Turns the JSON text of the links resource into a Links object and keeps one such object for the
 * whole run. Get creates it on first use through Loaded, and Reload assigns new contents to that
 * same object, so references handed out earlier stay valid and see the new addresses. Parse does
 * not fail as a whole: each problem is logged and the rest of the document is still read where
 * possible.
 */
#include "ui/links/Links.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/data/JsonReader.h"
#include "platform/scene/Resources.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"Links"};

using nlohmann::json;

// `key` is what is looked up and `field` only names the entry in the log; they differ for apps, as
// in "Farm" and "apps.Farm". On a missing, empty or non-text value `out` is left as it was.
void ReadText(const json& document, std::string_view file, const std::string& key, const std::string& field,
              std::string& out) {
    const auto it = document.find(key);
    if (it == document.end()) {
        LOG("Parse").Error("{0}: {1}: missing; that link opens nothing", file, field);
    } else if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        LOG("Parse").Error("{0}: {1}: expected an address, found {2}; that link opens nothing", file, field,
                           it->is_string() ? "an empty text" : engine::JsonReader::Describe(*it));
    } else {
        out = it->get<std::string>();
    }
}

// The static is filled once, by the first caller. It is returned non-const so that Reload can
// overwrite it; other code gets it only as const through Get.
Links& Loaded() {
    static Links links = [] {
        const std::optional<std::string> text = engine::Resources::LoadText(Links::RESOURCE);
        // Without the resource every address is empty.
        return text ? Links::Parse(*text, "config/links.json") : Links{};
    }();
    return links;
}

}  // namespace

Links Links::Parse(std::string_view text, std::string_view file) {
    Links links;
    engine::JsonFault fault;
    const std::optional<json> document = engine::JsonReader::Parse(text, file, fault);
    if (!document || !document->is_object()) {
        // Text that is not JSON leaves a fault to report; valid JSON of another kind, such as an
        // array, leaves none and needs its own message.
        if (document) {
            LOG("Parse").Error("{0}: expected an object; no link opens", file);
        } else {
            LOG("Parse").Error("{0}; no link opens", fault.ToString());
        }
        return links;
    }
    ReadText(*document, file, "storePage", "storePage", links.storePage);
    ReadText(*document, file, "support", "support", links.support);
    ReadText(*document, file, "developerPage", "developerPage", links.developerPage);
    ReadText(*document, file, "storeSearch", "storeSearch", links.storeSearch);
    ReadText(*document, file, "newsletter", "newsletter", links.newsletter);
    ReadText(*document, file, "teamSite", "teamSite", links.teamSite);
    ReadText(*document, file, "facebook", "facebook", links.facebook);
    ReadText(*document, file, "twitter", "twitter", links.twitter);
    ReadText(*document, file, "youtube", "youtube", links.youtube);
    const auto apps = document->find("apps");
    if (apps == document->end() || !apps->is_object()) {
        LOG("Parse").Error("{0}: apps: expected an object of store pages by app name; the apps' links open nothing",
                           file);
        // The nine addresses read above are kept; only the apps stay empty.
        return links;
    }
    for (auto it = apps->begin(); it != apps->end(); ++it) {
        const std::optional<AppId> id = engine::EnumFromName<AppId>(it.key());
        // None is a valid enum name but has no slot: its index would be 0 - 1.
        if (!id || *id == AppId::None) {
            LOG("Parse").Error("{0}: apps.{1}: no such app", file, it.key());
            continue;
        }
        // Farm, 3, goes to slot 2.
        ReadText(*apps, file, it.key(), "apps." + it.key(), links.apps[static_cast<std::size_t>(static_cast<int>(*id) - 1)]);
    }
    // Finds the apps the document does not mention at all. An entry that is present but unusable
    // was logged by ReadText, and the `contains` test keeps it from being reported twice.
    for (int i = 1; i <= APP_ID_COUNT; ++i) {
        if (links.apps[static_cast<std::size_t>(i - 1)].empty() && !apps->contains(engine::EnumName(AppId(i)))) {
            LOG("Parse").Error("{0}: apps.{1}: missing; that link opens nothing", file, AppId(i));
        }
    }
    return links;
}

const Links& Links::Get() { return Loaded(); }

void Links::Reload() {
    const std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
    Loaded() = text ? Parse(*text, "config/links.json") : Links{};
}

}  // namespace kelvaro
