// Included before every source of the browser build: what its older standard library lacks of C++20, in
// the standard's own names, so the game's code reads the same on every platform.
#pragma once

#include <bit>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
