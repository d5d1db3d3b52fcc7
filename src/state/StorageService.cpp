/*
 * Turns a short id into a prefixed key and moves texts between its callers and the preference
 * store. Both save paths end in SaveUnderKey, so the reset check, the log line and the flush apply
 * to either. DeleteAll raises a flag that this object does not lower again; from then on saves are
 * dropped, while loads still go through to the store.
 */
#include "state/StorageService.h"

#include "platform/base/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"StorageService"};

}  // namespace

StorageService::StorageService() : StorageService(engine::PreferenceStore::Shared()) {}
StorageService::StorageService(engine::PreferenceStore& store) : _store(&store) {}

std::string StorageService::IdToKey(std::string_view id) const {
    std::string key = KEY_FORMAT_STRING;
    // The id "user_state" gives "Kelvaro_user_state". The pattern must contain {0}, because
    // replace throws when find reports no match.
    key.replace(key.find("{0}"), 3, id);
    return key;
}

std::optional<std::string> StorageService::Load(std::string_view id) const {
    const std::string key = IdToKey(id);
    if (!_store->Has(key)) return std::nullopt;
    LOG("Load").Info("Loading data for key = {0}", key);
    return _store->Get(key);
}

void StorageService::Save(std::string_view id, std::string_view data) { SaveUnderKey(IdToKey(id), data); }

void StorageService::SaveUnderKey(std::string_view key, std::string_view data) {
    if (_wasReset) {
        LOG("Save").Warning("The progress was reset; not saving key = {0}", key);
        return;
    }
    LOG("Save").Info("Saving data with key = {0}", key);
    _store->Set(key, data);
    _store->Flush();
}

void StorageService::DeleteAll() {
    _store->DeleteAll();
    _store->Flush();
    _wasReset = true;
}

std::string StorageService::KeepAside(std::string_view id, std::string_view data) {
    return _store->KeepEntryAside(IdToKey(id), data);
}

}  // namespace kelvaro
