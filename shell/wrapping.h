#pragma once
// Integer arithmetic that wraps at 32 bits, as the view's sizes always did (a stored
// "SizeInc" of 2147483647 must not make the arithmetic undefined).

#include <cstdint>

namespace trovik {

inline int WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline int WrapSub(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline int WrapMul(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace trovik
