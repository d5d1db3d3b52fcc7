/*
 * Turns a figure document's JSON text into SkeletonData, keeping what it can of a faulty document.
 * Reader fetches typed fields, logging a wrong one with its path and using a fallback in its
 * place; the Read functions build bones, slots, skins and animations on top of it. The order
 * matters: a parent bone must already be added, slots look up bones, and skins and animations look
 * up slots. Only a document that cannot be parsed, is not an object or yields no bone gives null.
 */
#include "platform/skeleton/SkeletonLoader.h"

#include "platform/data/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A millisecond: a shorter loop would count more loops per second than any counter holds.
constexpr float MIN_DURATION = 0.001f;

// A number a float holds: JSON's larger ones would become infinity.
bool IsFloat(const Json& v) {
    if (!v.is_number()) return false;
    // Whole numbers are held in 64 bits, at most about 1.8e19, so they lie well inside a float's
    // range, though large ones lose digits.
    if (!v.is_number_float()) return true;
    // Tested as a double, before the value is narrowed: 1e39 is finite here but above the float
    // limit of about 3.4e38.
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The value of one hex digit in either case, or -1: 'b' and 'B' give 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts '#' and 6 or 8 hex digits; with 6 the alpha keeps its starting value of 1. "#ff8000"
// gives 255/255, 128/255 and 0/255, about (1, 0.502, 0, 1). `out` is written only on success, so a
// bad text leaves it as it was.
bool ParseHexColor(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // The length test leaves an even number of digits after '#', so text[i + 1] is in range: i
    // runs over 1, 3, 5 and, with alpha, 7, while c counts the channels from 0.
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// Reads fields with type checks; every complaint names the document and the field's path.
class Reader {
public:
    explicit Reader(const std::string& source) : _source(source) {}

    void Error(const std::string& path, std::string_view message) const {
        Log::Error("[SkeletonLoader] {0}: {1}: {2}", _source, path, message);
    }
    void Warning(const std::string& path, std::string_view message) const {
        Log::Warning("[SkeletonLoader] {0}: {1}: {2}", _source, path, message);
    }

    // A misspelt field would otherwise be ignored without a word.
    void CheckFields(const Json& object, const std::string& path, std::initializer_list<std::string_view> known) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
                Warning(Join(path, it.key()), "unknown field, ignored");
            }
        }
    }

    // Calls `read(object, path)` for each element of `list` that is an object (after checking its
    // fields against `known`); any other element is skipped with one line saying it should be `expected`.
    template <class Read>
    void ForEachObject(const Json& list, const std::string& path, std::string_view expected,
                       std::initializer_list<std::string_view> known, Read&& read) const {
        // The path carries the place in the document's list, skipped elements included, so
        // "events[3]" in a log line is the fourth element as written.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string elementPath = Index(path, i);
            const Json& element = list[i];
            if (!element.is_object()) {
                Error(elementPath, "expected " + std::string(expected) + "; skipped");
                continue;
            }
            CheckFields(element, elementPath, known);
            read(element, elementPath);
        }
    }

    // An empty path stands for the top of the document: Join("", "bones") is "bones", and
    // Join("bones[2]", "x") is "bones[2].x".
    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }
    static std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

    // A missing field takes the fallback silently; a wrong one takes it with a log line. A number
    // that is too large for a float gets a message of its own, apart from a value that is no
    // number.
    float Number(const Json& object, const char* key, const std::string& path, float fallback) const {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!IsFloat(*it)) {
            Error(Join(path, key), it->is_number() ? "expected a number of at most 3.4e38 either way" : "expected a number");
            return fallback;
        }
        return it->get<float>();
    }

    int Integer(const Json& object, const char* key, const std::string& path, int fallback) const {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        constexpr std::int64_t LOW = std::numeric_limits<int>::min();
        constexpr std::int64_t HIGH = std::numeric_limits<int>::max();
        // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit
        // number would be -1 and seem to fit. A fraction, even 2.0, is held as a floating number
        // and is refused.
        const bool fits = it->is_number_unsigned() ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(HIGH)
                                                   : it->is_number_integer() && it->get<std::int64_t>() >= LOW &&
                                                         it->get<std::int64_t>() <= HIGH;
        if (!fits) {
            Error(Join(path, key), "expected a whole number from " + std::to_string(LOW) + " to " + std::to_string(HIGH));
            return fallback;
        }
        return it->get<int>();
    }

    // An empty text passes as it is; callers that need a name test for that themselves. A JSON
    // null is not a text and is logged.
    std::string Text(const Json& object, const char* key, const std::string& path, std::string fallback) const {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_string()) {
            Error(Join(path, key), "expected a text");
            return fallback;
        }
        return it->get<std::string>();
    }

    Color ColorField(const Json& object, const char* key, const std::string& path, Color fallback) const {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        Color c;
        if (!it->is_string() || !ParseHexColor(it->get_ref<const std::string&>(), c)) {
            Error(Join(path, key), "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
            return fallback;
        }
        return c;
    }

    // A key without a curve is linear, and so is one whose curve is not understood, so a bad curve
    // costs the key its easing and not its place in the timeline. Linear and stepped are taken in
    // lower case or capitalised; other names are looked up as a CurveEase.
    Curve CurveField(const Json& key, const std::string& path) const {
        const auto it = key.find("curve");
        if (it == key.end()) return Curve::Linear();
        const std::string field = Join(path, "curve");
        if (it->is_string()) {
            const std::string& name = it->get_ref<const std::string&>();
            if (name == "linear" || name == "Linear") return Curve::Linear();
            if (name == "stepped" || name == "Stepped") return Curve::Stepped();
            if (auto ease = EnumFromName<CurveEase>(name)) return Curve::Eased(*ease);
            Error(field, "unknown curve " + Quote(name) + ", linear used");
            return Curve::Linear();
        }
        // The count and every element are tested before the four reads, since get<float>() throws
        // on a value that is not a number.
        if (it->is_array() && it->size() == 4 &&
            std::all_of(it->begin(), it->end(), [](const Json& v) { return IsFloat(v); })) {
            return Curve::Bezier((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                                 (*it)[3].get<float>());
        }
        Error(field, "expected \"linear\", \"stepped\", an ease name or four bezier numbers; linear used");
        return Curve::Linear();
    }

    // The keys' time, which every key needs.
    float Time(const Json& key, const std::string& path) const {
        const auto it = key.find("time");
        // The order of the tests matters: get<float>() runs only on a value known to be a number.
        // A missing, wrong or negative time becomes 0 and the key stays, so SortKeys may then move
        // it to the front.
        if (it == key.end() || !IsFloat(*it) || it->get<float>() < 0.0f) {
            Error(Join(path, "time"), "expected a time of 0 or more seconds");
            return 0.0f;
        }
        return it->get<float>();
    }

    // Keys must be in time order; out-of-order keys are logged and sorted.
    template <class K>
    void SortKeys(std::vector<K>& keys, const std::string& path) const {
        // With a strict comparison equal times count as sorted, so two keys at 0.5 are neither
        // logged nor moved. The stable sort also keeps such keys in file order: times 0, 1, 0.5
        // become 0, 0.5, 1.
        const auto byTime = [](const K& a, const K& b) { return a.time < b.time; };
        if (!std::is_sorted(keys.begin(), keys.end(), byTime)) {
            Error(path, "keys are not in time order; sorted");
            std::stable_sort(keys.begin(), keys.end(), byTime);
        }
    }

    // An array field, or null (logged when present but not an array).
    const Json* Array(const Json& object, const char* key, const std::string& path) const {
        // The pointer returned looks into the parsed document, so it is good only while that
        // document lives unchanged. An empty list comes back as a list, not as null.
        const auto it = object.find(key);
        if (it == object.end()) return nullptr;
        if (!it->is_array()) {
            Error(Join(path, key), "expected a list");
            return nullptr;
        }
        return &*it;
    }
    const Json* Object(const Json& object, const char* key, const std::string& path) const {
        const auto it = object.find(key);
        if (it == object.end()) return nullptr;
        if (!it->is_object()) {
            Error(Join(path, key), "expected an object");
            return nullptr;
        }
        return &*it;
    }

private:
    // A reference, not a copy: the string has to outlive the Reader. LoadFromText passes its own
    // argument, which lasts for the whole load.
    const std::string& _source;
};

// Adds bones in file order. A parent is looked up among the bones added so far, so its index is
// below the child's and no cycle can arise: a bone that names itself finds nothing and becomes a
// root. A faulty number only falls back, while a missing or repeated name drops the bone.
void ReadBones(const Reader& r, const Json& list, SkeletonData& data) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = Reader::Index("bones", i);
        const Json& b = list[i];
        if (!b.is_object()) {
            r.Error(path, "expected an object; bone skipped");
            continue;
        }
        r.CheckFields(b, path, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
        BoneData bone;
        bone.name = r.Text(b, "name", path, "");
        // Skipping leaves no gap, since AddBone numbers the bones it keeps: if bones[1] is
        // dropped, bones[2] gets index 1.
        if (bone.name.empty()) {
            r.Error(Reader::Join(path, "name"), "a bone needs a name; bone skipped");
            continue;
        }
        if (data.FindBoneIndex(bone.name) >= 0) {
            r.Error(Reader::Join(path, "name"), "a second bone named " + Quote(bone.name) + "; skipped");
            continue;
        }
        const std::string parent = r.Text(b, "parent", path, "");
        // An absent parent is normal for a root and is not logged here. A parent of the wrong type
        // has been logged by Text and comes back as "", which makes the bone a root as well.
        if (!parent.empty()) {
            bone.parent = data.FindBoneIndex(parent);
            if (bone.parent < 0) {
                r.Error(Reader::Join(path, "parent"),
                        "no earlier bone named " + Quote(parent) + "; the bone hangs from the figure's origin");
            }
        }
        bone.x = r.Number(b, "x", path, 0.0f);
        bone.y = r.Number(b, "y", path, 0.0f);
        bone.rotation = r.Number(b, "rotation", path, 0.0f);
        bone.scaleX = r.Number(b, "scaleX", path, 1.0f);
        bone.scaleY = r.Number(b, "scaleY", path, 1.0f);
        bone.length = r.Number(b, "length", path, 0.0f);
        data.AddBone(std::move(bone));
    }
}

// File order becomes draw order, since AddSlot numbers the slots as they come. A bone with an
// unknown parent can become a root, but a slot has to hang from a bone, so one whose bone is not
// found is dropped.
void ReadSlots(const Reader& r, const Json& list, SkeletonData& data) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = Reader::Index("slots", i);
        const Json& s = list[i];
        if (!s.is_object()) {
            r.Error(path, "expected an object; slot skipped");
            continue;
        }
        r.CheckFields(s, path, {"name", "bone", "attachment", "color"});
        SlotData slot;
        slot.name = r.Text(s, "name", path, "");
        if (slot.name.empty()) {
            r.Error(Reader::Join(path, "name"), "a slot needs a name; slot skipped");
            continue;
        }
        if (data.FindSlotIndex(slot.name) >= 0) {
            r.Error(Reader::Join(path, "name"), "a second slot named " + Quote(slot.name) + "; skipped");
            continue;
        }
        // A missing "bone" reads as "". ReadBones lets no bone have an empty name, so the lookup
        // fails and the slot ends in the same error.
        const std::string bone = r.Text(s, "bone", path, "");
        slot.bone = data.FindBoneIndex(bone);
        if (slot.bone < 0) {
            r.Error(Reader::Join(path, "bone"), "no bone named " + Quote(bone) + "; slot skipped");
            continue;
        }
        // Kept as a name and not looked up: the skins that hold the attachments are read after the
        // slots.
        slot.attachmentName = r.Text(s, "attachment", path, "");
        slot.color = r.ColorField(s, "color", path, Color::White());
        data.AddSlot(std::move(slot));
    }
}

// Builds one attachment and does not return null: a faulty field is logged and falls back. "image"
// falls back to the attachment's own name, so a picture called the same needs no field.
std::shared_ptr<const Attachment> ReadAttachment(const Reader& r, const Json& a, const std::string& name,
                                                 const std::string& path) {
    r.CheckFields(a, path, {"image", "region", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"});
    auto att = std::make_shared<Attachment>();
    att->name = name;
    att->image = r.Text(a, "image", path, name);
    if (const auto it = a.find("region"); it != a.end()) {
        // The four numbers are taken together or not at all. [0.5, 0, 0.5, 1] is used as it
        // stands; with one number outside 0 to 1 the region fields keep their defaults.
        const bool ok = it->is_array() && it->size() == 4 &&
                        std::all_of(it->begin(), it->end(), [](const Json& v) {
                            return IsFloat(v) && v.get<float>() >= 0.0f && v.get<float>() <= 1.0f;
                        });
        if (ok) {
            att->regionX = (*it)[0].get<float>();
            att->regionY = (*it)[1].get<float>();
            att->regionWidth = (*it)[2].get<float>();
            att->regionHeight = (*it)[3].get<float>();
        } else {
            r.Error(Reader::Join(path, "region"), "expected [x, y, width, height] between 0 and 1; whole image used");
        }
    }
    att->x = r.Number(a, "x", path, 0.0f);
    att->y = r.Number(a, "y", path, 0.0f);
    att->rotation = r.Number(a, "rotation", path, 0.0f);
    att->scaleX = r.Number(a, "scaleX", path, 1.0f);
    att->scaleY = r.Number(a, "scaleY", path, 1.0f);
    att->width = r.Number(a, "width", path, 1.0f);
    att->height = r.Number(a, "height", path, 1.0f);
    att->color = r.ColorField(a, "color", path, Color::White());
    // Called once position, rotation, scale and size have been read, and before the attachment is
    // handed on as const.
    att->UpdateCorners();
    return att;
}

// Walks three nested objects: skin name, slot name, attachment name. A fault drops only the level
// it is found on, so an unknown slot costs its own attachments and the rest of the skin still
// loads. A parsed object holds each key once, so AddSkin meets no repeated name here.
void ReadSkins(const Reader& r, const Json& skins, SkeletonData& data) {
    for (auto skinIt = skins.begin(); skinIt != skins.end(); ++skinIt) {
        const std::string skinPath = Reader::Join("skins", skinIt.key());
        if (!skinIt->is_object()) {
            r.Error(skinPath, "expected an object of slots; skin skipped");
            continue;
        }
        // Added before its slots are read, so a skin whose whole content is refused still exists,
        // empty. The reference stays good while later skins are added, because the data holds
        // skins by shared pointer.
        Skin& skin = data.AddSkin(skinIt.key());
        for (auto slotIt = skinIt->begin(); slotIt != skinIt->end(); ++slotIt) {
            const std::string slotPath = Reader::Join(skinPath, slotIt.key());
            const int slot = data.FindSlotIndex(slotIt.key());
            if (slot < 0) {
                r.Error(slotPath, "no slot named " + Quote(slotIt.key()) + "; its attachments skipped");
                continue;
            }
            if (!slotIt->is_object()) {
                r.Error(slotPath, "expected an object of attachments");
                continue;
            }
            for (auto attIt = slotIt->begin(); attIt != slotIt->end(); ++attIt) {
                const std::string attPath = Reader::Join(slotPath, attIt.key());
                if (!attIt->is_object()) {
                    r.Error(attPath, "expected an attachment object; skipped");
                    continue;
                }
                skin.SetAttachment(slot, attIt.key(), ReadAttachment(r, *attIt, attIt.key(), attPath));
            }
        }
    }
}

// Reads the keys of one bone timeline. Every property uses Vector2 keys; a rotation puts its angle
// in x and 0 in y. A missing coordinate takes the value that changes nothing: a key with only "x":
// 2 is (2, 1) for scale and (2, 0) for translate.
std::vector<CurveKey<Vector2>> ReadBoneKeys(const Reader& r, const Json& list, BoneTimeline::Property property,
                                            const std::string& path) {
    const bool rotate = property == BoneTimeline::Property::Rotate;
    const float neutral = property == BoneTimeline::Property::Scale ? 1.0f : 0.0f;
    std::vector<CurveKey<Vector2>> keys;
    const auto read = [&](const Json& k, const std::string& keyPath) {
        CurveKey<Vector2> key;
        key.time = r.Time(k, keyPath);
        key.value = rotate ? Vector2{r.Number(k, "angle", keyPath, 0.0f), 0.0f}
                           : Vector2{r.Number(k, "x", keyPath, neutral), r.Number(k, "y", keyPath, neutral)};
        key.curve = r.CurveField(k, keyPath);
        keys.push_back(std::move(key));
    };
    // The lists of known fields differ, so an "x" in a rotate key or an "angle" in a translate key
    // draws a warning instead of being passed over.
    if (rotate) {
        r.ForEachObject(list, path, "a key object", {"time", "angle", "curve"}, read);
    } else {
        r.ForEachObject(list, path, "a key object", {"time", "x", "y", "curve"}, read);
    }
    r.SortKeys(keys, path);
    return keys;
}

// Makes at most one timeline for each property of a bone. A bone the data does not have loses its
// timelines with one log line, and the rest of the animation still loads.
void ReadAnimationBones(const Reader& r, const Json& bones, const std::string& path, const SkeletonData& data,
                        Animation& anim) {
    for (auto boneIt = bones.begin(); boneIt != bones.end(); ++boneIt) {
        const std::string bonePath = Reader::Join(path, boneIt.key());
        const int bone = data.FindBoneIndex(boneIt.key());
        if (bone < 0) {
            r.Error(bonePath, "no bone named " + Quote(boneIt.key()) + "; its timelines skipped");
            continue;
        }
        if (!boneIt->is_object()) {
            r.Error(bonePath, "expected an object of timelines");
            continue;
        }
        r.CheckFields(*boneIt, bonePath, {"rotate", "translate", "scale"});
        // The enum's entries give both the field to look for and the property it fills, so their
        // names have to match the fields listed in the check above.
        for (const auto& [property, name] : EnumEntries<BoneTimeline::Property>()) {
            // The temporary string lives until the call returns, which is long enough: the pointer
            // that comes back is into the document, not into the name.
            const Json* list = r.Array(*boneIt, std::string(name).c_str(), bonePath);
            if (!list) continue;
            BoneTimeline t;
            t.bone = bone;
            t.property = property;
            // Three ids belong to each bone, so for bone 2 this is 6 plus the property's enum
            // value.
            t.propertyId = data.BonePropertyId(bone, property);
            t.keys = ReadBoneKeys(r, *list, property, Reader::Join(bonePath, name));
            // A list that is empty or whose elements were all refused makes no timeline.
            // LastKeyTime relies on this when it calls keys.back().
            if (!t.keys.empty()) anim.boneTimelines.push_back(std::move(t));
        }
    }
}

// Reads the two kinds of slot timeline, attachment and colour, independently: a fault in one list
// leaves the other to load. Attachment keys take no curve, so a "curve" among them is warned about
// as unknown.
void ReadAnimationSlots(const Reader& r, const Json& slots, const std::string& path, const SkeletonData& data,
                        Animation& anim) {
    for (auto slotIt = slots.begin(); slotIt != slots.end(); ++slotIt) {
        const std::string slotPath = Reader::Join(path, slotIt.key());
        const int slot = data.FindSlotIndex(slotIt.key());
        if (slot < 0) {
            r.Error(slotPath, "no slot named " + Quote(slotIt.key()) + "; its timelines skipped");
            continue;
        }
        if (!slotIt->is_object()) {
            r.Error(slotPath, "expected an object of timelines");
            continue;
        }
        r.CheckFields(*slotIt, slotPath, {"attachment", "color"});
        if (const Json* list = r.Array(*slotIt, "attachment", slotPath)) {
            const std::string listPath = Reader::Join(slotPath, "attachment");
            SlotAttachmentTimeline t;
            t.slot = slot;
            // Slot ids come after all the bone ids: with 10 bones, slot 2 gets 30 + 4 = 34 for its
            // attachment and 35 for its colour. The bone count therefore has to be final before
            // any animation is read.
            t.propertyId = data.SlotPropertyId(slot, SkeletonData::SlotProperty::Attachment);
            const auto readKey = [&](const Json& k, const std::string& keyPath) {
                AttachmentKey key;
                key.time = r.Time(k, keyPath);
                const auto name = k.find("name");
                // A text names the attachment to show. A null leaves key.name as constructed and
                // is the accepted way to hide; a missing name or any other type does the same but
                // is logged.
                if (name != k.end() && name->is_string()) {
                    key.name = name->get<std::string>();
                } else if (name == k.end() || !name->is_null()) {
                    r.Error(Reader::Join(keyPath, "name"), "expected an attachment name, or null to hide; hidden");
                }
                // The key is kept even when its name was wrong, so its time still counts towards
                // the animation's length.
                t.keys.push_back(std::move(key));
            };
            r.ForEachObject(*list, listPath, "a key object", {"time", "name"}, readKey);
            r.SortKeys(t.keys, listPath);
            if (!t.keys.empty()) anim.attachmentTimelines.push_back(std::move(t));
        }
        if (const Json* list = r.Array(*slotIt, "color", slotPath)) {
            const std::string listPath = Reader::Join(slotPath, "color");
            SlotColorTimeline t;
            t.slot = slot;
            t.propertyId = data.SlotPropertyId(slot, SkeletonData::SlotProperty::Color);
            const auto readKey = [&](const Json& k, const std::string& keyPath) {
                CurveKey<Color> key;
                key.time = r.Time(k, keyPath);
                // A key without a colour reads as white with no log line; a malformed one also
                // becomes white, but is logged.
                key.value = r.ColorField(k, "color", keyPath, Color::White());
                key.curve = r.CurveField(k, keyPath);
                t.keys.push_back(std::move(key));
            };
            r.ForEachObject(*list, listPath, "a key object", {"time", "color", "curve"}, readKey);
            r.SortKeys(t.keys, listPath);
            if (!t.keys.empty()) anim.colorTimelines.push_back(std::move(t));
        }
    }
}

// Reads the events of one animation into time order. The values an event carries are optional and
// fall back to 0, 0 and "". Events at the same time keep their file order, because SortKeys is
// stable.
void ReadEvents(const Reader& r, const Json& list, const std::string& path, Animation& anim) {
    const auto readEvent = [&](const Json& k, const std::string& keyPath) {
        AnimationEvent ev;
        ev.time = r.Time(k, keyPath);
        ev.name = r.Text(k, "name", keyPath, "");
        // An event without a name is dropped, whereas a key with a faulty field is kept. The
        // return leaves only this lambda, so ForEachObject goes on to the next element.
        if (ev.name.empty()) {
            r.Error(Reader::Join(keyPath, "name"), "an event needs a name; skipped");
            return;
        }
        ev.intValue = r.Integer(k, "int", keyPath, 0);
        ev.floatValue = r.Number(k, "float", keyPath, 0.0f);
        ev.stringValue = r.Text(k, "string", keyPath, "");
        anim.events.push_back(std::move(ev));
    };
    r.ForEachObject(list, path, "an event object", {"time", "name", "int", "float", "string"}, readEvent);
    r.SortKeys(anim.events, path);
}

// Sorted keys have their latest time at the back, and back() exists because timelines without keys
// are not added. Bone keys up to 1.2 and an event at 1.5 give 1.5; an animation with nothing in it
// gives 0.
float LastKeyTime(const Animation& a) {
    float last = 0.0f;
    for (const auto& t : a.boneTimelines) last = std::max(last, t.keys.back().time);
    for (const auto& t : a.colorTimelines) last = std::max(last, t.keys.back().time);
    for (const auto& t : a.attachmentTimelines) last = std::max(last, t.keys.back().time);
    for (const auto& e : a.events) last = std::max(last, e.time);
    return last;
}

// Reads each animation into a local object and adds it to the data only when it is complete. The
// length and the property index come after the timelines and events, since both depend on them.
void ReadAnimations(const Reader& r, const Json& animations, SkeletonData& data) {
    for (auto it = animations.begin(); it != animations.end(); ++it) {
        const std::string path = Reader::Join("animations", it.key());
        if (!it->is_object()) {
            r.Error(path, "expected an animation object; skipped");
            continue;
        }
        // An empty name could not be asked for as a figure's initial animation: SkeletonFigure
        // takes "" to mean that the tracks start empty.
        if (it.key().empty()) {
            r.Error(path, "an animation needs a name; skipped");
            continue;
        }
        r.CheckFields(*it, path, {"duration", "bones", "slots", "events"});
        Animation anim;
        anim.name = it.key();
        if (const Json* bones = r.Object(*it, "bones", path)) {
            ReadAnimationBones(r, *bones, Reader::Join(path, "bones"), data, anim);
        }
        if (const Json* slots = r.Object(*it, "slots", path)) {
            ReadAnimationSlots(r, *slots, Reader::Join(path, "slots"), data, anim);
        }
        if (const Json* events = r.Array(*it, "events", path)) {
            ReadEvents(r, *events, Reader::Join(path, "events"), anim);
        }
        // The last key sets the length unless the document states one. A stated length wins even
        // when it is shorter: keys up to 2 with "duration": 1.5 give 1.5.
        anim.duration = LastKeyTime(anim);
        if (it->contains("duration")) {
            // The fallback of -1 marks an unreadable value, so a text and a negative number both
            // end in the branch that keeps the last key's time.
            const float d = r.Number(*it, "duration", path, -1.0f);
            if (d >= 0.0f) {
                anim.duration = d;
            } else {
                r.Error(Reader::Join(path, "duration"), "expected 0 or more seconds; the last key's time used");
            }
        }
        // A length of exactly 0 is left alone, as for an animation whose keys all stand at 0;
        // 0.0004 is raised to 0.001.
        if (anim.duration > 0.0f && anim.duration < MIN_DURATION) {
            r.Error(Reader::Join(path, "duration"), "shorter than a millisecond; a millisecond used");
            anim.duration = MIN_DURATION;
        }
        // The property count is final by now, as bones and slots are read before any animation.
        // The call has to come before the move below, which empties `anim`.
        anim.IndexProperties(data.propertyCount());
        data.AddAnimation(std::move(anim));
    }
}

}  // namespace

// Null means there is no usable figure; other faults are logged and the load goes on. `source`
// names the document in the log lines and becomes the data's name.
std::shared_ptr<SkeletonData> SkeletonLoader::LoadFromText(std::string_view text, const std::string& source) {
    const Reader r(source);
    JsonFault fault;
    std::optional<Json> parsed = JsonReader::Parse(text, source, fault);
    if (!parsed) {
        // "(document)" stands in the place of a field path, since the fault concerns the text as a
        // whole.
        r.Error("(document)", fault.message);
        return nullptr;
    }
    const Json& doc = *parsed;
    if (!doc.is_object()) {
        r.Error("(document)", "expected an object with bones, slots, skins and animations");
        return nullptr;
    }
    r.CheckFields(doc, "", {"name", "bones", "slots", "skins", "animations"});
    const Json* bones = r.Array(doc, "bones", "");
    // A missing list, a value of another type and an empty list all end here; for the wrong type
    // Array has already logged a line of its own.
    if (!bones || bones->empty()) {
        r.Error("bones", "a figure needs a list of at least one bone");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>(source);
    ReadBones(r, *bones, *data);
    // The list had elements, but ReadBones may have skipped every one, so the test is made again
    // on what was added.
    if (data->bones().empty()) {
        r.Error("bones", "no usable bone");
        return nullptr;
    }
    // Everything below refers to bones and slots by name, so the skins and animations come last.
    if (const Json* slots = r.Array(doc, "slots", "")) ReadSlots(r, *slots, *data);
    // Skins and animations are optional, as slots are: a document with nothing but bones still
    // loads.
    if (const Json* skins = r.Object(doc, "skins", "")) ReadSkins(r, *skins, *data);
    if (const Json* animations = r.Object(doc, "animations", "")) ReadAnimations(r, *animations, *data);
    return data;
}

}  // namespace engine
