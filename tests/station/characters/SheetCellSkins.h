#pragma once
// The figure and vehicle sheets name each cell "{skins joined by ' + '} @{animation}" after a
// prefix of their own; this reads the skins back, in merge order.

#include <string>
#include <vector>

namespace kelvaro::testing {

inline std::vector<std::string> SplitSkins(std::string cell) {
    const auto at = cell.find(" @");
    if (at != std::string::npos) cell = cell.substr(0, at);
    std::vector<std::string> out;
    for (std::size_t start = 0;;) {
        const auto plus = cell.find(" + ", start);
        out.push_back(cell.substr(start, plus - start));
        if (plus == std::string::npos) break;
        start = plus + 3;
    }
    return out;
}

}  // namespace kelvaro::testing
