#pragma once
// List helpers: the in-place shuffle the game draws with, and cyclic neighbours.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace kelvaro {

class ListExtensions {
public:
    // The shuffler's own generator, seeded with every other generator of the engine.
    static engine::SeededGenerator& rng();

    // Fisher-Yates from the end; the index is drawn before the bound is lowered.
    template <class List>
    static void Shuffle(List& list) {
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(rng().Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    template <class List>
    static int NextIndex(const List& list, int index) {
        return index + 1 == static_cast<int>(list.size()) ? 0 : index + 1;
    }
    template <class List>
    static int PreviousIndex(const List& list, int index) {
        return index == 0 ? static_cast<int>(list.size()) - 1 : index - 1;
    }

    // The entry after the first one equal to `entry`; an entry not in the list gives the first entry.
    template <class List, class T>
    static const auto& Next(const List& list, const T& entry) {
        const auto it = std::find(list.begin(), list.end(), entry);
        if (it == list.end()) return list[0];
        return list[static_cast<std::size_t>(NextIndex(list, static_cast<int>(it - list.begin())))];
    }
    // The entry before the first one equal to `entry`, which must be in the list.
    template <class List, class T>
    static const auto& Previous(const List& list, const T& entry) {
        const auto it = std::find(list.begin(), list.end(), entry);
        return list[static_cast<std::size_t>(PreviousIndex(list, static_cast<int>(it - list.begin())))];
    }

    static std::vector<int> GetRange(int start, int exclusiveEnd);
    static std::vector<int> GetRange(int exclusiveEnd) { return GetRange(0, exclusiveEnd); }

    template <class List>
    static std::string ToFormattedString(const List& list) {
        std::string out = "[";
        bool first = true;
        for (const auto& entry : list) {
            if (!first) out += ", ";
            out += engine::LogArg(entry).text;
            first = false;
        }
        return out + "]";
    }
};

}  // namespace kelvaro
