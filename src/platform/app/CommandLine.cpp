/*
 * Builds the usage text and turns the argument list into a CommandLine in one pass from left to
 * right. A bad argument adds a line to errors and the pass goes on, so one run reports every
 * problem it meets. When an option is repeated, the later usable value replaces the earlier one.
 */
#include "platform/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

#include "platform/app/AppInfo.h"

namespace engine {
namespace {

// Accepts the text only if the number fills it completely: "12" gives 12, while "12x" stops at the
// x and gives nothing. Leading spaces, a plus sign, a value too large for T and, for unsigned
// types, a minus sign are refused too.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string CommandLine::Usage(const AppInfo& app) {
    std::string text = "usage: " + app.executable +
                       " [--help] [--headless] [--fullscreen] [--frames N] [--seed N] [--data-dir DIR]"
                       " [--size WxH] [--lang CODE] [--script FILE] [--scene NAME] [--safe-area L,T,R,B]"
                       " [--monkey SECONDS] [--renderer software|accelerated|auto]\n";
    if (!app.summary.empty()) text += app.summary + "\n";
    text +=
        "  --help            print this text and exit\n"
        "  --headless        no window and no audio device; fixed frames of 1/60 s\n"
        "  --fullscreen      start in full screen (F11 toggles it)\n"
        "  --frames N        run N frames, then quit\n"
        "  --seed N          seed every random generator, so that a run repeats\n"
        "  --data-dir DIR    the folder of the preference store\n"
        "  --size WxH        window size in points, or the headless image in pixels (default 1280x720)\n"
        "  --lang CODE       stand in for the system language (de, ja, zh-Hant, ...)\n"
        "  --script FILE     drive the program from a script\n"
        "  --safe-area L,T,R,B  simulate a notch's insets, in window points (headless: pixels)\n"
        "  --monkey SECONDS  tap, hold, swipe and press back at random for SECONDS of game time;\n"
        "                    any error line fails the run (exit code 4)\n"
        "  --scene NAME      start in this scene";
    // The --scene line above is left open, without its line break, so that the program's own first
    // scene can be added to it; the --renderer line works the same way.
    if (!app.firstScene.empty()) text += " instead of \"" + app.firstScene + "\"";
    text += "\n";
    text +=
        "  --renderer MODE   what draws the window: software, accelerated or auto (the default: software\n"
        "                    where the only OpenGL draws on the processor)";
    if (!app.rendererVariable.empty()) text += "; " + app.rendererVariable + " does the same";
    text += "\n";
    return text;
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            cl.help = true;
            continue;
        }
        if (a == "--headless") {
            cl.headless = true;
            continue;
        }
        if (a == "--fullscreen") {
            cl.fullscreen = true;
            continue;
        }
        // Every name here needs a branch below: the last else stores the value as the script, so
        // an option listed without its own branch would end up there.
        const bool takesValue = a == "--frames" || a == "--seed" || a == "--data-dir" || a == "--size" ||
                                a == "--lang" || a == "--script" || a == "--scene" || a == "--safe-area" ||
                                a == "--monkey" || a == "--renderer";
        if (!takesValue) {
            cl.errors.push_back("unknown argument '" + a + "'");
            continue;
        }
        // A following argument that begins with "--" and is longer than that counts as the next
        // option and is not consumed: "--seed --headless" reports the missing seed and still turns
        // headless on. A single dash passes as a value, so "--frames -5" gets the range error
        // instead.
        if (i + 1 >= args.size() || (args[i + 1].size() > 2 && args[i + 1].compare(0, 2, "--") == 0)) {
            cl.errors.push_back("missing value after " + a);
            continue;
        }
        const std::string& v = args[++i];
        if (a == "--frames") {
            auto n = ParseNumber<std::int64_t>(v);
            if (n && *n >= 0) cl.frames = n;
            else cl.errors.push_back("--frames needs a number of frames (0 or more), not '" + v + "'");
        } else if (a == "--seed") {
            auto n = ParseNumber<std::uint32_t>(v);
            if (n) cl.seed = n;
            else cl.errors.push_back("--seed needs a whole number, not '" + v + "'");
        } else if (a == "--size") {
            // "800x600" splits at index 3 into 800 and 600. Without an x both halves stay empty,
            // and "800x600x2" fails because "600x2" is not a number. Width and height are stored
            // together or not at all.
            const auto x = v.find('x');
            auto w = x == std::string::npos ? std::nullopt : ParseNumber<int>(v.substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : ParseNumber<int>(v.substr(x + 1));
            if (w && h && *w >= 64 && *h >= 64 && *w <= 8192 && *h <= 8192) {
                cl.width = *w;
                cl.height = *h;
            } else {
                cl.errors.push_back("--size needs WIDTHxHEIGHT between 64 and 8192, not '" + v + "'");
            }
        } else if (a == "--renderer") {
            // Assigned before it is checked, so an unusable mode also clears one given earlier.
            cl.renderer = ParseRendererMode(v);
            if (!cl.renderer) cl.errors.push_back("--renderer needs software, accelerated or auto, not '" + v + "'");
        } else if (v.empty()) {
            cl.errors.push_back(a + " needs a value, not an empty text");
        } else if (a == "--safe-area") {
            std::array<float, 4> insets{};
            std::size_t at = 0, count = 0;
            // Reads up to four whole numbers; `at` is where the next one starts. The end of the
            // text counts as a last comma, so after the final number `at` is one past the size.
            // For "10,20,0,5" (size 9) it goes 0, 3, 6, 8, 10.
            for (; count < 4 && at <= v.size(); ++count) {
                const std::size_t comma = std::min(v.find(',', at), v.size());
                auto n = ParseNumber<int>(v.substr(at, comma - at));
                if (!n || *n < 0) break;
                insets[count] = static_cast<float>(*n);
                at = comma + 1;
            }
            // Four numbers and nothing after them: "1,2,3" ends with a count of 3, and "1,2,3,4,5"
            // leaves `at` at 8 where 10 is needed.
            if (count == 4 && at == v.size() + 1) cl.safeArea = insets;
            else cl.errors.push_back("--safe-area needs LEFT,TOP,RIGHT,BOTTOM in window points (0 or more), not '" + v + "'");
        } else if (a == "--monkey") {
            // Not from_chars: the browser build's standard library has none for floating point.
            std::istringstream in(v);
            // Keeps the decimal separator a point, whatever the global locale is.
            in.imbue(std::locale::classic());
            float seconds = 0.0f;
            in >> seconds;
            // Reaching the end of the text shows that nothing follows the number: "2.5" passes,
            // "2.5s" does not.
            if (!in.fail() && in.eof() && std::isfinite(seconds) && seconds > 0.0f) cl.monkey = seconds;
            else cl.errors.push_back("--monkey needs a number of seconds above 0, not '" + v + "'");
        } else if (a == "--data-dir") {
            cl.dataDir = v;
        } else if (a == "--scene") {
            cl.scene = v;
        } else if (a == "--lang") {
            cl.language = v;
        } else {
            cl.script = v;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (cl.monkey && !cl.script.empty()) cl.errors.push_back("--monkey and --script cannot be used together");
    return cl;
}

}  // namespace engine
