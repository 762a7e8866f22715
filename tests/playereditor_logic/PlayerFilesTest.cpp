/*
 * Tests how the player editor parses and loads its known-players file and its club and country
 * code files, all read from the start folder. The fixture removes all three files before and after
 * each test, so every case sees only the files it writes. Header parsing fills a ColumnMap of five
 * column indices. Line parsing uses that map to rebuild each line in the order name, grade, club,
 * country, rating, and LoadPlayerFile runs both over a whole file. Failures surface as ETour
 * operator errors, which OperatorErrorOf catches and turns into their text.
 */
#include "common/TestFolder.h"
#include "playereditor/PlayerFiles.h"
#include "tools/ETour.h"
#include "tools/Platform.h"
#include "tools/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using PlayerMaster::ColumnMap;

// These are the file names the code under test reads from the start folder; FileOf joins each one
// onto Platform::StartFolder.
constexpr const char* kPlayerFile = "GoPlayers.kpi";
constexpr const char* kClubFile = "GoClubCode.kpi";
constexpr const char* kLandFile = "GoLandCode.kpi";

// The start folder starts every test without the player editor's files.
class PlayerFiles : public ::testing::Test {
 protected:
  // Removing the files in both SetUp and TearDown keeps a file left by a failed test from reaching
  // the next one.
  void SetUp() override { RemoveFiles(); }
  void TearDown() override { RemoveFiles(); }

  static std::filesystem::path FileOf(const char* name) { return Platform::StartFolder() / name; }
  // Writes the exact bytes given, so a test can plant a byte order mark, CR LF ends or text that
  // is not UTF-8.
  static void Write(const char* name, const std::string& bytes) {
    TestSupport::WriteFileBytes(FileOf(name), bytes);
  }

 private:
  static void RemoveFiles() {
    for (const char* name : {kPlayerFile, kClubFile, kLandFile}) std::filesystem::remove(FileOf(name));
  }
};

// Runs load and expects it to raise an operator error with a plain text;
// returns that text.
std::string OperatorErrorOf(const std::function<void()>& load) {
  // If load returns without throwing, control falls through to ADD_FAILURE and an empty text, so
  // the caller's own comparison fails too. Exceptions of any other type are not caught and escape
  // to gtest.
  try {
    load();
  } catch (const ToolsGUI::ETour& e) {
    EXPECT_EQ(e.errorClass(), ErrorClasses::Operator);
    return e.what();
  }
  ADD_FAILURE() << "no ETour raised";
  return {};
}

// --- Known-players header and lines ----------------------------------------------

TEST_F(PlayerFiles, HeaderParserFindsTheKeywordColumns) {
  struct Case {
    const char* name;
    const char* header;
    int result;
    ColumnMap columns;
  };
  // Each map lists the columns of NAME-FG, GRADE, CLUB, COUNTRY and RATING, with -1 where one is
  // absent. A success returns the field count. A failure returns -1 for an empty header, -2 for
  // fewer than four fields, and -3 to -6 for a missing name, grade, club or country. Keywords
  // match in any case but must match exactly, and fields past the sixth are not read. The keywords
  // found are still recorded after a missing-keyword failure.
  const Case cases[] = {
      {"all five", "NAME-FG\tGRADE\tCLUB\tCOUNTRY\tRATING", 5, {0, 1, 2, 3, 4}},
      {"any case, no rating", "name-fg\tGrade\tclub\tCOUNTRY", 4, {0, 1, 2, 3, -1}},
      {"reverse order", "COUNTRY\tCLUB\tGRADE\tNAME-FG", 4, {3, 2, 1, 0, -1}},
      {"unknown field ignored", "ID\tNAME-FG\tGRADE\tCLUB\tCOUNTRY", 5, {1, 2, 3, 4, -1}},
      {"later column of a twin wins", "NAME-FG\tGRADE\tCLUB\tCOUNTRY\tGRADE", 5, {0, 4, 2, 3, -1}},
      {"empty field counts as a column", "NAME-FG\t\tGRADE\tCLUB\tCOUNTRY", 5, {0, 2, 3, 4, -1}},
      {"empty", "", -1, {-1, -1, -1, -1, -1}},
      {"three fields", "NAME-FG\tGRADE\tCLUB", -2, {-1, -1, -1, -1, -1}},
      {"no name, no grade", "CLUB\tCOUNTRY\tRATING\tX", -3, {-1, -1, 0, 1, 2}},
      {"no club", "NAME-FG\tGRADE\tTEAM\tCOUNTRY", -5, {0, 1, -1, 3, -1}},
      {"blank around a keyword", "NAME-FG\tGRADE \tCLUB\tCOUNTRY", -4, {0, -1, 2, 3, -1}},
      {"seventh field not read", "NAME-FG\tGRADE\tCLUB\tA\tB\tC\tCOUNTRY", -6, {0, 1, 2, -1, -1}},
  };
  for (const Case& c : cases) {
    // Every entry starts at 7, so the check proves the parser writes all five entries, -1s
    // included, on success and on failure alike.
    ColumnMap columns{7, 7, 7, 7, 7};
    EXPECT_EQ(PlayerMaster::ParsePlayerHeader(c.header, columns), c.result) << c.name;
    EXPECT_EQ(columns, c.columns) << c.name;
  }
}

TEST_F(PlayerFiles, LineParserRebuildsTheStandardOrder) {
  const ColumnMap standard{0, 1, 2, 3, 4};
  const ColumnMap reversed{3, 2, 1, 0, -1};
  struct Case {
    const char* name;
    ColumnMap columns;
    const char* line;
    const char* out;  // nullptr: the line is refused
  };
  // The accepted rows show the normalising. The first name word becomes the surname before a
  // comma, the later words are joined by single blanks, and every word is capitalised. The grade
  // letter is lowered, and the club is trimmed with inner runs of blanks collapsed. A fifth field
  // is always present, even when it is empty.
  const Case cases[] = {
      {"cleaned and normalised", standard, "smith,adam\t3D\tSome  Club\tUK\t1850",
       "Smith,Adam\t3d\tSome Club\tUK\t1850"},
      {"reverse columns, no rating", reversed, "UK\t Bath \t12K\thart  anna mae",
       "Hart,Anna Mae\t12k\tBath\tUK\t"},
      {"rating left empty", standard, "Hart,Anna\t2k\tBath\tUK", "Hart,Anna\t2k\tBath\tUK\t"},
      {"empty field keeps its place", standard, "Hart,Anna\t\tBath\tUK\t1500", "Hart,Anna\t\tBath\tUK\t1500"},
      {"after the sixth field ignored", standard, "Hart,Anna\t2k\tBath\tUK\t1500\tx\ty",
       "Hart,Anna\t2k\tBath\tUK\t1500"},
      {"three fields", standard, "Hart,Anna\t2k\tBath", nullptr},
      {"four fields, three empty", standard, "Hart,Anna\t\t\t", nullptr},
      {"empty line", standard, "", nullptr},
      {"name refused", standard, "Hart2,Anna\t2k\tBath\tUK", nullptr},
      {"name column empty", standard, "\t2k\tBath\tUK\t1500", nullptr},
  };
  for (const Case& c : cases) {
    // A refused line must leave out exactly as it was, which this sentinel text checks.
    std::string out = "untouched";
    EXPECT_EQ(PlayerMaster::ParsePlayerLine(c.columns, c.line, out), c.out != nullptr) << c.name;
    EXPECT_EQ(out, c.out ? c.out : "untouched") << c.name;
  }
}

TEST_F(PlayerFiles, LowerGradeLetterTouchesTheLastCharacterOnly) {
  // Only a final letter is lowered: digits, an already lower letter and an empty text are left as
  // they are.
  for (const auto& [in, out] : {std::pair{"3D", "3d"}, {"12K", "12k"}, {"1p", "1p"}, {"", ""}, {"K", "k"}}) {
    std::string grade = in;
    PlayerMaster::LowerGradeLetter(grade);
    EXPECT_EQ(grade, out) << in;
  }
}

// --- Loading the known-players file --------------------------------------------------

TEST_F(PlayerFiles, LoadsUtf8WithBomAndCrLfInStandardOrder) {
  // The header lists the four required keywords in reverse, so the loader must map columns back to
  // the standard order.
  Write(kPlayerFile,
        "\xEF\xBB\xBF"
        "COUNTRY\tCLUB\tGRADE\tNAME-FG\r\n"
        "\xC3\x96sterreich\tZ\xC3\xBCrich\t3D\tsmith,adam\r\n"
        "UK\tBath\t12k\thart anna\r\n");
  // The stale entry must be gone afterwards, because loading replaces the list rather than adding
  // to it.
  QStringList known{"stale line"};
  PlayerMaster::LoadPlayerFile(known);
  // With no RATING column, each rebuilt line still ends in an empty fifth field.
  EXPECT_EQ(known, (QStringList{QString::fromUtf8("Smith,Adam\t3d\tZürich\tÖsterreich\t"),
                                "Hart,Anna\t12k\tBath\tUK\t"}));
}

TEST_F(PlayerFiles, Loads1252WithLfAndRating) {
  // With no byte order mark and bytes that are not valid UTF-8, the file is read as Windows-1252;
  // the expected lines show the text in that encoding.
  Write(kPlayerFile,
        "NAME-FG\tGRADE\tCLUB\tCOUNTRY\tRATING\n"
        "Hart,Anna\t1d\tM\xFCnchen\tDE\t2100\n"
        "Smith,Adam\t5k\t\x80uro Club\tUK\t1650");  // no line end on the last line
  QStringList known;
  PlayerMaster::LoadPlayerFile(known);
  EXPECT_EQ(known, (QStringList{QString::fromUtf8("Hart,Anna\t1d\tMünchen\tDE\t2100"),
                                QString::fromUtf8("Smith,Adam\t5k\t€uro Club\tUK\t1650")}));
}

TEST_F(PlayerFiles, FileErrorsLeaveNoLineInTheFilesOwnLayout) {
  struct Case {
    const char* name;
    const char* contents;  // nullptr: no file
    const char* text;
    QStringList known;  // the list after the error
  };
  // The header error text lists the required keywords joined by tildes. It is the same for a
  // missing keyword as for too few fields.
  const char* badHeaderText =
      "Error in header of GoPlayers.kpi\nThe header must contain the fields:\n"
      "NAME-FG~GRADE~CLUB~COUNTRY in any order.\n";
  const Case cases[] = {
      {"missing file", nullptr, "Missing or corrupt GoPlayers.kpi", {}},
      {"header only", "NAME-FG\tGRADE\tCLUB\tCOUNTRY\r\n", "Too few lines in GoPlayers.kpi", {}},
      {"empty file", "", "Too few lines in GoPlayers.kpi", {}},
      {"header without CLUB",
       "NAME-FG\tGRADE\tTEAM\tCOUNTRY\r\nHart,Anna\t2k\tBath\tUK\r\n",
       badHeaderText,
       {}},
      {"three header fields", "NAME-FG\tGRADE\tCLUB\r\nHart,Anna\t2k\tBath\r\n", badHeaderText, {}},
      {"short line 3",
       "COUNTRY\tCLUB\tGRADE\tNAME-FG\r\nUK\tBath\t2k\tHart,Anna\r\nUK\tBath\t3k\tLee,Bo\r\n"
       "UK\tBath\tKay,Cy\r\nUK\tBath\t5k\tDu,Di\r\n",
       "Error in line 3 of GoPlayers.kpi\nPossible format error or missing fields.\n",
       {"Hart,Anna\t2k\tBath\tUK\t", "Lee,Bo\t3k\tBath\tUK\t"}},
      {"empty line 2",
       "NAME-FG\tGRADE\tCLUB\tCOUNTRY\nHart,Anna\t2k\tBath\tUK\n\nLee,Bo\t3k\tBath\tUK\n",
       "Error in line 2 of GoPlayers.kpi\nPossible format error or missing fields.\n",
       {"Hart,Anna\t2k\tBath\tUK\t"}},
      {"bad name on line 1",
       "NAME-FG\tGRADE\tCLUB\tCOUNTRY\nHart-,Anna\t2k\tBath\tUK\n",
       "Error in line 1 of GoPlayers.kpi\nPossible format error or missing fields.\n",
       {}},
  };
  for (const Case& c : cases) {
    // Each row starts with no file, so the missing-file row is not spoiled by the row before it.
    std::filesystem::remove(FileOf(kPlayerFile));
    if (c.contents) Write(kPlayerFile, c.contents);
    // The list is seeded with a stale line to show it is dropped even when loading fails.
    QStringList known{"Old,Line\t1k\tX\tY\t"};
    EXPECT_EQ(OperatorErrorOf([&] { PlayerMaster::LoadPlayerFile(known); }), c.text) << c.name;
    EXPECT_EQ(known, c.known) << c.name;
  }
}

// --- Club and country code files ----------------------------------------------------

TEST_F(PlayerFiles, CodeFilesAddEachNameOnce) {
  // Duplicates are found without regard to case, against names already in the list as well as
  // those just read, so bat=BATH and OXF=Oxford Go Club add nothing. The name is read from the
  // fourth character on, whatever the third one is, as DE:Germany and FR Frankreich show. A
  // one-letter name is accepted.
  Write(kClubFile, "BAT=Bath\r\nbat=BATH\r\nOXF=Oxford Go Club\r\nZZZ=Z\r\nZUR=Z\xC3\xBCrich\r\n");
  Write(kLandFile, "UK=United Kingdom\nDE:Germany\nFR Frankreich\n");
  QStringList clubs{"Oxford go club", "Cambridge"};
  QStringList countries{"Japan"};
  PlayerMaster::LoadCodeLists(clubs, countries);
  EXPECT_EQ(clubs, (QStringList{"Oxford go club", "Cambridge", "Bath", "Z", QString::fromUtf8("Zürich")}));
  EXPECT_EQ(countries, (QStringList{"Japan", "United Kingdom", "Germany", "Frankreich"}));
}

// Missing code files are not an error: LoadCodeLists neither throws nor changes either list.
TEST_F(PlayerFiles, NoCodeFilesLeaveTheListsAlone) {
  QStringList clubs{"Bath"};
  QStringList countries;
  EXPECT_NO_THROW(PlayerMaster::LoadCodeLists(clubs, countries));
  EXPECT_EQ(clubs, QStringList{"Bath"});
  EXPECT_TRUE(countries.isEmpty());
}

TEST_F(PlayerFiles, ShortCodeLineIsASyntaxErrorAndStopsTheLoad) {
  Write(kClubFile, "BAT=Bath\r\nOX=\r\nCAM=Cambridge\r\n");
  Write(kLandFile, "UK=United Kingdom\r\n");
  QStringList clubs;
  QStringList countries;
  // The error text is a fixed lead, then the full path on its own indented line, then the
  // one-based line number, with CR LF breaks between them.
  const std::string expected =
      "Region file: \r\n   " + FileOf(kClubFile).string() + "\r\nhas syntax errors in line: 2";
  EXPECT_EQ(OperatorErrorOf([&] { PlayerMaster::LoadCodeLists(clubs, countries); }), expected);
  EXPECT_EQ(clubs, QStringList{"Bath"});  // names before the bad line stay
  // The error ends the load before the country file is read.
  EXPECT_TRUE(countries.isEmpty());       // the country file is not read

  // An empty line is too short as well; so is a country line of two characters.
  Write(kClubFile, "BAT=Bath\r\n");
  Write(kLandFile, "UK=United Kingdom\r\n\r\nDE=Germany\r\n");
  EXPECT_EQ(OperatorErrorOf([&] { PlayerMaster::LoadCodeLists(clubs, countries); }),
            "Region file: \r\n   " + FileOf(kLandFile).string() + "\r\nhas syntax errors in line: 2");
  EXPECT_EQ(countries, QStringList{"United Kingdom"});
}

TEST_F(PlayerFiles, UnreadableCodeFileIsReportedWithItsModule) {
  QStringList names;
  // LoadFromFile is called directly on a file that does not exist.
  const std::string text = OperatorErrorOf(
      [&] { PlayerMaster::LoadFromFile(3, Platform::StartFolder() / "NoSuchCodes.kpi", names); });
  // The text holds the error class, module and method between tildes, followed by the message.
  EXPECT_EQ(text, "~OPERATOR ERROR~PlayerMaster~LoadFromFile~Not enough memory - see Help for advice.~");
  EXPECT_TRUE(names.isEmpty());
}

}  // namespace
