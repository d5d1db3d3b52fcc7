#include "ui/gate/Sum.h"

#include <utility>

#include "localization/Language.h"
#include "platform/base/Random.h"

namespace kelvaro {

namespace {

std::string Word(int n) {
    const std::string id = Sum::NumberTextId(n);
    if (Language::Instance().HasText(id)) return Language::GetText(id);
    // A missing word would make the question unreadable; the digit at least keeps it answerable.
    return std::to_string(n);
}

std::vector<Sum> SpellAll(std::initializer_list<std::pair<int, int>> pairs) {
    std::vector<Sum> sums;
    sums.reserve(pairs.size());
    for (const auto& [a, b] : pairs) sums.push_back(Sum::Spelled(a, b));
    return sums;
}

}  // namespace

Sum Sum::Spelled(int a, int b) { return Sum(Word(a) + " + " + Word(b) + " =", std::to_string(a + b)); }

std::string Sum::NumberTextId(int n) { return "gate.number." + std::to_string(n); }

// Every answer differs within a list, so that a guessed digit passes no more often than one in ten.
std::vector<Sum> PanelTasks() { return SpellAll({{3, 4}, {2, 3}, {1, 5}, {4, 4}, {2, 7}}); }

std::vector<Sum> StandaloneTasks() { return SpellAll({{2, 2}, {3, 3}, {1, 7}, {5, 4}}); }

int DrawTaskIndex(int count) {
    static engine::SeededGenerator generator("gate");
    return generator.Range(0, count);
}

}  // namespace kelvaro
