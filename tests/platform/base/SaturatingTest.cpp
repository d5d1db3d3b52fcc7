/*
 * Checks, mostly at compile time, that saturating addition stops at the limits of signed and
 * unsigned types, so a broken case fails the build instead of a test run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/base/Saturating.h"

using engine::SaturatingAdd;
using engine::SaturatingIncrement;

namespace {

template <class T>
constexpr T Max() {
    return std::numeric_limits<T>::max();
}
template <class T>
constexpr T Min() {
    return std::numeric_limits<T>::min();
}

TEST(SaturatingCounter, StopsAtTheEndsInsteadOfWrapping) {
    static_assert(SaturatingAdd<int>(Max<int>() - 1, 1) == Max<int>());
    static_assert(SaturatingAdd<int>(Max<int>(), 1) == Max<int>());
    static_assert(SaturatingAdd<int>(Max<int>() - 2, 5) == Max<int>());
    static_assert(SaturatingAdd<int>(Min<int>() + 1, -3) == Min<int>());
    static_assert(SaturatingAdd<int>(-5, 3) == -2);
    static_assert(SaturatingAdd<std::int64_t>(Max<std::int64_t>(), 1) == Max<std::int64_t>());
    static_assert(SaturatingAdd<std::uint32_t>(Max<std::uint32_t>(), 1) == Max<std::uint32_t>());
    // 250 + 10 is 260, past the 255 that eight bits hold.
    static_assert(SaturatingAdd<std::uint8_t>(250, 10) == 255);

    // The first increment reaches the maximum and the second must leave it there.
    std::int32_t starts = Max<std::int32_t>() - 1;
    SaturatingIncrement(starts);
    SaturatingIncrement(starts);
    EXPECT_EQ(starts, Max<std::int32_t>());
}

}  // namespace
