#pragma once
// The pairing parameters every tournament carries: how many attempts the
// automatic draw makes, the training draw mode, the chance of an incomplete
// model draw, and the defect counts of the last draw for the pairing report.
// The tournament file stores the record as a 242-byte little-endian image.

#include <array>
#include <cstdint>
#include <vector>

#include "model/Values.h"

namespace PairMaster {

// The three defect counts of a draw; -1 in a field means not counted (no
// draw yet, or an incomplete attempt).
struct PairCount {
  // Games between players of uneven score.
  int uneven = -1;
  // Pairs of players of one club.
  int club = -1;
  // Pairs of players of one country.
  int land = -1;

  bool operator==(const PairCount&) const = default;
};

}  // namespace PairMaster

// The pairing parameters; copied field by field.
class PairPars {
 public:
  // Bytes of the record's image in the tournament file.
  static constexpr int ImageSize = 242;
  // The most attempts a draw makes, and the trial triples kept.
  static constexpr int MaxAttempts = 30;

  // The record's bytes as the file holds them.
  using Image = std::array<std::uint8_t, ImageSize>;

  // The defaults: 3 attempts, criteria 1, 2, 3, weights 1.0, Normal mode,
  // incomplete-draw chance 10, every count 0.
  PairPars();

  // Copies every field of other unchanged.
  void Assign(const PairPars& other);
  // Copies this record into other with the attempts cut to at most 30;
  // nothing when other is null.
  void CopyTo(PairPars* other) const;
  // p := the defaults; nothing when p is null.
  static void Reset(PairPars* p);

  // The attempts a draw makes: the stored number when 1 to 30, else 0 (the
  // draw then refuses to run).
  int Attempts() const;
  // The stored number of attempts as the director typed it.
  std::int32_t StoredAttempts() const { return attempts_; }
  void SetStoredAttempts(std::int32_t attempts) { attempts_ = attempts; }

  // The training draw mode (DrawModes); the file's byte as it was read.
  ::DrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(::DrawMode mode) { drawMode_ = mode; }

  // N of the incomplete model draw.
  std::uint8_t IncompleteChance() const { return incompleteChance_; }
  void SetIncompleteChance(std::uint8_t chance) { incompleteChance_ = chance; }

  // Stores MODEL, ACTUAL and, when trials has at most 30 elements, element
  // i as trial i + 1 (later trials keep theirs; more than 30 store none).
  // Each count is kept to its low 16 bits.
  void SetCounts(const PairMaster::PairCount& model, const PairMaster::PairCount& actual,
                 const std::vector<PairMaster::PairCount>& trials);
  // Reads MODEL, ACTUAL and, when trials has at most 30 elements, trial i + 1
  // into element i; the caller sizes trials to the counts it wants.
  void GetCounts(PairMaster::PairCount& model, PairMaster::PairCount& actual,
                 std::vector<PairMaster::PairCount>& trials) const;
  // MODEL and ACTUAL := not counted (-1 each).
  void ClearCounts();

  // The record in the file's layout: attempts, criteria, weights (IEEE
  // doubles), mode, chance, MODEL, ACTUAL, the 30 trials; little-endian.
  Image ToImage() const;
  // A record read back from its image.
  static PairPars FromImage(const Image& image);

 private:
  // A PairCount as stored: three 16-bit counts.
  using StoredCount = std::array<std::int16_t, 3>;

  static StoredCount Store(const PairMaster::PairCount& count);
  static PairMaster::PairCount Load(const StoredCount& count);

  std::int32_t attempts_ = 3;                          // used when 1 to 30
  std::array<std::int32_t, 3> criteria_{1, 2, 3};      // kept and stored; no draw step reads them
  std::array<double, 4> weights_{1.0, 1.0, 1.0, 1.0};  // kept and stored; no draw step reads them
  ::DrawMode drawMode_ = DrawModes::Normal;            // DrawModes
  std::uint8_t incompleteChance_ = 10;                 // N of the incomplete model draw
  StoredCount model_{};                                // estimated best counts
  StoredCount actual_{};                               // counts of the draw made
  std::array<StoredCount, MaxAttempts> trials_{};      // counts of attempt 1, 2, ...
};
