#pragma once
// Every test process works in a temporary folder of its own, which is also
// the program's start folder; nothing is written into the source tree.

#include <filesystem>
#include <string>

namespace TestSupport {

// The temporary folder this test process runs in.
const std::filesystem::path& TestFolder();

// A path in the source tree (for reading checked-in files only).
std::filesystem::path SourcePath(const std::string& relative);

// Reads a whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);

// Runs every test with the temporary folder as current and start folder,
// then removes the folder; returns the test run's result.
int RunTestsInTestFolder();

// Writes bytes to a file, replacing it.
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace TestSupport
