/*
 * Changes the progress record and turns it into JSON and back. Copying, writing and reading all
 * walk the Fields list, so a field added there takes part in all three, provided its type has a
 * Read and a Write overload. FromJson parses the text, starts from a default record and lets
 * FieldReader overwrite what it can use, collecting notes on the rest. ToJson goes the other way
 * through WriteRecord, which is used again for each collection inside the record.
 */
#include "state/UserState.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <cstdint>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/base/Saturating.h"
#include "platform/data/JsonReader.h"

namespace kelvaro {

CharacterHelmetId UserState::Collection::GetHelmetId() const {
    switch (upgradeLevel) {
        case 0: return CharacterHelmetId::Default;
        case 1: return CharacterHelmetId::Bronze;
        case 2: return CharacterHelmetId::Silver;
        default: return CharacterHelmetId::Gold;
    }
}

void UserState::Update(const UserState& newState) {
    // Each `member` is a pointer to member, so one generic assignment serves fields of different
    // types. The lists are copied in full, and this object keeps its address for those who hold a
    // pointer to it.
    Fields([&](const char*, auto member) { this->*member = newState.*member; });
}

void UserState::AddLoot(LootTypeId lootType) {
    switch (lootType) {
        case LootTypeId::Dollars: engine::SaturatingIncrement(dollars); break;
        case LootTypeId::Donuts: engine::SaturatingIncrement(donuts); break;
        case LootTypeId::Goldbars: engine::SaturatingIncrement(goldbars); break;
        case LootTypeId::Paintings: engine::SaturatingIncrement(paintings); break;
        // Any other loot type leaves the counters as they are.
        default: break;
    }
}

void UserState::AddItemToCollection(const std::string& itemId, const std::string& collectionId) {
    auto it = std::find_if(collections.begin(), collections.end(),
                           [&](const Collection& c) { return c.id == collectionId; });
    if (it == collections.end()) {
        Collection created;
        created.id = collectionId;
        collections.push_back(std::move(created));
        // push_back may move the list to new memory and invalidate `it`, so the iterator is taken
        // again from the new last element.
        it = collections.end() - 1;
    }
    auto& items = it->collectedItems;
    if (std::find(items.begin(), items.end(), itemId) == items.end()) items.push_back(itemId);
}

std::int32_t UserState::GetCollectionUpgradeLevel(std::string_view collectionId) const {
    const Collection* found = nullptr;
    for (const Collection& c : collections) {
        if (c.id != collectionId) continue;
        // A second match ends the search with 0, so the result does not depend on the order of
        // duplicates: entries at levels 2 and 3 give 0, not 2.
        if (found) return 0;
        found = &c;
    }
    return found ? found->upgradeLevel : 0;
}

bool UserState::HasProgressMarker(std::string_view id) const {
    return std::find(progressMarker.begin(), progressMarker.end(), id) != progressMarker.end();
}

void UserState::AddProgressMarker(const std::string& id) {
    // Keeps this method from adding duplicates; a list read from a save is taken as it stands,
    // repeats included.
    if (!HasProgressMarker(id)) progressMarker.push_back(id);
}

// ---- JSON form ----------------------------------------------------------------------------------

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Reads the saved fields one by one: a field that cannot be used keeps what it had (its default)
// and says so in `repairs`; nothing throws.
class FieldReader {
public:
    // The list is borrowed and may be null; values are then mended just the same, but no notes are
    // kept.
    explicit FieldReader(std::vector<std::string>* repairs) : _repairs(repairs) {}

    void Repair(const std::string& path, const std::string& what) {
        if (_repairs) _repairs->push_back("\"" + path + "\" " + what);
    }
    void Unusable(const std::string& path, const Json& value, const char* expected, const std::string& kept) {
        Repair(path, std::string("is ") + engine::JsonReader::Describe(value) + ", not " + expected + "; kept " + kept);
    }

    void Read(const Json& v, const std::string& path, std::int32_t& out) {
        if (!v.is_number_integer()) return Unusable(path, v, "a whole number", std::to_string(out));
        // The library holds whole numbers as signed or unsigned 64-bit values, and each kind is
        // compared in its own type before narrowing. 3000000000 is therefore refused instead of
        // wrapping to a negative number. A number held as a float fails the check above, even when
        // it has no fraction.
        if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)
                                   : (v.get<std::int64_t>() < INT32_MIN || v.get<std::int64_t>() > INT32_MAX)) {
            return Repair(path, "is out of range (" + v.dump() + "); kept " + std::to_string(out));
        }
        out = v.get<std::int32_t>();
    }
    void Read(const Json& v, const std::string& path, bool& out) {
        if (!v.is_boolean()) return Unusable(path, v, "true or false", out ? "true" : "false");
        out = v.get<bool>();
    }
    void Read(const Json& v, const std::string& path, std::string& out) {
        if (v.is_null()) return;  // an unset text stays empty
        if (!v.is_string()) return Unusable(path, v, "a text", "\"" + out + "\"");
        out = v.get<std::string>();
    }
    void Read(const Json& v, const std::string& path, std::optional<std::string>& out) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        if (!v.is_string()) return Unusable(path, v, "a text", out ? "\"" + *out + "\"" : "none");
        out = v.get<std::string>();
    }
    void Read(const Json& v, const std::string& path, CharacterUniformId& out) {
        // Starts from the current value: if the integer Read refuses the input and notes it,
        // `number` is still valid and no second note follows.
        std::int32_t number = static_cast<std::int32_t>(out);
        Read(v, path, number);
        // Uniform3 is the upper bound, so an enumerator added after it would be read as None until
        // this bound moves.
        if (number < 0 || number > static_cast<std::int32_t>(CharacterUniformId::Uniform3)) {
            Repair(path, "was " + std::to_string(number) + ", now None");
            number = 0;
        }
        out = static_cast<CharacterUniformId>(number);
    }
    // Entries are appended, so `out` has to be empty on entry, as it is in a fresh record.
    // Unusable entries are skipped and later ones move up: ["a", 7, "b"] gives "a" and "b", with
    // one note for index 1.
    template <class T>
    void Read(const Json& v, const std::string& path, std::vector<T>& out) {
        if (v.is_null()) {
            Repair(path, "was null, now an empty list");
            return;
        }
        if (!v.is_array()) return Unusable(path, v, "a list", "an empty list");
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string at = engine::JsonReader::Join(path, i);
            if constexpr (std::is_same_v<T, std::string>) {
                if (!v[i].is_string()) {
                    Repair(at, std::string("is ") + engine::JsonReader::Describe(v[i]) + ", not a text; left out");
                    continue;
                }
                out.push_back(v[i].get<std::string>());
            } else {
                if (!v[i].is_object()) {
                    Repair(at, std::string("is ") + engine::JsonReader::Describe(v[i]) + ", not an object; left out");
                    continue;
                }
                // Each entry starts from its own defaults, so an object without upgradeLevel
                // becomes a collection at level 0.
                T entry;
                ReadRecord(v[i], at, entry);
                out.push_back(std::move(entry));
            }
        }
    }

    // Any whole number is accepted and clamped: a level outside 0..3 breaks the helmets and the draw.
    void ReadLevel(const Json& v, const std::string& path, std::int32_t& out) {
        if (!v.is_number_integer()) return Unusable(path, v, "a whole number", std::to_string(out));
        // An unsigned value is capped at 4 before the cast, so that a huge one cannot turn
        // negative. A saved 9 becomes 4 here and 3 after the clamp; the two differ, so a note is
        // made, quoting the original 9. A saved -1 becomes 0 with a note, and a saved 2 passes
        // without one.
        const std::int64_t level =
            v.is_number_unsigned()
                ? static_cast<std::int64_t>(std::min<std::uint64_t>(v.get<std::uint64_t>(), UserState::MAX_UPGRADE_LEVEL + 1))
                : v.get<std::int64_t>();
        out = static_cast<std::int32_t>(std::clamp<std::int64_t>(level, 0, UserState::MAX_UPGRADE_LEVEL));
        if (out != level) Repair(path, "was " + v.dump() + ", now " + std::to_string(out));
    }

    template <class R>
    void ReadRecord(const Json& object, const std::string& path, R& record) {
        R::Fields([&](const char* name, auto member) {
            const auto it = object.find(name);
            // A missing key keeps the default without a note, unlike a key whose value has the
            // wrong type.
            if (it == object.end()) return;
            const std::string at = engine::JsonReader::Join(path, name);
            // The type test has to come first and at compile time, since the comparison below
            // compiles only for an integer member of Collection. The comparison then singles out
            // the level, which needs clamping rather than the plain integer Read.
            if constexpr (std::is_same_v<R, UserState::Collection> &&
                          std::is_same_v<decltype(member), std::int32_t UserState::Collection::*>) {
                if (member == &UserState::Collection::upgradeLevel) return ReadLevel(*it, at, record.*member);
            }
            Read(*it, at, record.*member);
        });
    }

private:
    std::vector<std::string>* _repairs;
};

OrderedJson Write(std::int32_t v) { return v; }
OrderedJson Write(bool v) { return v; }
OrderedJson Write(const std::string& v) { return v; }
// An unset text is written as null, which the matching Read turns back into an unset one.
OrderedJson Write(const std::optional<std::string>& v) { return v ? OrderedJson(*v) : OrderedJson(nullptr); }
// The number itself is saved, so renumbering the enumerators would change the meaning of records
// already stored.
OrderedJson Write(CharacterUniformId v) { return static_cast<std::int32_t>(v); }
// Declared ahead because the list writer below calls it, while its own definition calls the list
// writer for the list fields.
template <class R>
OrderedJson WriteRecord(const R& record);
template <class T>
OrderedJson Write(const std::vector<T>& list) {
    OrderedJson out = OrderedJson::array();
    for (const T& entry : list) {
        if constexpr (std::is_same_v<T, std::string>) {
            out.push_back(entry);
        } else {
            out.push_back(WriteRecord(entry));
        }
    }
    return out;
}
template <class R>
OrderedJson WriteRecord(const R& record) {
    // The ordered object keeps the order in which Fields visits; the library's default object type
    // would sort the keys by name.
    OrderedJson out = OrderedJson::object();
    R::Fields([&](const char* name, auto member) { out[name] = Write(record.*member); });
    return out;
}

}  // namespace

std::string UserState::ToJson() const {
    // A text that is not valid UTF-8 is written with replacement characters rather than lost.
    return WriteRecord(*this).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

UserState UserState::FromJson(std::string_view text, std::vector<std::string>* repairs) {
    engine::JsonFault fault;
    const std::optional<Json> parsed = engine::JsonReader::Parse(text, "the saved user state", fault, {false});
    if (!parsed) throw std::runtime_error(fault.ToString());
    if (!parsed->is_object()) throw std::runtime_error("the saved user state is not a JSON object");

    // Reading fills a fresh record, so a throw above leaves no half-read state behind. Notes are
    // appended to `repairs`, after whatever the caller already has in that list.
    UserState s;
    FieldReader(repairs).ReadRecord(*parsed, "", s);
    return s;
}

}  // namespace kelvaro
