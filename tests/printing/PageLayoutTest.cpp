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

std::string NameOf(const testing::TestParamInfo<PageCase>& page) { return std::string(page.param.name); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Pages, PageLayoutTest, testing::ValuesIn(Pages), NameOf);
INSTANTIATE_TEST_SUITE_P(Pages, NarrowestPageTest,
                         testing::Values(PageCase{
                             "A5PortraitNarrowest", QPageSize::A5, QPageLayout::Portrait, {49, 10, 49, 10}}),
                         NameOf);
