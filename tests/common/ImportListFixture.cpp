/*
 * Builds player lists in the import format from fixed tables of names, grades, clubs and
 * countries, and writes them into the test folder. PlayerListLines pairs each of the 20 family
 * names with each of the 10 given names, so it gives at most 200 distinct players. WritePlayerList
 * turns any lines into a file.
 */
#include "common/ImportListFixture.h"

#include "common/TestFolder.h"

#include <array>
#include <cstddef>

namespace TestSupport {

namespace {

constexpr std::array<const char*, 20> FamilyNames = {
    "Archer", "Bishop", "Chapman", "Draper", "Fletcher", "Gardner", "Hunter", "Mason", "Miller", "Norris",
    "Parker", "Porter", "Ryder",   "Sawyer", "Slater",   "Tanner",  "Turner", "Walsh", "Weaver", "Wright"};
constexpr std::array<const char*, 10> GivenNames = {"Amy",  "Ben",  "Cara", "Dan",  "Eve",
                                                    "Finn", "Gina", "Hugo", "Iris", "Jack"};
constexpr std::array<const char*, 5> Clubs = {"Milton Keynes", "Stratford-upon-Avon", "Bath", "West Surrey",
                                              "Newcastle-upon-Tyne"};
constexpr std::array<const char*, 3> Countries = {"England", "Wales", "Ireland"};
constexpr std::array<const char*, 8> Grades = {"20k", "15k", "10k", "5k", "1k", "1d", "2d", "4d"};

template <std::size_t N>
const char* Cycle(const std::array<const char*, N>& items, int i) {
  // Wraps i round the table: with 8 grades, player 9 gets index 1, "15k".
  return items[static_cast<std::size_t>(i) % N];
}

}  // namespace

std::filesystem::path WritePlayerList(const std::string& name, const std::vector<std::string>& lines,
                                      bool byteOrderMark) {
  std::string bytes = byteOrderMark ? "\xEF\xBB\xBF" : "";
  // Every line, the last included, ends in CR LF.
  for (const std::string& line : lines) bytes += line + "\r\n";
  const std::filesystem::path file = TestFolder() / name;
  WriteFileBytes(file, bytes);
  return file;
}

std::vector<std::string> PlayerListLines(int count) {
  std::vector<std::string> lines = {"Family\tGiven\tGrade\tClub\tCountry\tReg\tNote"};
  for (int i = 0; i < count && i < static_cast<int>(FamilyNames.size() * GivenNames.size()); ++i) {
    // The given name changes every 20 players, so family names run fastest: player 20 is "Archer
    // Ben". The loop's limit of 200 keeps this index below 10.
    const char* given = GivenNames[static_cast<std::size_t>(i) / FamilyNames.size()];
    // An empty Reg or Note keeps its TAB, so every line has seven fields.
    lines.push_back(std::string(Cycle(FamilyNames, i)) + "\t" + given + "\t" + Cycle(Grades, i) + "\t" +
                    Cycle(Clubs, i) + "\t" + Cycle(Countries, i) + "\t" + (i % 3 == 0 ? "r" : "") + "\t" +
                    (i % 7 == 0 ? "late arrival" : ""));
  }
  return lines;
}

}  // namespace TestSupport
