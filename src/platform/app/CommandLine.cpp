#include "platform/app/CommandLine.h"

#include <charconv>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frames" || a == "--seed" || a == "--data-dir") {
            if (!hasValue) {
                cl.errors.push_back("missing value after " + a);
                continue;
            }
            const std::string& v = args[++i];
            if (a == "--frames") {
                auto n = ParseNumber<std::int64_t>(v);
                if (n && *n >= 0) cl.frames = n;
                else cl.errors.push_back("--frames needs a number of frames, not '" + v + "'");
            } else if (a == "--seed") {
                auto n = ParseNumber<std::uint32_t>(v);
                if (n) cl.seed = n;
                else cl.errors.push_back("--seed needs a whole number, not '" + v + "'");
            } else {
                cl.dataDir = v;
            }
        } else {
            cl.errors.push_back("unknown argument '" + a + "'");
        }
    }
    return cl;
}

}  // namespace engine
