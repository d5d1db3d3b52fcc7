#pragma once
// What every fuzz target shares: the log kept off the console (observers still see it), the input
// as text, and a way to stop the run with a message when a property of a loader does not hold.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/base/Log.h"

namespace kelvaro_fuzz {

inline void QuietLog() { engine::Log::SetOutputEnabled(false); }

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A broken property is a finding like a crash: libFuzzer keeps the input that caused it.
[[noreturn]] inline void Broken(std::string_view what, std::string_view detail = {}) {
    std::fprintf(stderr, "fuzz property broken: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace kelvaro_fuzz
