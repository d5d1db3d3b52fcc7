#pragma once
// What the rating prompt remembers in the preference store, one entry per id under "Rating_{id}":
// the sessions counted and the application version last asked about.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace kelvaro::ReviewState {

inline constexpr const char* KEY_FORMAT_STRING = "Rating_{0}";

std::string Key(std::string_view id);
// The stored text, or nothing when the key is absent.
std::optional<std::string> Load(engine::PreferenceStore& store, std::string_view id);
// Stores the text and flushes the store at once.
void Save(engine::PreferenceStore& store, std::string_view id, const std::string& data);

// 0 when absent or not a number.
int sessions(engine::PreferenceStore& store);
void SetSessions(engine::PreferenceStore& store, int value);
// "-1" when absent.
std::string appVersionReviewed(engine::PreferenceStore& store);
void SetAppVersionReviewed(engine::PreferenceStore& store, const std::string& version);

// At least two sessions, and this version not yet asked about.
bool ShouldReview(engine::PreferenceStore& store, const std::string& appVersion);

}  // namespace kelvaro::ReviewState
