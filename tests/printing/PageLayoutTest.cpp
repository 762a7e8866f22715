// Every printout on pages as the director may set the printer up: A4, A5
// or Letter, landscape or portrait, margins up to the widest the page
// set-up takes. Each keeps all of its text inside the page's printable
// area, prints every word of its heading whole on every page, sets no word
// over another, and what a page cannot hold goes on to the next one.

#include "PdfReadBack.h"
#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "printing/CardsPrintout.h"
#include "printing/DrawResPrintout.h"
#include "printing/PagePlan.h"
#include "printing/PageSetupTube.h"
#include "printing/PageTarget.h"
#include "printing/PrizeListPrintout.h"
#include "printing/RankListPlan.h"
#include "printing/RankListPrintout.h"
#include "printing/RegisterPlan.h"
#include "printing/RegisterPrintout.h"
#include "printing/TestPage.h"
#include "textfiles/PrintFiles.h"
#include "textfiles/RankFile.h"
#include "tools/ETour.h"
#include "tools/Text.h"

#include <gtest/gtest.h>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using PrintTest::Flat;
using PrintTest::InOrder;

constexpr double PointsPerMillimetre = 72.0 / 25.4;

// A page as Setup Printer lays it out.
struct PageCase {
  const char* name;
  QPageSize::PageSizeId paper;
  QPageLayout::Orientation orientation;
  QMarginsF margins;  // millimetres: left, top, right, bottom
  // The rows of the long lists: four digits where a page holds enough rows
  // that they take few pages.
  int listRows = 180;
};

const PageCase Pages[] = {
    {"A4Portrait10", QPageSize::A4, QPageLayout::Portrait, {10, 10, 10, 10}, 1040},
    {"A4LandscapeTopMargin30", QPageSize::A4, QPageLayout::Landscape, {10, 30, 10, 10}},
    {"LetterLandscapeTopMargin30", QPageSize::Letter, QPageLayout::Landscape, {10, 30, 10, 10}},
    {"A4LandscapeWidestMargins", QPageSize::A4, QPageLayout::Landscape, {50, 50, 50, 50}},
    {"LetterPortraitWidestMargins", QPageSize::Letter, QPageLayout::Portrait, {50, 50, 50, 50}, 1040},
    {"A4PortraitWidestMargins", QPageSize::A4, QPageLayout::Portrait, {50, 50, 50, 50}},
    // The lowest page the set-up takes: 110 mm across, 50 mm down.
    {"A5LandscapeLowest", QPageSize::A5, QPageLayout::Landscape, {50, 49, 50, 49}},
};

void PrintTo(const PageCase& page, std::ostream* out) { *out << page.name; }

QPageLayout LayoutOf(const PageCase& page) {
  return QPageLayout(QPageSize(page.paper), page.orientation, page.margins, QPageLayout::Millimeter);
}

// True when Setup Printer takes the page as it is laid out.
bool SetUpTakes(const PageCase& page) {
  const QSizeF paper = QPageSize(page.paper).size(QPageSize::Millimeter);
  PageSetupMaster::MPageSetupTube tube({{"paper", paper.width(), paper.height()}}, 0, false, {});
  const QMarginsF& m = page.margins;
  return !tube.TakeLayout(0, page.orientation == QPageLayout::Landscape,
                          {m.left(), m.top(), m.right(), m.bottom()});
}

// The words of fields of line of file, field after field.
std::vector<std::string> WordsOfFields(const std::filesystem::path& file, std::size_t line,
                                       std::initializer_list<int> fields) {
  std::vector<std::string> lines;
  EXPECT_TRUE(Printing::ReadPrintFile(file, lines));
  std::vector<std::string> words;
  for (const int k : fields) {
    if (line >= lines.size()) break;
    for (std::string& word : PrintTest::Words(Printing::LineFields(lines[line], k + 1).back()))
      words.push_back(std::move(word));
  }
  return words;
}

// a and then b.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The texts of words.
std::vector<std::string> TextsOf(const std::vector<PrintTest::PdfWord>& words) {
  std::vector<std::string> texts;
  for (const PrintTest::PdfWord& word : words) texts.push_back(word.text);
  return texts;
}

// The words of wanted that the page lacks, counting each as often as it is
// wanted: a word cut short or run into another is not the word.
std::vector<std::string> Missing(const std::vector<PrintTest::PdfWord>& page,
                                 std::vector<std::string> wanted) {
  std::vector<std::string> have = TextsOf(page);
  std::sort(have.begin(), have.end());
  std::sort(wanted.begin(), wanted.end());
  std::vector<std::string> missing;
  std::set_difference(wanted.begin(), wanted.end(), have.begin(), have.end(), std::back_inserter(missing));
  return missing;
}

// Each pair of words of the page set over one another, as text for a
// failure: their boxes overlap across (by more than a rounding) and by
// more than half the lower one's height down. A box reaches from the
// font's ascent to its descent, beyond the letters, so the boxes of two
// lines close together overlap a little where no letter touches another.
std::string Overlaps(const std::vector<PrintTest::PdfWord>& page) {
  std::string found;
  for (std::size_t i = 0; i < page.size(); ++i) {
    const PrintTest::PdfWord& a = page[i];
    for (std::size_t j = i + 1; j < page.size(); ++j) {
      const PrintTest::PdfWord& b = page[j];
      const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
      if (across > 0.5 && down > lower / 2) found += " \"" + a.text + "\" on \"" + b.text + "\";";
    }
  }
  return found;
}

// Field k of every line of file from line first on, as printed (runs of
// blanks as one).
std::vector<std::string> FieldOfLines(const std::filesystem::path& file, std::size_t first,
                                      std::initializer_list<int> fields) {
  std::vector<std::string> lines;
  EXPECT_TRUE(Printing::ReadPrintFile(file, lines));
  std::vector<std::string> texts;
  for (std::size_t line = first; line < lines.size(); ++line) {
    for (const int k : fields) texts.push_back(Flat(Printing::LineFields(lines[line], k + 1).back()));
  }
  return texts;
}

// Above the first row of each of pages, the page's heading and nothing
// else: every word whole, as heading gives them for the first and the last
// row that the page holds. A row is known by its word rowWord followed by
// its number.
void ExpectHeadings(const char* name, const std::vector<std::vector<PrintTest::PdfWord>>& pages,
                    const std::string& rowWord,
                    const std::function<std::string(int first, int last)>& heading) {
  ASSERT_FALSE(pages.empty()) << name;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    std::vector<int> rows;
    double firstRow = 1e9;
    for (const PrintTest::PdfWord& word : pages[p]) {
      if (word.text.rfind(rowWord, 0) != 0) continue;
      rows.push_back(std::stoi(word.text.substr(rowWord.size())));
      firstRow = std::min(firstRow, word.yMin);
    }
    ASSERT_FALSE(rows.empty()) << name << " page " << p + 1;
    std::vector<std::string> printed;
    for (const PrintTest::PdfWord& word : pages[p]) {
      if (word.yMax <= firstRow) printed.push_back(word.text);
    }
    std::vector<std::string> wanted = PrintTest::Words(
        heading(*std::min_element(rows.begin(), rows.end()), *std::max_element(rows.begin(), rows.end())));
    std::sort(printed.begin(), printed.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(printed, wanted) << name << " page " << p + 1;
  }
}

// The tournament every printout prints: 40 players, two rounds played and
// the third drawn.
class PageLayoutTest : public testing::TestWithParam<PageCase> {
 protected:
  TestSupport::FakeUiServices ui_;  // the boxes of the missing code files
  void SetUp() override {
    TestSupport::BuildRegister(40, 0);
    TestSupport::PlayRounds(2);
    TestSupport::DrawRound();
    // As long a name as the print files keep.
    TheTourMaster.name = Name;
  }

  static constexpr const char* Name = "Radnicki Kragujevac Open";

  // The register's print file of the tournament.
  static std::filesystem::path RegisterFile() {
    const std::filesystem::path file = AppPath(FileNames::RegisterPrintFile);
    RegisterPriFile writer(file, &TheTourMaster);
    writer.Write(static_cast<int>(TheTourMaster.playerCount));
    writer.Commit();
    return file;
  }

  // The register's column heads as the file gives them, CLUB/COUNTRY one of
  // them.
  static std::vector<std::string> RegisterHeads(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    EXPECT_TRUE(Printing::ReadPrintFile(file, lines));
    const std::optional<RegisterPrint::RegisterHeader> header = RegisterPrint::ReadHeader(lines);
    if (!header) return {"no header"};
    return std::vector<std::string>(std::begin(header->heads), std::end(header->heads));
  }

  // Prints printout on the page of this case; every word lies inside the
  // printable area, no word stands over another, each page prints every
  // word of heading, and each of texts is printed (in the order given,
  // across the pages). The words of each page go to pages.
  void ExpectWhole(const char* name, const std::function<void(PageTarget&)>& printout,
                   const std::vector<std::string>& texts, const std::vector<std::string>& heading,
                   std::vector<std::vector<PrintTest::PdfWord>>* pages = nullptr) {
    const PageCase& page = GetParam();
    ASSERT_TRUE(SetUpTakes(page));
    const std::filesystem::path pdf = TestSupport::TestFolder() / (std::string(name) + ".pdf");
    {
      PdfPageTarget target(PrintTest::Native(pdf));
      ASSERT_TRUE(target.SetPageLayout(LayoutOf(page)));
      try {
        printout(target);
      } catch (const ToolsGUI::ETour& e) {
        FAIL() << e.what();
      }
    }
    ASSERT_TRUE(PrintTest::PdfPictures(pdf, std::string("layout-") + page.name + "-" + name, 60));
    const QRectF paint = LayoutOf(page).paintRect(QPageLayout::Millimeter);
    const QRectF printable(paint.topLeft() * PointsPerMillimetre, paint.size() * PointsPerMillimetre);
    const std::vector<std::vector<PrintTest::PdfWord>> words = PrintTest::PdfPageWords(pdf);
    ASSERT_FALSE(words.empty());
    std::string text;
    for (std::size_t p = 0; p < words.size(); ++p) {
      for (const PrintTest::PdfWord& word : words[p]) {
        const QRectF box(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax));
        EXPECT_TRUE(printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
            << name << " page " << p + 1 << ": \"" << word.text << "\" at " << word.xMin << "," << word.yMin
            << " - " << word.xMax << "," << word.yMax;
      }
      EXPECT_EQ(Missing(words[p], heading), std::vector<std::string>()) << name << " page " << p + 1;
      EXPECT_EQ(Overlaps(words[p]), "") << name << " page " << p + 1;
    }
    text = Flat(PrintTest::PdfText(pdf));
    EXPECT_TRUE(InOrder(text, texts)) << name << ":\n" << text;
    if (pages != nullptr) *pages = words;
  }
};

TEST_P(PageLayoutTest, TheTestPageGoesOnToTheNextPageWithWhatDoesNotFit) {
  // The last row of each table, its first and last cells.
  ExpectWhole("testpage",
              [](PageTarget& target) { TestPage::PrintTestPage(target, PrintTest::NoSuchFamily); },
              {"REG", "0015", "Oakley,Rosa", "R", "BOARD", "WHITE", "Norberg,Felix 20k", "Oakley,Rosa 25k",
               "POSN", "SOD", "Oakley,Rosa", "120 0"},
              {});
}

TEST_P(PageLayoutTest, TheRegisterPrintsEveryPlayer) {
  const std::filesystem::path file = RegisterFile();
  // After the title and the column heads, each player's number and name.
  ExpectWhole(
      "register",
      [&](PageTarget& target) { RegisterPrint::PrintRegister(file, target, PrintTest::NoSuchFamily); },
      FieldOfLines(file, 2, {RegisterPrint::Id, RegisterPrint::Name}),
      // The title (its sort order, the tournament, "PAGE" and "OF") and
      // the column heads.
      Joined(WordsOfFields(file, 0, {0, 1, 3, 4}), RegisterHeads(file)));
}

TEST_P(PageLayoutTest, TheDrawAndTheResultsPrintEveryBoard) {
  for (const int kind : {DrawResPriFile::DrawKind, DrawResPriFile::ResultsKind}) {
    const std::filesystem::path file =
        AppPath(kind == DrawResPriFile::DrawKind ? FileNames::DrawPrintFile : FileNames::ResultsPrintFile);
    {
      DrawResPriFile writer(kind, file, &TheTourMaster);
      writer.Write(static_cast<int>(TheTourMaster.Boards.size()) - 1);
      writer.Commit();
    }
    ExpectWhole(
        kind == DrawResPriFile::DrawKind ? "draw" : "results",
        [&](PageTarget& target) { PrintDrawRes::PrintDrawResults(file, target, PrintTest::NoSuchFamily); },
        // After the title, the one room and the headings, Black and White
        // of every board.
        FieldOfLines(file, 4, {2, 5}),
        // The round, the tournament, the room and the column heads.
        Joined(Joined(WordsOfFields(file, 0, {0, 1, 3, 4}), WordsOfFields(file, 2, {0, 1})),
               Joined(WordsOfFields(file, 1, {2}), WordsOfFields(file, 3, {1, 2, 3}))));
  }
}

TEST_P(PageLayoutTest, EachDrawAndResultsPageHeadsItsBoardsInWholeWords) {
  // A room of boards with three digits, late in a big tournament.
  struct Kind {
    const char* word;  // in the title line
    const char* file;
    const char* name;  // of the pictures
  };
  for (const Kind& kind :
       {Kind{"DRAW", "DrawPRI.txt", "draw-heading"}, Kind{"RESULTS", "ResPRI.txt", "results-heading"}}) {
    std::vector<std::string> lines = {std::string("ROUND\t3\t") + kind.word + "\t" + Name + "\t2024",
                                      "ROOMS\t2\tBOARDS\t130", "ROOM\t1\tBOARDS\t1\tTO\t99",
                                      "ROOM\t2\tBOARDS\t100\tTO\t130", "BOARD\tBLACK\tHANDICAP\tWHITE"};
    std::vector<std::string> rows;
    for (int b = 1; b <= 130; ++b) {
      const std::string n = std::to_string(b);
      lines.push_back(n + "\t=\tBlack" + n + "\t" + (b % 3 == 0 ? "2 stones" : "") + "\t=\tWhite" + n);
      rows.insert(rows.end(), {"Black" + n, "White" + n});
    }
    const std::filesystem::path file = PrintTest::PrintFileOf(kind.file, lines);
    std::vector<std::vector<PrintTest::PdfWord>> pages;
    ExpectWhole(
        kind.name,
        [&](PageTarget& target) { PrintDrawRes::PrintDrawResults(file, target, PrintTest::NoSuchFamily); },
        rows, {}, &pages);
    // The banner names the room and the boards on that page.
    ExpectHeadings(kind.name, pages, "Black", [](int first, int last) {
      return std::string("ROUND 3 ") + Name + " 2024 ROOM " + (first < 100 ? "1" : "2") + " BOARDS " +
             std::to_string(first) + " - " + std::to_string(last) + " BLACK HANDICAP WHITE";
    });
  }
}

TEST_P(PageLayoutTest, TheRankListPrintsEveryPlayer) {
  const std::filesystem::path file = AppPath(FileNames::RankPrintFile);
  {
    StdRankFile writer(file, &TheTourMaster);
    writer.BuildRankList();
    writer.Commit();
  }
  ExpectWhole(
      "ranklist",
      [&](PageTarget& target) { RankListPrint::PrintRankList(file, target, PrintTest::NoSuchFamily); },
      FieldOfLines(file, 2, {RankListPrint::Name}),
      // The list, its round, the tournament and the players word, and the
      // first column heads.
      Joined(WordsOfFields(file, 0, {0, 1, 2, 3, 4, 5}),
             WordsOfFields(file, 1,
                           {RankListPrint::Position, RankListPrint::Number, RankListPrint::Name,
                            RankListPrint::Grade})));
}

TEST_P(PageLayoutTest, ThePrizeListPrintsEveryPrize) {
  ASSERT_EQ(Tours::RankSortByWins(TheTourMaster), 40);
  TheTourMaster.PrizeEstimate = 40;
  const std::filesystem::path file = AppPath(FileNames::PrizePrintFile);
  {
    PrizePriFile writer(file, &TheTourMaster);
    writer.Write(writer.PrizeRows());
    writer.Commit();
  }
  ExpectWhole(
      "prizelist",
      [&](PageTarget& target) { PrizeListPrint::PrintPrizeList(file, target, PrintTest::NoSuchFamily); },
      FieldOfLines(file, 2, {2}),
      // The list, its round, the tournament, the players word and the
      // column headings.
      Joined(WordsOfFields(file, 0, {0, 1, 2, 3, 4, 7}), WordsOfFields(file, 1, {0, 1, 2, 3, 4, 5, 6, 7})));
}

TEST_P(PageLayoutTest, EachPageOfALongListNamesItsRowsInWholeWords) {
  // Lists of a large field: every page's banner names its first and last
  // row whole, those of three and four digits too.
  const std::string rows = std::to_string(GetParam().listRows);
  struct List {
    const char* name;
    const char* file;
    PrintTest::Printout printout;
    std::vector<std::string> lines;  // the two header lines; the rows follow
    std::string rowWord;             // the name of a row, before its number
    std::string rowTail;             // the fields after the name
    std::string title;               // the heading before the range
    std::string heads;               // and after it
  };
  List lists[] = {
      {"prizelist-long",
       "PrizePRI.txt",
       PrizeListPrint::PrintPrizeList,
       {std::string("PRIZE LIST\tROUND\t5\t") + Name + "\t2024\tPRIZES\t" + rows + "\tPLAYERS",
        "NO\tID\tNAME\tGRADE\tCLUB\tCOUNTRY\tWINS \tRANK"},
       "Prize",
       "\t1k\tAmber\tArgentina\t3\t1",
       std::string("PRIZE LIST ROUND 5 ") + Name + " 2024",
       "NO ID NAME GRADE CLUB COUNTRY WINS RANK"},
      {"ranklist-long",
       "RankPRI.txt",
       RankListPrint::PrintRankList,
       {std::string("RANK LIST\tROUND\t2\t") + Name + "\t2024\tPLAYERS\t" + rows + "\t1100",
        "pos\tnum\tname\tgrade\tclub\tcountry\t  1\t  2\twin\tmms\t\t"},
       "Ranked",
       "\t 1k\tAmb\tAR\t   1+\t   2-\t 1 \t  12 ",
       std::string("RANK LIST ROUND 2 ") + Name + " 2024",
       "pos num name grade club/country 1 2 win mms"},
  };
  for (List& list : lists) {
    std::vector<std::string> names;
    for (int r = 1; r <= GetParam().listRows; ++r) {
      const std::string n = std::to_string(r);
      list.lines.push_back(n + "\t" + n + "\t" + list.rowWord + n + list.rowTail);
      names.push_back(list.rowWord + n);
    }
    const std::filesystem::path file = PrintTest::PrintFileOf(list.file, list.lines);
    std::vector<std::vector<PrintTest::PdfWord>> pages;
    ExpectWhole(
        list.name, [&](PageTarget& target) { list.printout(file, target, PrintTest::NoSuchFamily); }, names,
        {}, &pages);
    ExpectHeadings(list.name, pages, list.rowWord, [&](int first, int last) {
      return list.title + " PLAYERS " + std::to_string(first) + " - " + std::to_string(last) + " " +
             list.heads;
    });
  }
}

TEST_P(PageLayoutTest, TheCardsPrintEveryCard) {
  Tours::RankSort(TheTourMaster);
  const std::filesystem::path file = AppPath(FileNames::CardsPrintFile);
  {
    CardsPriFile writer(file, 1, 40, &TheTourMaster);
    writer.Write(40);
    writer.Commit();
  }
  ExpectWhole("cards",
              [&](PageTarget& target) { CardsPrint::PrintCards(file, target, PrintTest::NoSuchFamily); },
              // Each card's first line: place, name and grade.
              FieldOfLines(file, 2, {0}), {});
}

// The narrowest page the set-up takes, 50 mm across, squeezes the text of
// a table so far that pdftotext reads a doubled letter as one ("Abbott" as
// "Ab ot"): there the column heads are read back, each of them whole.
class NarrowestPageTest : public PageLayoutTest {};

TEST_P(NarrowestPageTest, TheRegistersColumnHeadsStandApart) {
  const std::filesystem::path file = RegisterFile();
  for (const QString& family : {PrintTest::NoSuchFamily, PrintTest::Arial}) {
    if (family == PrintTest::Arial && !PrintTest::HasArialWidthFace())
      GTEST_SKIP() << PrintTest::SkipWithoutArialWidths;
    ExpectWhole(
        family == PrintTest::Arial ? "register-heads-arial" : "register-heads",
        [&](PageTarget& target) { RegisterPrint::PrintRegister(file, target, family); }, {},
        RegisterHeads(file));
  }
}

// --- Rows a page and texts cut to fit --------------------------------------------

// The tournament of the print files made here.
const char* const Tournament = "Radnicki Kragujevac Open";

// The print file of a register of players (numbered 0001 on) of three
// rounds, each player's line given by line(i) for player i from 0.
std::filesystem::path RegisterOf(int players, const std::function<std::string(int i)>& line) {
  std::vector<std::string> lines = {
      "REGISTER SORTED BY ID\t" + std::string(Tournament) + " 2024\t3\tPAGE\tOF\t" + std::to_string(players),
      "ID\tREG\tNAME\tGRADE\tCLUB\tCOUNTRY\tROUNDS\tGROUP\tNOTE"};
  for (int i = 0; i < players; ++i) lines.push_back(line(i));
  return PrintTest::PrintFileOf("RegPRI.txt", lines);
}

// Player i's number as the register prints it: 0001 for player 0.
std::string IdOf(int i) {
  std::string id = std::to_string(i + 1);
  return std::string(id.size() < 4 ? 4 - id.size() : 0, '0') + id;
}

// The PDF of a printout named name, its pictures in screenshots/ for a
// person to look at.
std::filesystem::path PdfOf(const std::string& name) { return TestSupport::TestFolder() / (name + ".pdf"); }

// The machine's font and Arial (where a face with its widths is installed),
// each with the end of the names of its PDFs.
struct Family {
  QString family;
  const char* suffix;
};
const Family Families[] = {{PrintTest::NoSuchFamily, ""}, {PrintTest::Arial, "-arial"}};

TEST(RegisterRowsTest, APageHoldsTheRowsOfItsBodyFont) {
  // The rows a page holds are measured with the body font they print in,
  // not with the bold heads' font narrowed to fit the heads: that lost a
  // block of five rows a page on these pages.
  struct Case {
    PageCase page;
    int rows;  // on every page but the last
  };
  const Case cases[] = {
      {{"A5Landscape25", QPageSize::A5, QPageLayout::Landscape, {25, 25, 25, 25}}, 15},
      {{"A4Portrait0", QPageSize::A4, QPageLayout::Portrait, {0, 0, 0, 0}}, 50},
  };
  constexpr int Players = 120;
  const std::filesystem::path file =
      RegisterOf(Players, [](int i) { return IdOf(i) + "\tR\tBrown,Ann\t5d\tAmber\tAR\t1 2 3\t\t"; });
  for (const Family& family : Families) {
    if (family.family == PrintTest::Arial && !PrintTest::HasArialWidthFace())
      GTEST_SKIP() << PrintTest::SkipWithoutArialWidths;
    for (const Case& c : cases) {
      ASSERT_TRUE(SetUpTakes(c.page)) << c.page.name;
      const std::string name = std::string("register-rows-") + c.page.name + family.suffix;
      ASSERT_EQ(PrintTest::PrintOnLayout(RegisterPrint::PrintRegister, file, PdfOf(name), LayoutOf(c.page),
                                         family.family),
                "");
      ASSERT_TRUE(PrintTest::PdfPictures(PdfOf(name), name));
      const std::vector<std::vector<PrintTest::PdfWord>> pages = PrintTest::PdfPageWords(PdfOf(name));
      ASSERT_EQ(static_cast<int>(pages.size()), (Players + c.rows - 1) / c.rows) << name;
      // The numbers of the players on each page, in order.
      for (std::size_t p = 0; p < pages.size(); ++p) {
        std::vector<std::string> ids;
        for (const PrintTest::PdfWord& word : pages[p]) {
          if (word.text.size() == 4 && word.text.find_first_not_of("0123456789") == std::string::npos &&
              std::stoi(word.text) <= Players)
            ids.push_back(word.text);
        }
        std::vector<std::string> wanted;
        for (int i = static_cast<int>(p) * c.rows; i < std::min(Players, static_cast<int>(p + 1) * c.rows);
             ++i)
          wanted.push_back(IdOf(i));
        EXPECT_EQ(ids, wanted) << name << " page " << p + 1;
      }
    }
  }
}

// Texts too long for their cells and texts that fit, of wide letters and of
// narrow ones; among the names some as long as a tournament file keeps
// them (47 characters).
const char* const LongNames[] = {"Wawrzyniak-Szczepanowski-Vanderbeek,M",
                                 "Brown,Ann",
                                 "Illingworth-Littlejohn,Lilli-Ilse",
                                 "Wawrzyniak-Szczepanowski-Vanderbeek,Maximilian",
                                 "Mwamba-Mwangi-Wamalwa,Wanjiru",
                                 "Oakley,Rosa",
                                 "Montgomery-Wolfenden-Abernathy,Wilhelmina-Ilse",
                                 "Illich-Fitzwilliam-Littlejohn,Lilli-Ilse-Iris"};
const char* const LongClubs[] = {"Cercle de Go de Rennes", "Amber", "Warszawski Klub Go Wawel",
                                 "Go Club Ljubljana", "MMWW Go Club of Wimbledon"};
const char* const LongCountries[] = {"Bosnia and Herzegovina", "France", "Netherlands", "Liechtenstein"};

template <std::size_t N>
std::string Nth(const char* const (&texts)[N], int i) {
  return texts[static_cast<std::size_t>(i) % N];
}

// A printout of long texts on a page set-up.
struct CutCase {
  const char* name;
  PrintTest::Printout printout;
  std::filesystem::path (*file)(int rows);
  PageCase page;
};

constexpr int CutRows = 240;

std::filesystem::path LongRegister(int rows) {
  return RegisterOf(rows, [](int i) {
    return IdOf(i) + "\t" + (i % 3 == 0 ? "_" : "R") + "\t" + Nth(LongNames, i) + "\t1k\t" +
           Nth(LongClubs, i) + "\tPL\t1 2 3\tA\t" + (i % 4 == 0 ? "arrives late on Sunday morning" : "");
  });
}

std::filesystem::path LongPrizeList(int rows) {
  std::vector<std::string> lines = {std::string("PRIZE LIST\tROUND\t5\t") + Tournament + "\t2024\tPRIZES\t" +
                                        std::to_string(rows) + "\tPLAYERS",
                                    "NO\tID\tNAME\tGRADE\tCLUB\tCOUNTRY\tWINS \tRANK"};
  for (int i = 0; i < rows; ++i) {
    const std::string n = std::to_string(i + 1);
    lines.push_back(n + "\t" + n + "\t" + Nth(LongNames, i) + "\t1k\t" + Nth(LongClubs, i) + "\t" +
                    Nth(LongCountries, i) + "\t3\t" + n);
  }
  return PrintTest::PrintFileOf("PrizePRI.txt", lines);
}

std::filesystem::path LongRankList(int rows) {
  std::vector<std::string> lines = {std::string("RANK LIST\tROUND\t2\t") + Tournament + "\t2024\tPLAYERS\t" +
                                        std::to_string(rows) + "\t2211",
                                    "pos\tnum\tname\tgrade\tclub\tcountry\t  1\t  2\twin\tmms\tsos  \tsdos"};
  for (int i = 0; i < rows; ++i) {
    const std::string n = std::to_string(i + 1);
    lines.push_back(n + "\t" + n + "\t" + Nth(LongNames, i) + "\t 5d\t" + Nth(LongClubs, i) + "\t" +
                    Nth(LongCountries, i) + "\t   2+\t   2+\t 2 \t  12 \t  24 \t  40 ");
  }
  return PrintTest::PrintFileOf("RankPRI.txt", lines);
}

std::filesystem::path LongDraw(int rows) {
  const std::string boards = std::to_string(rows / 2);
  std::vector<std::string> lines = {std::string("ROUND\t3\tDRAW\t") + Tournament + "\t2024",
                                    "ROOMS\t1\tBOARDS\t" + boards, "ROOM\t1\tBOARDS\t1\tTO\t" + boards,
                                    "BOARD\tBLACK\tHANDICAP\tWHITE"};
  // The handicap column starts where Black's ends, and pdftotext reads a
  // cut name's dots and a handicap right after them as one word: the
  // handicaps stand beside a name that fits whole.
  for (int b = 0; b < rows / 2; ++b) {
    const std::string black = Nth(LongNames, 2 * b);
    lines.push_back("  " + std::to_string(b + 1) + "\t_\t" + black + " (12)\t" +
                    (black == LongNames[2] ? "2 stones" : "") + "\t_\t" + Nth(LongNames, 2 * b + 1) +
                    " (11)");
  }
  return PrintTest::PrintFileOf("DrawPRI.txt", lines);
}

std::filesystem::path LongCards(int rows) {
  std::vector<std::string> lines = {std::string("CARDS\tROUND\t0\tOf\t5\t") + Tournament + "\t2024",
                                    "PLAYERS\t1\tTo\t" + std::to_string(rows)};
  for (int i = 0; i < rows; ++i)
    lines.push_back(IdOf(i) + "  " + Nth(LongNames, i) + " (1k)\t" + Nth(LongClubs, i) + " PL");
  return PrintTest::PrintFileOf("CardsPRI.txt", lines);
}

const PageCase A4Portrait10 = {"A4Portrait10", QPageSize::A4, QPageLayout::Portrait, {10, 10, 10, 10}};

const CutCase CutCases[] = {
    {"register", RegisterPrint::PrintRegister, LongRegister, A4Portrait10},
    {"prizelist", PrizeListPrint::PrintPrizeList, LongPrizeList, A4Portrait10},
    {"ranklist", RankListPrint::PrintRankList, LongRankList, A4Portrait10},
    {"draw", PrintDrawRes::PrintDrawResults, LongDraw, A4Portrait10},
    {"draw",
     PrintDrawRes::PrintDrawResults,
     LongDraw,
     {"LetterLandscape10", QPageSize::Letter, QPageLayout::Landscape, {10, 10, 10, 10}}},
    {"cards", CardsPrint::PrintCards, LongCards, A4Portrait10},
};

class CutTextTest : public testing::TestWithParam<CutCase> {
 protected:
  TestSupport::FakeUiServices ui_;
};

// How far a word may seem to reach past its cell: a width is measured in
// whole device units (0.12 pt at the PDF's 600 units an inch), rounded.
constexpr double Rounding = 0.1;

TEST_P(CutTextTest, EveryTextStandsWholeInItsCellACutOneEndingInItsDots) {
  const CutCase& c = GetParam();
  ASSERT_TRUE(SetUpTakes(c.page));
  const std::filesystem::path file = c.file(CutRows);
  for (const Family& family : Families) {
    if (family.family == PrintTest::Arial && !PrintTest::HasArialWidthFace())
      GTEST_SKIP() << PrintTest::SkipWithoutArialWidths;
    const std::string name = std::string("cut-") + c.name + "-" + c.page.name + family.suffix;
    std::vector<PrintTest::DrawnField> fields;
    ASSERT_EQ(
        PrintTest::PrintOnLayout(c.printout, file, PdfOf(name), LayoutOf(c.page), family.family, &fields),
        "");
    ASSERT_TRUE(PrintTest::PdfPictures(PdfOf(name), name, 100));
    const std::vector<std::vector<PrintTest::PdfWord>> pages = PrintTest::PdfPageWords(PdfOf(name));
    int cut = 0;
    for (const PrintTest::DrawnField& field : fields) {
      const std::string shown = Flat(field.shown);
      if (shown.empty()) continue;
      const std::string where = name + " page " + std::to_string(field.page + 1) + ", \"" + field.text + "\"";
      // A cut text ends in its dots, after more than three of its
      // characters: none is cut to a bare beginning here.
      if (field.shown != field.text) {
        ++cut;
        EXPECT_TRUE(field.shown.size() > 6 && field.shown.ends_with("...") &&
                    field.text.starts_with(field.shown.substr(0, field.shown.size() - 3)))
            << where << " printed as \"" << field.shown << "\"";
      }
      // The words that start in the cell (the next cell starts where it
      // ends) and have their middle on its line are the text as drawn,
      // and end inside the cell.
      ASSERT_LT(static_cast<std::size_t>(field.page), pages.size()) << where;
      std::string printed;
      double right = field.left;
      for (const PrintTest::PdfWord& word : pages[static_cast<std::size_t>(field.page)]) {
        const double middle = (word.yMin + word.yMax) / 2;
        if (word.xMin < field.left - Rounding || word.xMin >= field.right - Rounding || middle < field.top ||
            middle > field.bottom)
          continue;
        printed += (printed.empty() ? "" : " ") + word.text;
        right = std::max(right, word.xMax);
      }
      EXPECT_EQ(printed, shown) << where;
      EXPECT_LE(right, field.right + Rounding) << where << " printed as \"" << printed << "\"";
    }
    EXPECT_GT(cut, 0) << name << ": the long texts are cut";
  }
}

std::string CutCaseName(const testing::TestParamInfo<CutCase>& c) {
  return std::string(c.param.name) + "_" + c.param.page.name;
}

std::string NameOf(const testing::TestParamInfo<PageCase>& page) { return std::string(page.param.name); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Pages, PageLayoutTest, testing::ValuesIn(Pages), NameOf);
INSTANTIATE_TEST_SUITE_P(Printouts, CutTextTest, testing::ValuesIn(CutCases), CutCaseName);
INSTANTIATE_TEST_SUITE_P(Pages, NarrowestPageTest,
                         testing::Values(PageCase{
                             "A5PortraitNarrowest", QPageSize::A5, QPageLayout::Portrait, {49, 10, 49, 10}}),
                         NameOf);
