#pragma once
// The ordering rules of the draw toolkit's sorts: function objects over
// slots, "a before b", each carrying the key or setting of the filter that
// sorts with it. Every one is a strict weak order, as std::sort needs; the
// filters check their stretch before sorting, so every slot is a player.

#include "draw/PairTool.h"
#include "model/TourMaster.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace PairTool::Orders {

// The player of a slot that the draw order holds.
inline const GPlayer& At(int slot) { return *TheTourMaster.bySlot[static_cast<std::size_t>(slot)]; }

// Waiting players first; among them the higher McMahon score first.
struct ByScore {
  bool operator()(int a, int b) const {
    const GPlayer& pa = At(a);
    const GPlayer& pb = At(b);
    if (pa.ReadyForDraw() != pb.ReadyForDraw()) return pa.ReadyForDraw();
    return pa.ReadyForDraw() && pa.score > pb.score;
  }
};

// Other countries before the key country; within each, players free of the
// key club (no club, or another) before its members. Rank is its key.
struct BySegregation {
  const std::string& countryKey;
  const std::string& clubKey;

  int Rank(const GPlayer& p) const {
    const bool keyClub = p.club == clubKey && p.club != NoClub;
    return (p.country == countryKey ? 2 : 0) + (keyClub ? 1 : 0);
  }
  bool operator()(int a, int b) const { return Rank(At(a)) < Rank(At(b)); }
};

// Direction -1: fewer country repeats first, then fewer club repeats; +1
// the larger counts first.
struct ByRepeatCounts {
  int direction;

  bool operator()(int a, int b) const {
    const GPlayer& pa = At(a);
    const GPlayer& pb = At(b);
    const int country = (pa.marks[0] - pb.marks[0]) * direction;
    if (country != 0) return country > 0;
    return (pa.marks[1] - pb.marks[1]) * direction > 0;
  }
};

// Waiting first; attribute in "*~-+: " order (one outside it first); letter
// codes ascending, digit codes descending, blank codes, other codes; slot.
struct ByGroupCode {
  static int CodeClass(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return 0;
    if (c >= '0' && c <= '9') return 1;
    return c == ' ' ? 2 : 3;
  }
  bool operator()(int a, int b) const {
    const GPlayer& pa = At(a);
    const GPlayer& pb = At(b);
    if (pa.ReadyForDraw() != pb.ReadyForDraw()) return pa.ReadyForDraw();
    const int attributeA = AttributeIndex(pa.group);
    const int attributeB = AttributeIndex(pb.group);
    if (attributeA != attributeB) return attributeA < attributeB;
    const char idA = pa.group.empty() ? '\0' : pa.group[0];
    const char idB = pb.group.empty() ? '\0' : pb.group[0];
    const int classA = CodeClass(idA);
    if (classA != CodeClass(idB)) return classA < CodeClass(idB);
    if (classA == 0 && idA != idB) return idA < idB;
    if (classA == 1 && idA != idB) return idA > idB;
    return a < b;
  }
};

// keyFirst: the players of code first; otherwise the players of code last.
struct ByGroupKey {
  const std::string& code;
  bool keyFirst;

  bool operator()(int a, int b) const {
    const bool keyA = At(a).group == code;
    const bool keyB = At(b).group == code;
    return keyA != keyB && keyA == keyFirst;
  }
};

// Fewer in-group options first.
struct ByGroupOptions {
  bool operator()(int a, int b) const { return At(a).inGroupOptions < At(b).inGroupOptions; }
};

// The preference of a float mode. Modes 1 and 2
// prefer a player only when he beats the other on both counts, so it is no
// strict weak order; it serves to find where the leading run ends.
struct FloatPreference {
  int mode;

  bool operator()(int a, int b) const {
    const GPlayer& pa = At(a);
    const GPlayer& pb = At(b);
    switch (mode) {
      case 1:
        return pa.floatDownWon > pb.floatDownWon && pa.floatBalance < pb.floatBalance;
      case 2:
        return pa.floatUpLost > pb.floatUpLost && pa.floatBalance > pb.floatBalance;
      default:
        return pa.floatCount < pb.floatCount;
    }
  }
};

// The sort order of a float mode. Mode 3 is the preference itself; modes 1
// and 2 sort by one key that rises with both counts the preference reads
// (down-won less balance, up-lost plus balance), so a preferred player
// always comes first and the top player is preferred by none.
struct ByFloat {
  int mode;

  static int Key(const GPlayer& p, int mode) {
    if (mode == 1) return p.floatDownWon - p.floatBalance;
    if (mode == 2) return p.floatUpLost + p.floatBalance;
    return -p.floatCount;
  }
  bool operator()(int a, int b) const { return Key(At(a), mode) > Key(At(b), mode); }
};

// Players who can float in direction (float option direction or 3) first.
struct ByFloatOption {
  int direction;

  bool Matches(const GPlayer& p) const { return p.floatOption == direction || p.floatOption == 3; }
  bool operator()(int a, int b) const { return Matches(At(a)) && !Matches(At(b)); }
};

// Mode 1 smaller colour balance first; 2 larger first; 0 larger absolute
// balance first, then the smaller balance.
struct ByColourBalance {
  int mode;

  // A key that rises as the order goes: balances are 8-bit.
  static std::uint64_t Key(const GPlayer& p, int mode) {
    const int balance = p.colourBalance;
    if (mode == 1) return static_cast<std::uint64_t>(balance + 128);
    if (mode == 2) return static_cast<std::uint64_t>(127 - balance);
    return static_cast<std::uint64_t>((128 - std::abs(balance)) * 256 + balance + 128);
  }
  bool operator()(int a, int b) const { return Key(At(a), mode) < Key(At(b), mode); }
};

// Players without the unavailable mark first.
struct AvailableFirst {
  bool operator()(int a, int b) const { return At(a).marks[0] == 0 && At(b).marks[0] != 0; }
};

}  // namespace PairTool::Orders
