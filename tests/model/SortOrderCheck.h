#pragma once
// Checks that a comparator over slots is a strict weak order on a set of
// slots, as std::sort requires: irreflexive, asymmetric, transitive, and
// with incomparability transitive too.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

template <typename Less>
testing::AssertionResult IsStrictWeakOrder(const Less& less, const std::vector<std::uint32_t>& slots) {
  const auto name = [](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return " at slots " + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c);
  };
  for (std::uint32_t a : slots) {
    if (less(a, a)) return testing::AssertionFailure() << "not irreflexive" << name(a, a, a);
    for (std::uint32_t b : slots) {
      if (less(a, b) && less(b, a)) return testing::AssertionFailure() << "not asymmetric" << name(a, b, b);
      for (std::uint32_t c : slots) {
        if (less(a, b) && less(b, c) && !less(a, c)) {
          return testing::AssertionFailure() << "not transitive" << name(a, b, c);
        }
        const bool abEqual = !less(a, b) && !less(b, a);
        const bool bcEqual = !less(b, c) && !less(c, b);
        if (abEqual && bcEqual && (less(a, c) || less(c, a))) {
          return testing::AssertionFailure() << "incomparability not transitive" << name(a, b, c);
        }
      }
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace TestSupport
