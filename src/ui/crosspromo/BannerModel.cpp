/*
 * Keeps the banner's counters and flag in the preference store as one JSON object under KEY. Load
 * passes the stored text to ParseData, which takes over all four values or none; Save encodes them
 * and flushes the store.
 */
#include "ui/crosspromo/BannerModel.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/data/JsonReader.h"
#include "platform/storage/PreferenceStore.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"BannerModel"};

}  // namespace

void BannerModel::Load(engine::PreferenceStore& store) {
    // With nothing stored, the fields keep the values they have.
    if (!store.Has(KEY)) return;
    LOG("Load").Info("Loading data for key = {0}", KEY);
    ParseData(store.Get(KEY));
}

void BannerModel::ParseData(const std::string& data) {
    engine::JsonFault fault;
    const std::optional<nlohmann::json> document =
        engine::JsonReader::Parse(data, KEY, fault, engine::JsonReadOptions{false});
    if (!document || !document->is_object()) {
        LOG("ParseData").Warning("{0}; the banner keeps its state", document ? "expected an object" : fault.ToString());
        return;
    }
    // Values are read into a copy because at() throws on a missing key and get() on an unsuitable
    // type. If showBanner is missing, the two numbers already read are dropped with the copy.
    BannerModel read = *this;
    try {
        read.bannerAt = document->at("bannerAt").get<int>();
        read.homeScreenVisits = document->at("homeScreenVisits").get<int>();
        read.showBanner = document->at("showBanner").get<bool>();
        read.bannerIndex = document->at("bannerIndex").get<int>();
    } catch (const nlohmann::json::exception& e) {
        LOG("ParseData").Warning("{0}: {1}; the banner keeps its state", KEY, e.what());
        return;
    }
    *this = read;
}

std::string BannerModel::EncodeModelToString() const {
    // These keys must match the ones ParseData reads, or the next Load rejects the whole object.
    nlohmann::json j = {{"bannerAt", bannerAt},
                        {"homeScreenVisits", homeScreenVisits},
                        {"showBanner", showBanner},
                        {"bannerIndex", bannerIndex}};
    return j.dump();
}

void BannerModel::Save(engine::PreferenceStore& store) const {
    LOG("Save").Info("Saving data with key = {0}", KEY);
    store.Set(KEY, EncodeModelToString());
    store.Flush();
}

}  // namespace kelvaro
