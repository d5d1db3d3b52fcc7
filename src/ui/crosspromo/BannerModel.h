#pragma once
// What the banner remembers between starts, kept as one JSON text under "BANNER" in the
// preference store.

#include <string>

namespace engine {
class PreferenceStore;
}

namespace kelvaro {

class BannerModel {
public:
    static constexpr const char* KEY = "BANNER";

    int bannerAt = 0;
    int homeScreenVisits = 0;
    bool showBanner = false;
    int bannerIndex = 0;

    void Load(engine::PreferenceStore& store);
    // Copies the four members of a JSON object; a text that is no such object is logged and
    // changes nothing.
    void ParseData(const std::string& data);
    void Save(engine::PreferenceStore& store) const;
    std::string EncodeModelToString() const;
};

}  // namespace kelvaro
