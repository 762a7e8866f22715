#pragma once
// Damaged copies of a sound tournament file for the robustness tests: cut
// short, bytes overwritten anywhere, whole header and player fields set to
// small or extreme values, codes-area entries broken, bytes appended. Every
// choice comes from one seeded generator, so that a failing case repeats.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace TestSupport {

class TourFileMutator {
 public:
  explicit TourFileMutator(unsigned seed) : random_(seed) {}

  // One damaged copy of good, a whole tournament file. Half the time the
  // size field is made to agree with the new size, so that the damage
  // reaches the checks behind the stamp block.
  std::string Damage(const std::string& good);

  // A number below n (0 for n 0).
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : random_() % n; }

 private:
  char Byte() { return static_cast<char>(random_() & 0xFF); }
  // A value that often sits on a boundary: 0, 1, -1, the edges of the
  // field's width, a few small numbers, or anything.
  std::uint32_t EdgeValue();
  // One field of one player record of good set to an edge value.
  void DamagePlayerField(std::string& bytes);
  // One length byte of the codes area changed.
  void DamageCodeLength(std::string& bytes);

  std::mt19937 random_;
};

}  // namespace TestSupport
