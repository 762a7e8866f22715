/*
 * Tests Refusal values: a text id with optional way-out ids and an optional filled-in text. TextOf
 * builds the message, and ShowIfRefused shows it in an "OPERATOR ERROR" box, which the
 * FakeUiServices made for each row records. A Refusal with id 0 counts as none, whatever ways out
 * it holds: it converts to false, has empty text and shows no box.
 */
#include "tools/Refusals.h"

#include "common/FakeUiServices.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Refusals::Refusal;

// The refusal's own text first, each way out below it after an empty line;
// a text filled in is told in the place of the string table's.
TEST(RefusalsTest, ARefusalIsToldWithItsWaysOutInAnOperatorErrorBox) {
  const std::string rejected =
      "The printer does not accept this page layout - choose another paper or other margins";
  const std::string reOpen = "To change who is registered, open registration again first (Re Open).";
  const std::string openFirst = "Open a tournament or create a new one first (File menu).";
  const std::string notNow = "Not possible now: the tournament is in the state 'No tournament selected'.";
  const struct {
    const char* name;
    Refusal refusal;
    std::string text;
  } cases[] = {
      {"text alone", Refusal(TextId::MessagePageLayoutRejected), rejected},
      {"text with ways out, 0 skipped",
       {TextId::MessagePageLayoutRejected, {TextId::WayOutReOpen, 0, TextId::HintNoTournament}},
       rejected + "\n\n" + reOpen + "\n\n" + openFirst},
      {"filled-in text alone", {TextId::MessageNotNowInState, {}, notNow}, notNow},
      {"filled-in text with a way out",
       {TextId::MessageNotNowInState, {TextId::HintNoTournament}, notNow},
       notNow + "\n\n" + openFirst},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh FakeUiServices for each row lets the check below expect exactly one box.
    const TestSupport::FakeUiServices ui;
    EXPECT_TRUE(c.refusal);
    EXPECT_EQ(Refusals::TextOf(c.refusal), c.text);
    EXPECT_TRUE(Refusals::ShowIfRefused(c.refusal));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "OPERATOR ERROR");
    EXPECT_EQ(ui.boxes()[0].text, c.text);
  }
}

TEST(RefusalsTest, NoRefusalHasNoTextAndShowsNoBox) {
  // The third form shows that ways out alone, with text id 0, make no refusal.
  for (const Refusal& none : {Refusal(), Refusals::RefusedIf(false, TextId::MessagePageLayoutRejected),
                              Refusal(0, {TextId::WayOutReOpen})}) {
    const TestSupport::FakeUiServices ui;
    EXPECT_FALSE(none);
    EXPECT_EQ(Refusals::TextOf(none), "");
    EXPECT_FALSE(Refusals::ShowIfRefused(none));
    EXPECT_TRUE(ui.boxes().empty());
  }
  // RefusedIf with a true condition gives the same value as building the Refusal from the id
  // alone.
  EXPECT_EQ(Refusals::RefusedIf(true, TextId::MessagePageLayoutRejected),
            Refusal(TextId::MessagePageLayoutRejected));
}

}  // namespace
