#pragma once
// One question of the parental gate: an addition of two one-digit numbers with a one-digit
// answer. The task shows the numbers as words of the current language ("three + four ="), so
// that only a reader can answer; the answer stays a digit, the one the grown-up taps.

#include <string>
#include <vector>

namespace kelvaro {

struct Sum {
    std::string task;
    std::string result;

    Sum(std::string task, std::string result) : task(std::move(task)), result(std::move(result)) {}

    // The numbers as the current language's words; digits where a word is missing.
    static Sum Spelled(int a, int b);
    // The text id of a number's word ("gate.number.3").
    static std::string NumberTextId(int n);
};

// The five additions of the gate panel.
std::vector<Sum> PanelTasks();
// The four additions of the self-contained gate.
std::vector<Sum> StandaloneTasks();
// The position of the next task among `count`. The gates draw from a generator of their own, so
// that for one --seed the tasks come in the same order whatever else in the game draws numbers
// (a scripted run can then answer them).
int DrawTaskIndex(int count);

}  // namespace kelvaro
