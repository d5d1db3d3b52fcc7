// The command line: arguments are the input split at zero bytes (no argument can hold one).
// Parsing never fails outright: what it cannot use becomes an error line, and the usage prints.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/app/AppInfo.h"
#include "platform/app/CommandLine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro_fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(std::move(current));
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (!current.empty() || size == 0) args.push_back(std::move(current));

    const engine::CommandLine line = engine::CommandLine::Parse(args);
    for (const std::string& error : line.errors) {
        if (error.empty()) kelvaro_fuzz::Broken("an error line says nothing");
    }
    if (line.width <= 0 || line.height <= 0) kelvaro_fuzz::Broken("a size that is no size was accepted");
    if (line.frames && *line.frames < 0) kelvaro_fuzz::Broken("a negative frame count was accepted");
    (void)engine::CommandLine::Usage(engine::AppInfo{});
    return 0;
}
