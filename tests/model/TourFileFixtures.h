#pragma once
// Shared pieces of the tournament file tests: sample tournaments, a text dump
// of every stored field for whole-tournament comparisons, whole-file save and
// load over the stream, and the check of a raised error.

#include "model/Tour.h"
#include "tools/ETour.h"

#include <cstdint>
#include <functional>
#include <string>

namespace TourFileTest {

// A tournament of count players and rounds rounds, drawn from seed: every
// stored field away from its default (rules, pairing area with spare bytes,
// rooms, reserved numbers), club and country entries all in use in order of
// first use, and games with results, byes, handicaps, komi, colours, floats
// and groups. Opponents and boards are in range; tie values, places and
// marks are set as well, to show that the file does not carry them.
GTour SampleTour(std::uint32_t count, int rounds, unsigned seed, const std::string& fileName);

// One line per stored field (the file name too), so that two tournaments
// compare as texts and a difference shows where it is.
std::string Dump(const GTour& tour);

// Writes tour as a whole new file under its file name.
void SaveWhole(GTour& tour);

// Loads the tournament file fileName into a new tournament.
GTour LoadWhole(const std::string& fileName);

// Writes the low width bytes of value at offset of bytes, lowest first.
void Set(std::string& bytes, std::size_t offset, long long value, int width);

// Runs action and checks that it raises ETour of class cls whose error text
// names the module, function and message of these string-table ids, and
// which names no file.
void ExpectError(const std::function<void()>& action, ErrorClass cls, int module, int function, int message);

// The same for a file refused as it is opened: an OPERATOR ERROR whose text
// is the plain error text and which names the refused file.
void ExpectRefusal(const std::function<void()>& action, int module, int function, int message,
                   const std::string& fileName);

}  // namespace TourFileTest
