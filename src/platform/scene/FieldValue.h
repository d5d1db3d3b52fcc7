#pragma once
// FieldValue: a read-only view of one value of a scene document, handed to the readers of field
// values (FieldCodec) so that they need not include the JSON library.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class FieldValue {
public:
    explicit FieldValue(const nlohmann::json& value) : _value(&value) {}

    bool IsNull() const;
    bool IsBool() const;
    // A number a float holds: a larger one (JSON allows up to 1.8e308) would turn into infinity
    // in a float field, so it counts as no number, and HoldsHugeNumber tells why.
    bool IsNumber() const;
    bool HoldsHugeNumber() const;
    // A number without a fractional part (3 or 3.0).
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsDouble() const;
    const std::string& AsString() const;
    // For integers: the value when it fits, else nothing.
    std::optional<std::int64_t> AsInt64() const;
    std::optional<std::uint64_t> AsUInt64() const;

    // Elements of an array or members of an object.
    std::size_t Size() const;
    FieldValue operator[](std::size_t index) const;
    std::optional<FieldValue> Find(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, FieldValue value)>& visit) const;

    // What the value is, for messages: "a number", "a text", "a list", ...
    std::string Describe() const;

    const nlohmann::json& json() const { return *_value; }

private:
    const nlohmann::json* _value;
};

}  // namespace engine
