/*
 * Turns JSON text into a tree or a described fault. Parse first scans the raw text for excessive
 * nesting and only then runs the nlohmann parser, whose exceptions end here as a JsonFault and an
 * empty result. Join and Describe supply the path and the wording for faults that loaders find
 * later in the tree.
 */
#include "platform/data/JsonReader.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Finds nesting beyond the limit in one pass over the text, before the tree is built: strings and
// comments are skipped so that brackets inside them do not count.
bool TooDeep(std::string_view text, bool comments) {
    // Objects and lists count together. Unbalanced brackets are not judged here; the parser
    // refuses them.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Skips the escaped character, so that \" does not end the string early.
                if (text[i] == '\\') ++i;
            }
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i += 2;
            while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) ++i;
            ++i;
        } else if (c == '[' || c == '{') {
            // Level 512 still passes and level 513 is refused.
            if (++depth > MAX_JSON_DEPTH) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::string JsonFault::ToString() const {
    std::string text = file;
    if (!path.empty()) text += (text.empty() ? "" : ": ") + path;
    if (!message.empty()) text += (text.empty() ? "" : ": ") + message;
    return text;
}

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, std::string_view file, JsonFault& fault,
                                                JsonReadOptions options) {
    // Reset on success as well, with the file name filled in, so success is told by the returned
    // optional and not by an empty fault.
    fault = JsonFault{std::string(file), {}, {}};
    if (TooDeep(text, options.allowComments)) {
        fault.message = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
        return std::nullopt;
    }
    try {
        // The true asks the parser to throw, which the catch below depends on. The comment option
        // matches the one given to TooDeep, so both passes skip the same text.
        return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, options.allowComments);
    } catch (const nlohmann::json::exception& e) {
        fault.message = std::string("malformed JSON: ") + e.what();
        return std::nullopt;
    }
}

std::string JsonReader::Join(std::string_view path, std::string_view key) {
    std::string out(path);
    if (!out.empty()) out += '.';
    return out.append(key);
}

std::string JsonReader::Join(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

const char* JsonReader::Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::boolean: return "true or false";
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed; a
        // reader of the message need not see the difference.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "a whole number";
        // Decided by how the number is written: 2.0 and 1e3 land here too.
        case nlohmann::json::value_t::number_float: return "a number with a fraction";
        default: return "something else";
    }
}

}  // namespace engine
