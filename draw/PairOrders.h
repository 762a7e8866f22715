#pragma once
// The ordering rules of the draw toolkit's sorts: function objects over
// slots, "a before b", each carrying the key or setting of the filter that
// sorts with it. Every one is a strict weak order, as std::sort needs; the
// filters check their stretch before sorting, so every slot is a player.
// A rule that a filter sorts by key is defined by that key: its Key gives
// each player one number, and the rule compares those numbers, so the rule
// and the keyed sort cannot part.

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

// Waiting players first; among them the higher McMahon score first. The
// key falls as the order goes: a waiting player's score, and for the others
// a number below every (16-bit) score.
struct ByScore {
  static constexpr int NotWaiting = -1'000'000;

  static int Key(const GPlayer& p) { return p.ReadyForDraw() ? p.score : NotWaiting; }
  bool operator()(int a, int b) const { return Key(At(a)) > Key(At(b)); }
};

// Other countries before the key country; within each, players free of the
// key club (no club, or another) before its members.
struct BySegregation {
  // The key's parts: of the key country, of the key club.
  static constexpr int OfKeyCountry = 2;
  static constexpr int OfKeyClub = 1;
  // Both: the players the segregation keeps apart from the rest.
  static constexpr int OfKeyCountryAndClub = OfKeyCountry + OfKeyClub;

  const std::string& countryKey;
  const std::string& clubKey;

  int Key(const GPlayer& p) const {
    const bool keyClub = p.club == clubKey && p.club != NoClub;
    return (p.country == countryKey ? OfKeyCountry : 0) + (keyClub ? OfKeyClub : 0);
  }
  bool operator()(int a, int b) const { return Key(At(a)) < Key(At(b)); }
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

// Fewer in-group options first. The key lifts the 16-bit count above 0, as
// the stable sort needs (keys from 0 to below 2^32).
struct ByGroupOptions {
  static std::uint32_t Key(const GPlayer& p) { return static_cast<std::uint32_t>(p.inGroupOptions + 32768); }
  bool operator()(int a, int b) const { return Key(At(a)) < Key(At(b)); }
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

  int Key(const GPlayer& p) const {
    if (mode == 1) return p.floatDownWon - p.floatBalance;
    if (mode == 2) return p.floatUpLost + p.floatBalance;
    return -p.floatCount;
  }
  bool operator()(int a, int b) const { return Key(At(a)) > Key(At(b)); }
};

// Players who can float in direction (float option direction or 3) first.
struct ByFloatOption {
  int direction;

  bool Matches(const GPlayer& p) const { return p.floatOption == direction || p.floatOption == 3; }
  std::uint32_t Key(const GPlayer& p) const { return Matches(p) ? 0 : 1; }
  bool operator()(int a, int b) const { return Key(At(a)) < Key(At(b)); }
};

// Mode 1 smaller colour balance first; 2 larger first; 0 larger absolute
// balance first, then the smaller balance.
struct ByColourBalance {
  int mode;

  // A key that rises as the order goes: balances are 8-bit.
  std::uint32_t Key(const GPlayer& p) const {
    const int balance = p.colourBalance;
    if (mode == 1) return static_cast<std::uint32_t>(balance + 128);
    if (mode == 2) return static_cast<std::uint32_t>(127 - balance);
    return static_cast<std::uint32_t>((128 - std::abs(balance)) * 256 + balance + 128);
  }
  bool operator()(int a, int b) const { return Key(At(a)) < Key(At(b)); }
};

// Players without the unavailable mark first.
struct AvailableFirst {
  static std::uint32_t Key(const GPlayer& p) { return p.marks[0] == 0 ? 0 : 1; }
  bool operator()(int a, int b) const { return Key(At(a)) < Key(At(b)); }
};

}  // namespace PairTool::Orders
