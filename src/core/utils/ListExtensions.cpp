#include "core/utils/ListExtensions.h"

namespace kelvaro {

engine::SeededGenerator& ListExtensions::rng() {
    static engine::SeededGenerator generator("ListExtensions.rng");
    return generator;
}

// The end is left out: 2 and 5 give 2, 3, 4, and a start at or past the end gives an empty list.
std::vector<int> ListExtensions::GetRange(int start, int exclusiveEnd) {
    std::vector<int> out;
    for (int i = start; i < exclusiveEnd; ++i) out.push_back(i);
    return out;
}

}  // namespace kelvaro
