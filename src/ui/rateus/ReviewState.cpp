/*
 * Keeps the rating prompt's memory as text entries in a preference store passed in by the caller,
 * with no state of its own. The typed getters and setters all go through Load and Save, and
 * ShouldReview only reads: the caller has to record the version afterwards, or the answer stays
 * true.
 */
#include "ui/rateus/ReviewState.h"

#include <charconv>

#include "platform/base/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace kelvaro::ReviewState {

namespace {

// The lines carry the storage service's tag, as every other preference entry's do.
constexpr engine::LogTag STORAGE_LOG{"StorageService"};

}  // namespace

std::string Key(std::string_view id) { return engine::Log::Format(KEY_FORMAT_STRING, {engine::LogArg(id)}); }

std::optional<std::string> Load(engine::PreferenceStore& store, std::string_view id) {
    const std::string key = Key(id);
    if (!store.Has(key)) return std::nullopt;
    STORAGE_LOG("Load").Info("Loading data for key = {0}", key);
    return store.Get(key);
}

void Save(engine::PreferenceStore& store, std::string_view id, const std::string& data) {
    const std::string key = Key(id);
    STORAGE_LOG("Save").Info("Saving data with key = {0}", key);
    store.Set(key, data);
    store.Flush();
}

int sessions(engine::PreferenceStore& store) {
    const std::optional<std::string> text = Load(store, "sessions");
    if (!text) return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number that fits an int: "3" gives 3, while "3a" stops early and
    // gives 0, as does an overflow.
    if (error != std::errc{} || end != text->data() + text->size()) return 0;
    return value;
}

void SetSessions(engine::PreferenceStore& store, int value) { Save(store, "sessions", std::to_string(value)); }

std::string appVersionReviewed(engine::PreferenceStore& store) {
    return Load(store, "appVersionReviewed").value_or("-1");
}

void SetAppVersionReviewed(engine::PreferenceStore& store, const std::string& version) {
    Save(store, "appVersionReviewed", version);
}

bool ShouldReview(engine::PreferenceStore& store, const std::string& appVersion) {
    // With 1 session the version is not even read. With 2 and no stored version, "-1" differs from
    // "1.2.0", so the answer is true. Versions are compared as text, so any difference asks again.
    return sessions(store) >= 2 && appVersionReviewed(store) != appVersion;
}

}  // namespace kelvaro::ReviewState
