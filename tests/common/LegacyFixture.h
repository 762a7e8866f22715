#pragma once
// A legacy tournament file for the tests that open one.

#include <string>

namespace TestSupport {

// The bytes of a legacy file of one completed round of two players: Ann Lee
// (Black) beats Bo Chan on board 1. Its header names it storedName.
std::string OneRoundLegacyBytes(const std::string& storedName);

}  // namespace TestSupport
