/*
 * Holds the draw's parameters: the attempt count, criteria, weights, draw mode, incomplete chance,
 * and the model, actual and per-trial pair counts, each kept as three 16-bit values. CopyTo copies
 * them and caps the attempts at MaxAttempts. ToImage writes these fields little-endian in a fixed
 * order, and FromImage reads them back in that same order, so the two and ImageSize must change
 * together.
 */
#include "model/PairPars.h"

#include "tools/BinaryFile.h"

#include <algorithm>
#include <cassert>

namespace LE = Tools::LittleEndian;

PairPars::PairPars() = default;

void PairPars::Assign(const PairPars& other) { *this = other; }

void PairPars::CopyTo(PairPars* other) const {
  if (other == nullptr) return;
  other->Assign(*this);
  // Anything above 30 would leave Attempts() at 0 and every later draw
  // refusing to run, so the most the draw can use is stored instead.
  other->attempts_ = std::min(attempts_, static_cast<std::int32_t>(MaxAttempts));
}

// CopyTo returns early on a null p, so resetting a null pointer does nothing.
void PairPars::Reset(PairPars* p) { PairPars().CopyTo(p); }

// A stored count outside 1 to MaxAttempts reads as 0, including a zero or negative count taken
// from an image.
int PairPars::Attempts() const { return attempts_ >= 1 && attempts_ <= MaxAttempts ? attempts_ : 0; }

// Narrows each count to 16 bits in the order uneven, club, land, the order Load reads them back.
PairPars::StoredCount PairPars::Store(const PairMaster::PairCount& count) {
  return {static_cast<std::int16_t>(count.uneven), static_cast<std::int16_t>(count.club),
          static_cast<std::int16_t>(count.land)};
}

PairMaster::PairCount PairPars::Load(const StoredCount& count) { return {count[0], count[1], count[2]}; }

void PairPars::SetCounts(const PairMaster::PairCount& model, const PairMaster::PairCount& actual,
                         const std::vector<PairMaster::PairCount>& trials) {
  model_ = Store(model);
  actual_ = Store(actual);
  // A trials list longer than the stored slots is dropped whole, while model and actual are still
  // stored; a shorter list overwrites only the leading slots.
  if (trials.size() > trials_.size()) return;
  std::transform(trials.begin(), trials.end(), trials_.begin(), Store);
}

void PairPars::GetCounts(PairMaster::PairCount& model, PairMaster::PairCount& actual,
                         std::vector<PairMaster::PairCount>& trials) const {
  model = Load(model_);
  actual = Load(actual_);
  // The size of the caller's trials vector sets how many stored trials it gets; asking for more
  // than are stored leaves it untouched.
  if (trials.size() > trials_.size()) return;
  std::transform(trials_.begin(), trials_.begin() + static_cast<std::ptrdiff_t>(trials.size()),
                 trials.begin(), Load);
}

// Only model and actual are cleared; the stored trial counts keep their values.
void PairPars::ClearCounts() {
  model_ = Store(PairMaster::PairCount{});
  actual_ = Store(PairMaster::PairCount{});
}

PairPars::Image PairPars::ToImage() const {
  std::vector<unsigned char> bytes;
  bytes.reserve(ImageSize);
  const auto putCount = [&bytes](const StoredCount& count) {
    for (std::int16_t value : count) LE::Put16(bytes, static_cast<std::uint16_t>(value));
  };
  LE::Put32(bytes, static_cast<std::uint32_t>(attempts_));
  for (std::int32_t criterion : criteria_) LE::Put32(bytes, static_cast<std::uint32_t>(criterion));
  for (double weight : weights_) LE::PutDouble(bytes, weight);
  LE::Put8(bytes, ToByte(drawMode_));
  LE::Put8(bytes, incompleteChance_);
  putCount(model_);
  putCount(actual_);
  for (const StoredCount& trial : trials_) putCount(trial);
  // The writes must add up to ImageSize; a field added above without resizing the image trips this
  // in debug builds.
  assert(bytes.size() == ImageSize);
  Image image{};
  std::copy(bytes.begin(), bytes.end(), image.begin());
  return image;
}

PairPars PairPars::FromImage(const Image& image) {
  // The image has exactly the record's size, so no read can run short.
  Tools::ByteReader reader(image.data(), image.size());
  PairPars pars;
  const auto getCount = [&reader](StoredCount& count) {
    for (std::int16_t& value : count) reader.Get16(value);
  };
  // Each read here mirrors a write in ToImage, in the same order and width.
  reader.Get32(pars.attempts_);
  for (std::int32_t& criterion : pars.criteria_) reader.Get32(criterion);
  for (double& weight : pars.weights_) reader.GetDouble(weight);
  std::uint8_t mode = 0;
  reader.Get8(mode);
  pars.drawMode_ = FromByte<::DrawMode>(mode);
  reader.Get8(pars.incompleteChance_);
  getCount(pars.model_);
  getCount(pars.actual_);
  for (StoredCount& trial : pars.trials_) getCount(trial);
  return pars;
}
