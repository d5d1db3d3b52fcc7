#pragma once
// The engine's one log: information, warning and error lines with numbered placeholders.
//
// Log::Info("[ConfigService::LoadConfigFiles] Loading configuration file with id={0}", id);
// A placeholder may carry a number format as in "{2:##.##}". Console output can be switched off
// for the rest of the run; observers (tests, the script driver) still receive every line.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/NamedEnum.h"

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// One formatted argument: its text, and its number when it is one (for "{0:0.00}" forms).
struct LogArg {
    std::string text;
    bool isNumber = false;
    double number = 0.0;

    LogArg(const std::string& s) : text(s) {}
    LogArg(std::string_view s) : text(s) {}
    LogArg(const char* s) : text(s ? s : "") {}
    LogArg(bool b) : text(b ? "True" : "False") {}
    LogArg(char c) : text(1, c) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    LogArg(T v) : text(std::to_string(v)), isNumber(true), number(static_cast<double>(v)) {}
    template <class T>
        requires std::is_floating_point_v<T>
    LogArg(T v) : text(FormatFloat(static_cast<double>(v))), isNumber(true), number(static_cast<double>(v)) {}
    template <class E>
        requires NamedEnum<E>
    LogArg(E v) : text(EnumName(v)) {}
    template <class T>
        requires requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; }
    LogArg(const T& v) : text(v.ToString()) {}

    static std::string FormatFloat(double v);
};

class Log {
public:
    using ObserverId = std::uint32_t;

    template <class... A>
    static void Info(std::string_view format, const A&... args) {
        Write(LogLevel::Info, Format(format, {LogArg(args)...}));
    }
    template <class... A>
    static void Warning(std::string_view format, const A&... args) {
        Write(LogLevel::Warning, Format(format, {LogArg(args)...}));
    }
    template <class... A>
    static void Error(std::string_view format, const A&... args) {
        Write(LogLevel::Error, Format(format, {LogArg(args)...}));
    }

    static void Write(LogLevel level, std::string text);

    // Replaces "{n}" and "{n:format}" by the n-th argument; "{{" and "}}" stand for braces.
    static std::string Format(std::string_view format, std::initializer_list<LogArg> args);
    static std::string FormatNumber(double value, std::string_view pattern);

    // Console output only; observers are told of every line in any case.
    static void SetOutputEnabled(bool enabled);
    static bool IsOutputEnabled();

    static ObserverId AddObserver(std::function<void(const LogLine&)> observer);
    static void RemoveObserver(ObserverId id);
};

// The tag a class writes its lines with, declared once per class so that the tag cannot drift:
//     static constexpr engine::LogTag LOG{"HouseMediator"};
//     LOG("OnZoomIn").Info("Zooming in");     // "[HouseMediator::OnZoomIn] Zooming in"
//     LOG.Warning("No room with id={0}", id);  // "[HouseMediator] No room with id=…"
class LogTag {
public:
    constexpr explicit LogTag(std::string_view owner) : _owner(owner) {}

    // The tag of one method of the class.
    class Method {
    public:
        constexpr Method(std::string_view owner, std::string_view method) : _owner(owner), _method(method) {}
        template <class... A>
        void Info(std::string_view format, const A&... args) const {
            Log::Write(LogLevel::Info, Prefix() + Log::Format(format, {LogArg(args)...}));
        }
        template <class... A>
        void Warning(std::string_view format, const A&... args) const {
            Log::Write(LogLevel::Warning, Prefix() + Log::Format(format, {LogArg(args)...}));
        }
        template <class... A>
        void Error(std::string_view format, const A&... args) const {
            Log::Write(LogLevel::Error, Prefix() + Log::Format(format, {LogArg(args)...}));
        }
        std::string Prefix() const {
            std::string prefix;
            prefix.reserve(_owner.size() + _method.size() + 5);
            prefix.append("[").append(_owner);
            if (!_method.empty()) prefix.append("::").append(_method);
            return prefix.append("] ");
        }

    private:
        std::string_view _owner;
        std::string_view _method;
    };

    constexpr Method operator()(std::string_view method) const { return Method(_owner, method); }
    template <class... A>
    void Info(std::string_view format, const A&... args) const {
        Method(_owner, {}).Info(format, args...);
    }
    template <class... A>
    void Warning(std::string_view format, const A&... args) const {
        Method(_owner, {}).Warning(format, args...);
    }
    template <class... A>
    void Error(std::string_view format, const A&... args) const {
        Method(_owner, {}).Error(format, args...);
    }
    constexpr std::string_view owner() const { return _owner; }

private:
    std::string_view _owner;
};

// Collects every line written while it lives; the tests' and the script driver's view of the log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    // Index of the first line holding `text` at or after `from`, or -1.
    int IndexOf(std::string_view text, std::size_t from = 0) const;
    void Clear() { _lines.clear(); }

private:
    Log::ObserverId _id;
    std::vector<LogLine> _lines;
};

}  // namespace engine
