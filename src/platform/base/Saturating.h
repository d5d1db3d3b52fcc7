#pragma once
// Counters that stop at their largest value instead of overflowing: a signed overflow is undefined
// behaviour, and a counter that wrapped would start again from its smallest value.

#include <limits>
#include <type_traits>

namespace engine {

template <class T>
constexpr T SaturatingAdd(T counter, T step) {
    static_assert(std::is_integral_v<T>, "a counter is a whole number");
    if (step > 0 && counter > std::numeric_limits<T>::max() - step) return std::numeric_limits<T>::max();
    if constexpr (std::is_signed_v<T>) {
        if (step < 0 && counter < std::numeric_limits<T>::min() - step) return std::numeric_limits<T>::min();
    }
    return static_cast<T>(counter + step);
}

template <class T>
constexpr void SaturatingIncrement(T& counter) {
    counter = SaturatingAdd(counter, T{1});
}

}  // namespace engine
