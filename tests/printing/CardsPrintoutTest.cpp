#include "printing/CardsPrintout.h"

#include "PdfReadBack.h"
#include "common/TestFolder.h"
#include "common/TourFixture.h"
#include "model/PlayerTexts.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "printing/PagePlan.h"
#include "textfiles/PrintFiles.h"
#include "tools/ETour.h"
#include "tools/Pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using PrintTest::Flat;
using PrintTest::InOrder;

const char* const NotPrinted = "~OPERATOR ERROR~PrinterAPI~PrintCardsCmd~Not enough memory to print cards~";

std::filesystem::path InFolder(const std::string& name) { return TestSupport::TestFolder() / name; }

// Prints the file on a PDF of A4 (or paper of the given size); returns the
// error text raised, empty when none was.
std::string PrintToPdf(const std::filesystem::path& file, const std::filesystem::path& pdf,
                       double paperWidth = 210, double paperHeight = 297) {
  return PrintTest::PrintToPdf(CardsPrint::PrintCards, file, pdf, paperWidth, paperHeight);
}

// The cards of places first to last of 30 players after two of three
// rounds, written as the print command does.
class CardsPrintoutTest : public testing::Test {
 protected:
  void SetUp() override {
    TestSupport::BuildRegister(30, 0);
    TestSupport::PlayRounds(2);
    TheTourMaster.name = "Spring Cup";
    Tours::RankSort(TheTourMaster);
  }

  std::filesystem::path WriteCards(int first, int last) {
    const std::filesystem::path file = AppPath(FileNames::CardsPrintFile);
    CardsPriFile writer(file, first, last, &TheTourMaster);
    writer.Write(last - first + 1);
    writer.Commit();
    EXPECT_TRUE(Printing::ReadPrintFile(file, lines_));
    first_ = first;
    return file;
  }

  // The first line of the card of place, as printed: its place, name and
  // grade.
  std::string Card(int place) const {
    return Flat(Printing::LineFields(lines_.at(static_cast<std::size_t>(place - first_ + 2)), 1)[0]);
  }

  std::vector<std::string> lines_;
  int first_ = 0;
};

TEST_F(CardsPrintoutTest, APortraitPageHoldsTwentyFourCardsThreeAcross) {
  const std::filesystem::path pdf = InFolder("cards.pdf");
  ASSERT_EQ(PrintToPdf(WriteCards(1, 30), pdf), "");
  ASSERT_TRUE(PrintTest::PdfPictures(pdf, "cards"));
  ASSERT_EQ(PrintTest::PdfPageCount(pdf), 2);
  // The cards' lines at the width the printout sets, one unit of the page.
  EXPECT_EQ(PrintTest::PdfLineWidths(pdf), std::set<double>{1});
  const std::vector<std::string> pages = PrintTest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 2u);
  // The first row of cards is places 1 to 3 from left to right, the fourth
  // card starts the second row.
  EXPECT_TRUE(InOrder(Flat(pages[0]), {Card(1), Card(2), Card(3), "MMS", Card(4), Card(24)})) << pages[0];
  EXPECT_EQ(Flat(pages[0]).find(Card(25)), std::string::npos);
  EXPECT_TRUE(InOrder(Flat(pages[1]), {Card(25), Card(26), Card(27), Card(28), Card(30)})) << pages[1];
  EXPECT_EQ(Flat(pages[1]).find(Card(24)), std::string::npos);

  // Rounds 1 and 2 show their games, round 3 a line to write on.
  const GPlayer* leader = TheTourMaster.GetPlayer(1);
  const GPlayer* opponent = TheTourMaster.PlayerAt(leader->games[0].opponent);
  ASSERT_NE(opponent, nullptr);
  const std::string opponentPlace = Tools::FormatInt("0000", opponent->place);
  EXPECT_TRUE(InOrder(pages[0], {"0001", "MMS", opponentPlace})) << pages[0];
  EXPECT_NE(pages[0].find("______"), std::string::npos);
}

TEST_F(CardsPrintoutTest, ALandscapePageHoldsTwelveCards) {
  const std::filesystem::path pdf = InFolder("landscape.pdf");
  ASSERT_EQ(PrintToPdf(WriteCards(1, 30), pdf, 297, 210), "");
  ASSERT_EQ(PrintTest::PdfPageCount(pdf), 3);
  const std::vector<std::string> pages = PrintTest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_TRUE(InOrder(Flat(pages[1]), {Card(13), Card(24)})) << pages[1];
  EXPECT_EQ(Flat(pages[1]).find(Card(12)), std::string::npos);
  EXPECT_TRUE(InOrder(Flat(pages[2]), {Card(25), Card(30)})) << pages[2];
}

TEST_F(CardsPrintoutTest, ARangeFromTheMiddlePrintsItsPlacesOnly) {
  const std::filesystem::path pdf = InFolder("middle.pdf");
  ASSERT_EQ(PrintToPdf(WriteCards(5, 7), pdf), "");
  const std::string text = Flat(PrintTest::PdfText(pdf));
  EXPECT_TRUE(InOrder(text, {Card(5), Card(6), Card(7)})) << text;
  for (const int outside : {4, 8}) {
    const std::string name = Flat(Tours::NameGradeText(TheTourMaster, TheTourMaster.GetPlayer(outside)));
    EXPECT_EQ(text.find(name), std::string::npos) << name;
  }
}

TEST_F(CardsPrintoutTest, AFileThatCannotBeTrustedOrAPageTooSmallPrintsNothing) {
  const std::string card = "0001  A Brown (5d)\tAmber AR\tMMS\t4\tC  +1\tM  +1\tU   1";
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"thirteen rounds", {"CARDS\tROUND\t2\tOf\t13\tCup\t2024", "PLAYERS\t1\tTo\t1", card}},
      {"a card line missing", {"CARDS\tROUND\t2\tOf\t3\tCup\t2024", "PLAYERS\t1\tTo\t3", card, card}},
      {"an empty tournament name", {"CARDS\tROUND\t2\tOf\t3\t\t2024", "PLAYERS\t1\tTo\t1", card}},
  };
  for (const Case& c : cases) {
    const std::filesystem::path pdf = InFolder("refused.pdf");
    EXPECT_EQ(PrintToPdf(PrintTest::PrintFileOf("CardsPRI.txt", c.lines), pdf), NotPrinted) << c.name;
    EXPECT_EQ(PrintTest::PdfText(pdf).find("Brown"), std::string::npos) << c.name;
  }
  EXPECT_EQ(PrintToPdf(InFolder("missing.txt"), InFolder("missing.pdf")), NotPrinted);
  // A strip of paper: cards too narrow for a font.
  EXPECT_EQ(PrintToPdf(WriteCards(1, 3), InFolder("strip.pdf"), 15, 297), NotPrinted);
}

}  // namespace
