/*
 * Turns format strings and arguments into log lines, prints them to stdout and hands them to
 * observers. A line is put together by Format, which passes numeric arguments that carry a pattern
 * to FormatNumber, and then goes through Write. The output switch and the observer list live in
 * one process-wide state that is reached through State(). LogCapture is itself an observer: it
 * registers when constructed, gathers lines and answers searches over them until it is destroyed.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogObservers {
    bool outputEnabled = true;
    // Ids count upwards from 1, and removing an observer does not give its id back, so a stale id
    // does not hit a newer observer.
    Log::ObserverId nextId = 1;
    std::vector<std::pair<Log::ObserverId, std::function<void(const LogLine&)>>> observers;
};

LogObservers& State() {
    // Built on the first call, so a line written while other static objects are being constructed
    // already finds valid state.
    static LogObservers state;
    return state;
}

}  // namespace

std::string LogArg::FormatFloat(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Seven significant digits hide the noise of a float widened to double: 0.1f prints as 0.1.
    // Large values switch to an exponent, so 12345678 becomes 1.234568e+07.
    std::snprintf(buffer, sizeof buffer, "%.7g", v);
    return buffer;
}

// Rounds to the most decimals the pattern allows, then trims zeros back to what it demands. With
// "##.##", 3.14159 gives "3.14" and 0.5 gives ".5"; with "000", 7 gives "007".
std::string Log::FormatNumber(double value, std::string_view pattern) {
    // Digit patterns: '0' is a digit always shown, '#' a digit shown only when significant.
    const auto dot = pattern.find('.');
    const std::string_view intPart = pattern.substr(0, dot);
    const std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    const auto maxDecimals = static_cast<int>(std::count_if(fracPart.begin(), fracPart.end(),
                                                            [](char c) { return c == '0' || c == '#'; }));
    const auto minDecimals = static_cast<int>(std::count(fracPart.begin(), fracPart.end(), '0'));
    const auto minIntDigits = static_cast<int>(std::count(intPart.begin(), intPart.end(), '0'));
    if (!std::isfinite(value)) return LogArg::FormatFloat(value);

    char buffer[128];
    // The absolute value is printed, because the sign can only be decided once rounding has shown
    // whether any digit is left.
    std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, std::fabs(value));
    const std::string_view digits(buffer);
    const auto dotAt = digits.find('.');
    std::string_view whole = digits.substr(0, dotAt);
    std::string_view fraction = dotAt == std::string_view::npos ? std::string_view{} : digits.substr(dotAt + 1);
    // With "0.0#", 2.5 is printed as "2.50" and loses one zero; the '0' placeholder keeps the
    // remaining decimal even when it is a zero.
    while (static_cast<int>(fraction.size()) > minDecimals && !fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    // Leading zeros of the whole part are dropped down to the number of '0' placeholders.
    while (static_cast<int>(whole.size()) > minIntDigits && !whole.empty() && whole.front() == '0') {
        whole.remove_prefix(1);
    }
    const std::size_t padding =
        static_cast<int>(whole.size()) < minIntDigits ? static_cast<std::size_t>(minIntDigits) - whole.size() : 0;
    // Keeps a minus sign off a value that rounds to nothing: -0.001 with "0.00" gives "0.00".
    const bool isZero = whole.find_first_not_of('0') == std::string_view::npos &&
                        fraction.find_first_not_of('0') == std::string_view::npos;
    std::string result;
    if (value < 0 && !isZero) result.push_back('-');
    result.append(padding, '0');
    result.append(whole);
    if (!fraction.empty()) {
        result.push_back('.');
        result.append(fraction);
    }
    // Under a pattern of '#' alone a zero loses all its digits, and the text would otherwise be
    // empty.
    if (whole.empty() && fraction.empty() && padding == 0) result = "0";
    return result;
}

// Copies the format in one pass, replacing placeholders as they come. Arguments are inserted
// without being scanned again, so braces inside them stay as they are.
std::string Log::Format(std::string_view format, std::initializer_list<LogArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    const LogArg* argv = args.begin();
    const std::size_t argc = args.size();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces must be tested before placeholders: "{{0}}" then yields the literal "{0}"
        // and not the first argument.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const auto close = format.find('}', i);
        // A brace that is never closed is no placeholder; the rest of the format is copied as it
        // stands.
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const auto colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        std::size_t index = 0;
        // Only plain decimal digits make an index, so "{}", "{-1}" and "{ 0}" are all left in the
        // output.
        bool valid = !indexText.empty();
        for (char d : indexText) {
            if (d < '0' || d > '9') {
                valid = false;
                break;
            }
            index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        if (!valid || index >= argc) {
            out.append(format.substr(i, close - i + 1));  // shown as written, so the fault is visible
        } else if (colon != std::string_view::npos && argv[index].isNumber) {
            out += FormatNumber(argv[index].number, inside.substr(colon + 1));
        } else {
            // Also reached by a text or bool argument with a pattern; the pattern is then ignored.
            out += argv[index].text;
        }
        // Leaves i on the closing brace, which the loop's own increment steps over.
        i = close;
    }
    return out;
}

void Log::Write(LogLevel level, std::string text) {
    auto& state = State();
    if (state.outputEnabled) {
        const char* prefix = level == LogLevel::Warning ? "Warning: " : (level == LogLevel::Error ? "Error: " : "");
        // Printing comes before the text is moved into the line for the observers; the other way
        // round it would print a moved-from string.
        std::fprintf(stdout, "%s%s\n", prefix, text.c_str());
        std::fflush(stdout);
    }
    if (state.observers.empty()) return;
    const LogLine line{level, std::move(text)};
    // A copy, so an observer may add or remove observers while it is told.
    const auto observers = state.observers;
    // Observers are told in the order they were added. One added during this loop first hears the
    // next line, and one removed during it is still in the copy.
    for (const auto& [id, observer] : observers) observer(line);
}

void Log::SetOutputEnabled(bool enabled) { State().outputEnabled = enabled; }
bool Log::IsOutputEnabled() { return State().outputEnabled; }

Log::ObserverId Log::AddObserver(std::function<void(const LogLine&)> observer) {
    auto& state = State();
    const ObserverId id = state.nextId++;
    state.observers.emplace_back(id, std::move(observer));
    return id;
}

// An unknown id removes nothing, and the remaining observers keep their order.
void Log::RemoveObserver(ObserverId id) {
    auto& observers = State().observers;
    observers.erase(std::remove_if(observers.begin(), observers.end(), [id](const auto& o) { return o.first == id; }),
                    observers.end());
}

// The observer holds a pointer to this object, which is why a capture cannot be copied and must
// unregister when it is destroyed.
LogCapture::LogCapture() : _id(Log::AddObserver([this](const LogLine& line) { _lines.push_back(line); })) {}
LogCapture::~LogCapture() { Log::RemoveObserver(_id); }

bool LogCapture::Contains(std::string_view text) const { return IndexOf(text) >= 0; }

// Counts lines, not occurrences: a line holding the text twice counts once.
std::size_t LogCapture::Count(std::string_view text) const {
    return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [text](const LogLine& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

// Passing the last result plus one finds the next match, which lets a caller check the order of
// lines. A start beyond the end gives -1.
int LogCapture::IndexOf(std::string_view text, std::size_t from) const {
    for (std::size_t i = from; i < _lines.size(); ++i) {
        if (_lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
