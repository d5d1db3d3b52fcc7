/*
 * Wraps a JSON value behind typed questions and conversions that give a default or nothing when
 * the type does not match. The Is functions classify, the As functions convert, and Find,
 * ForEachMember and the index operator hand out further views into the same document. A view holds
 * just a pointer, so the document must outlive it and the strings taken from it.
 */
#include "platform/scene/FieldValue.h"

#include <cfloat>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

bool FieldValue::IsNull() const { return _value->is_null(); }
bool FieldValue::IsBool() const { return _value->is_boolean(); }
namespace {
// Refuses NaN, infinity and what a float cannot hold: 1e39 is a finite double but lies above
// FLT_MAX, about 3.4e38.
bool FitsFloat(double d) { return std::isfinite(d) && std::fabs(d) <= static_cast<double>(FLT_MAX); }
}  // namespace

bool FieldValue::IsNumber() const {
    if (_value->is_number_float()) return FitsFloat(_value->get<double>());
    // Integers need no range test: the largest 64-bit one, about 1.8e19, is far below FLT_MAX.
    return _value->is_number();
}

bool FieldValue::HoldsHugeNumber() const { return _value->is_number_float() && !FitsFloat(_value->get<double>()); }
bool FieldValue::IsString() const { return _value->is_string(); }
bool FieldValue::IsArray() const { return _value->is_array(); }
bool FieldValue::IsObject() const { return _value->is_object(); }

bool FieldValue::IsInteger() const {
    if (_value->is_number_integer()) return true;
    if (!_value->is_number_float()) return false;
    const double d = _value->get<double>();
    // A huge float such as 1e300 passes here, as it has no fraction; AsInt64 and AsUInt64 do their
    // own range tests.
    return std::isfinite(d) && std::floor(d) == d;
}

bool FieldValue::AsBool() const { return _value->is_boolean() && _value->get<bool>(); }

// A huge number reads as 0.0, just like a value of another type; IsNumber tells these from a real
// zero.
double FieldValue::AsDouble() const { return IsNumber() ? _value->get<double>() : 0.0; }

const std::string& FieldValue::AsString() const {
    static const std::string empty;
    return _value->is_string() ? _value->get_ref<const std::string&>() : empty;
}

std::optional<std::int64_t> FieldValue::AsInt64() const {
    // Tested first because is_number_integer is true for unsigned values too: 2^64 - 1 would come
    // back as -1 below.
    if (_value->is_number_unsigned()) {
        const auto u = _value->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (_value->is_number_integer()) return _value->get<std::int64_t>();
    if (!IsInteger()) return std::nullopt;
    const double d = _value->get<double>();
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (d >= 9223372036854775808.0 || d < -9223372036854775808.0) return std::nullopt;
    // The cast is defined only for values in range, hence the test before it; -2^63 itself fits
    // and passes.
    return static_cast<std::int64_t>(d);
}

std::optional<std::uint64_t> FieldValue::AsUInt64() const {
    if (_value->is_number_unsigned()) return _value->get<std::uint64_t>();
    if (_value->is_number_integer()) {
        const auto i = _value->get<std::int64_t>();
        if (i < 0) return std::nullopt;
        return static_cast<std::uint64_t>(i);
    }
    if (!IsInteger()) return std::nullopt;
    const double d = _value->get<double>();
    if (d < 0.0 || d >= 18446744073709551616.0) return std::nullopt;
    return static_cast<std::uint64_t>(d);
}

std::size_t FieldValue::Size() const { return (_value->is_array() || _value->is_object()) ? _value->size() : 0; }

// Needs an array and an index below Size(): the library does not check the bound here.
FieldValue FieldValue::operator[](std::size_t index) const { return FieldValue((*_value)[index]); }

std::optional<FieldValue> FieldValue::Find(std::string_view key) const {
    if (!_value->is_object()) return std::nullopt;
    const auto it = _value->find(key);
    if (it == _value->end()) return std::nullopt;
    // A member that is present but null still gives a view, whose IsNull is true; nothing means
    // that the key is absent.
    return FieldValue(*it);
}

void FieldValue::ForEachMember(const std::function<void(const std::string& key, FieldValue value)>& visit) const {
    if (!_value->is_object()) return;
    for (auto it = _value->begin(); it != _value->end(); ++it) visit(it.key(), FieldValue(it.value()));
}

std::string FieldValue::Describe() const {
    switch (_value->type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return _value->get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "the number " + _value->dump();
        case nlohmann::json::value_t::string: {
            std::string text = _value->get<std::string>();
            // Counts bytes: a text of 40 is shown whole, one of 41 as its first 40 and three dots.
            if (text.size() > 40) text = text.substr(0, 40) + "...";
            return "\"" + text + "\"";
        }
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "a value";
    }
}

}  // namespace engine
