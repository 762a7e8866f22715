/*
 * Tests the layer that turns error classes, string-table numbers and caught exceptions into
 * message boxes and log entries. Boxes go through Platform::UiServices. FakeUiServices makes
 * itself the current UI while it lives, records the caption, icon, buttons and text of each box,
 * answers with a preset result and tracks the wait cursor. HandleException uses the exception's
 * class byte to choose between a box, a DETECTED log entry, or both. The HelpAdvice tests tie the
 * texts that point to the Help to HelpAdvisedTexts.
 */
#include "tools/ErrorReport.h"

#include "ErrorLogFixture.h"
#include "common/FakeUiServices.h"
#include "tools/ErrorLog.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>
#include <new>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Platform::BoxButtons;
using Platform::BoxIcon;
namespace BoxResult = Platform::BoxResult;
using TestSupport::RecordedBox;
using namespace ToolsGUI;

class ErrorReportTest : public TestSupport::StartedLogTest {
 protected:
  // The check on the count is non-fatal, so a wrong count is reported and the test goes on with
  // the last box recorded.
  const RecordedBox& onlyBox() const {
    EXPECT_EQ(ui.boxes().size(), 1u);
    return ui.boxes().back();
  }
  // Constructing the fake makes it Platform::CurrentUi for as long as the fixture lives, as the
  // UiServices test at the end shows.
  TestSupport::FakeUiServices ui;
};

TEST_F(ErrorReportTest, MessageBoxLooksFollowTheClass) {
  struct Case {
    ErrorClass cls;
    const char* caption;
    BoxIcon icon;
    BoxButtons buttons;
  };
  // Every class other than 1, 2 and 3 falls back to the SOFTWARE ERROR box, 255 included. Only
  // class 2 has Cancel, yet each call returns whatever answer the fake was told to give.
  const Case cases[] = {
      {0, "SOFTWARE ERROR", BoxIcon::Error, BoxButtons::Ok},
      {1, "OPERATOR ERROR", BoxIcon::Warning, BoxButtons::Ok},
      {2, "WARNING", BoxIcon::Warning, BoxButtons::OkCancel},
      {3, "INFORMATION", BoxIcon::Information, BoxButtons::Ok},
      {4, "SOFTWARE ERROR", BoxIcon::Error, BoxButtons::Ok},
      {5, "SOFTWARE ERROR", BoxIcon::Error, BoxButtons::Ok},
      {6, "SOFTWARE ERROR", BoxIcon::Error, BoxButtons::Ok},
      {8, "SOFTWARE ERROR", BoxIcon::Error, BoxButtons::Ok},
      {255, "SOFTWARE ERROR", BoxIcon::Error, BoxButtons::Ok},
  };
  for (const Case& c : cases) {
    ui.clear();
    ui.setWaitCursor(true);
    ui.setNextAnswer(BoxResult::Cancel);
    EXPECT_EQ(MessageBox(c.cls, "text"), BoxResult::Cancel) << int(c.cls);
    const RecordedBox& box = onlyBox();
    EXPECT_EQ(box.caption, c.caption) << int(c.cls);
    EXPECT_EQ(box.icon, c.icon) << int(c.cls);
    EXPECT_EQ(box.buttons, c.buttons) << int(c.cls);
    EXPECT_EQ(box.text, "text");
    // MessageBox turns the wait cursor back into the arrow before it shows the box.
    EXPECT_FALSE(ui.waitCursor()) << "the arrow comes back before the box";
  }
  // None of these boxes writes to the log.
  EXPECT_EQ(LogFile(), Header());
}

TEST_F(ErrorReportTest, BoxTextIsCutAt1024Characters) {
  // A text of exactly 1024 characters stays whole, and any longer one is cut to 1024 in every kind
  // of box. For ConfirmOverwrite, this cuts away the whole question that follows the path.
  const std::string exact(1024, 'a');
  MessageBox(1, exact);
  MessageBox(1, exact + "b");
  WarningBox(exact + "c");
  ConfirmOverwrite(exact);
  ASSERT_EQ(ui.boxes().size(), 4u);
  for (const RecordedBox& box : ui.boxes()) EXPECT_EQ(box.text, exact);
}

TEST_F(ErrorReportTest, ConfirmIsTrueWhenTheDirectorDeclines) {
  ui.setNextAnswer(BoxResult::Ok);
  // Confirm shows the text with that number in a WARNING box. It returns false on Ok and true on
  // Cancel.
  EXPECT_FALSE(Confirm(822));
  ui.setNextAnswer(BoxResult::Cancel);
  EXPECT_TRUE(Confirm(822));
  EXPECT_EQ(ui.boxes().back().caption, "WARNING");
  EXPECT_EQ(ui.boxes().back().text, "Cannot open file - it may be in use.");
}

TEST_F(ErrorReportTest, BoxesByNumberUseTheirClass) {
  // OperatorBox and InfoBox take a string-table number and write nothing to the log.
  OperatorBox(822);
  InfoBox(8030);
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui.boxes()[0].text, "Cannot open file - it may be in use.");
  EXPECT_EQ(ui.boxes()[1].caption, "INFORMATION");
  EXPECT_EQ(ui.boxes()[1].text, "Bad Command");
  EXPECT_EQ(LogFile(), Header());
}

TEST_F(ErrorReportTest, WarningAndOverwriteBoxesLeaveTheCursor) {
  ui.setWaitCursor(true);
  ui.setNextAnswer(BoxResult::Ok);
  EXPECT_EQ(WarningBox("Odd number"), BoxResult::Ok);
  ui.setNextAnswer(BoxResult::No);
  EXPECT_EQ(ConfirmOverwrite("C:\\Tours\\Open.kpf"), BoxResult::No);
  // Unlike MessageBox, these two leave the wait cursor as it was.
  EXPECT_TRUE(ui.waitCursor());

  ASSERT_EQ(ui.boxes().size(), 2u);
  const RecordedBox& warning = ui.boxes()[0];
  EXPECT_EQ(warning.caption, "WARNING");
  EXPECT_EQ(warning.icon, BoxIcon::Warning);
  EXPECT_EQ(warning.buttons, BoxButtons::Ok);
  const RecordedBox& overwrite = ui.boxes()[1];
  EXPECT_EQ(overwrite.caption, "FILE WARNING");
  EXPECT_EQ(overwrite.icon, BoxIcon::Warning);
  EXPECT_EQ(overwrite.buttons, BoxButtons::YesNoDefaultNo);
  EXPECT_EQ(overwrite.text, "C:\\Tours\\Open.kpf already exists.\r\n\r\nDo you wish to overwrite it?");
}

TEST_F(ErrorReportTest, OperatorErrorShowsItsMessageFieldOnly) {
  const ETour e(1, "~OPERATOR ERROR~Tour~GTourStream~Cannot open file - it may be in use.~");
  // For class 1 only the fourth field is shown, the box's answer is returned and nothing is
  // logged.
  EXPECT_EQ(HandleException(e, 4201, 5252), BoxResult::Ok);
  EXPECT_EQ(onlyBox().caption, "OPERATOR ERROR");
  EXPECT_EQ(onlyBox().text, "Cannot open file - it may be in use.");
  EXPECT_EQ(LogFile(), Header());
}

TEST_F(ErrorReportTest, CaughtSoftwareErrorStandsTwiceInTheLog) {
  const std::string text = "~SOFTWARE ERROR~TarnelForm~BeginCommand~Bad Command~";
  int result = 0;
  try {
    ThrowTour(0, 4601, 5240, 8030);
  } catch (const std::exception& e) {
    result = HandleException(e, 501, 505);
  }
  EXPECT_EQ(result, BoxResult::Ok);
  EXPECT_EQ(onlyBox().caption, "SOFTWARE ERROR");
  EXPECT_EQ(onlyBox().icon, BoxIcon::Error);
  EXPECT_EQ(onlyBox().text, "Bad Command");
  // The log holds two entries: ThrowTour's own entry for class 0, then HandleException's DETECTED
  // entry. The second uses the numbers passed to HandleException (501 and 505, for Tour and GTour)
  // around the whole text.
  EXPECT_EQ(LogFile(), Header() + Entry(text) + Entry("~DETECTED~Tour~GTour~\r\n" + text + "\r\n"));
}

TEST_F(ErrorReportTest, OtherClassesTakeTheBoxOfTheClassByte) {
  // The caption field of the text does not choose the box; the class byte does.
  ui.setNextAnswer(BoxResult::Cancel);
  // Class 2 gives an OkCancel WARNING box whose answer is returned. Class 5 gives a SOFTWARE ERROR
  // box showing the message field of its own error text.
  EXPECT_EQ(HandleException(ETour(2, "~OPERATOR ERROR~Tour~GTour~Odd~"), 501, 505), BoxResult::Cancel);
  EXPECT_EQ(HandleException(ETour(5, ErrorText(5, 502, 554, 801)), 501, 505), BoxResult::Ok);
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[0].caption, "WARNING");
  EXPECT_EQ(ui.boxes()[0].text, "Odd");
  EXPECT_EQ(ui.boxes()[1].caption, "SOFTWARE ERROR");
  EXPECT_EQ(ui.boxes()[1].text, "Bad Write Size");
  EXPECT_EQ(LogFile(), Header());
}

TEST_F(ErrorReportTest, LogOnlyClassShowsNothing) {
  const std::string text = ErrorText(4, 4601, 5240, 8030);
  // Class 4 shows no box, returns NoBox and still logs the whole text inside a DETECTED entry.
  EXPECT_EQ(HandleException(ETour(4, text), 501, 505), NoBox);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(LogFile(), Header() + Entry("~DETECTED~Tour~GTour~\r\n" + text + "\r\n"));
}

TEST_F(ErrorReportTest, PlainMessagesGoWholeToThePlainBoxAndTheLog) {
  struct Case {
    const char* name;
    std::exception_ptr caught;
    std::string message;
  };
  const Case cases[] = {
      {"foreign exception", std::make_exception_ptr(std::bad_alloc()), std::bad_alloc().what()},
      {"plain text in ETour", std::make_exception_ptr(ETour(1, "Line 3 has no name")), "Line 3 has no name"},
      {"class 0 without error text", std::make_exception_ptr(ETour(0, "~a~b~")), "~a~b~"},
  };
  for (const Case& c : cases) {
    ui.clear();
    ui.setWaitCursor(true);
    const auto logBefore = LogFile();
    // A message that is not a valid error text, including a foreign exception's what(), is shown
    // whole in a plain box with the cursor restored. It is logged under the numbers given, and
    // NoBox is returned.
    EXPECT_EQ(HandleException(c.caught, 4601, 5240), NoBox) << c.name;
    EXPECT_TRUE(onlyBox().plain) << c.name;
    EXPECT_EQ(onlyBox().text, c.message) << c.name;
    EXPECT_FALSE(ui.waitCursor()) << c.name;
    EXPECT_EQ(LogFile(), logBefore + Entry("~DETECTED~TarnelForm~BeginCommand~\r\n" + c.message + "\r\n"))
        << c.name;
  }
}

TEST_F(ErrorReportTest, AnythingElseIsReportedAsTheLastSystemError) {
  errno = ENOENT;
  // A thrown value that is not a std::exception is reported through errno. With ENOENT the text
  // reads "Code: 2." followed by the system message, and the whole DETECTED text goes both to an
  // OPERATOR ERROR box and to the log.
  EXPECT_EQ(HandleException(std::make_exception_ptr(42), 4601, 5240), BoxResult::Ok);
  const std::string text = "~DETECTED~TarnelForm~BeginCommand~\r\nSystem error. Code: 2.\r\n" +
                           std::system_category().message(ENOENT) + "\r\n";
  EXPECT_EQ(onlyBox().caption, "OPERATOR ERROR");
  EXPECT_EQ(onlyBox().text, text);
  EXPECT_EQ(LogFile(), Header() + Entry(text));
  // An empty exception_ptr returns NoBox.
  EXPECT_EQ(HandleException(std::exception_ptr(), 4601, 5240), NoBox);
}

TEST_F(ErrorReportTest, LastSystemErrorWithoutACode) {
  errno = 0;
  // With errno 0 there is no code to show, so a fixed sentence stands in its place.
  // LastWin32ErrorText logs the entry but shows no box.
  EXPECT_EQ(LastWin32ErrorText(501, 505), "~DETECTED~Tour~GTour~\r\nA call to a system function failed\r\n");
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(GlobalErrorLog().count(), 1);
}

TEST_F(ErrorReportTest, DirectReportsLogAndShowTheWholeErrorText) {
  const std::string software = "~SOFTWARE ERROR~TarnelForm~BeginCommand~Bad Command~";
  const std::string operatorError =
      "~OPERATOR ERROR~TourMaster~SaveTournament~" + std::string("Not enough memory - see Help for advice.~");
  // Unlike HandleException, these show the whole error text rather than its message field, and
  // they log it.
  EXPECT_EQ(ReportSoftwareError(4601, 5240, 8030), BoxResult::Ok);
  EXPECT_EQ(ReportOperatorError(4201, 5252, 6040), BoxResult::Ok);
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[0].caption, "SOFTWARE ERROR");
  EXPECT_EQ(ui.boxes()[0].text, software);
  EXPECT_EQ(ui.boxes()[1].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui.boxes()[1].text, operatorError);
  EXPECT_EQ(LogFile(), Header() + Entry(software) + Entry(operatorError));
}

// A path may hold "~", which ends a field of an error text: the file an
// error names stands whole on its own line below the message, 1252 in the
// box and UTF-8 in the log.
TEST_F(ErrorReportTest, TheFileAnErrorNamesStandsWholeBelowItsMessage) {
  const std::string file = "/tours/caf\xC3\xA9~open/Round~2.kpf";
  const std::string shown = "/tours/caf\xE9~open/Round~2.kpf";
  const std::string refusal = ErrorText(1, 502, 554, 821);
  // The third argument of ETour is the file. For class 1 it stands on a line below the message, in
  // 1252 in the box, and nothing is logged.
  EXPECT_EQ(HandleException(ETour(1, refusal, file), 4701, 12002), BoxResult::Ok);
  EXPECT_EQ(onlyBox().caption, "OPERATOR ERROR");
  EXPECT_EQ(onlyBox().text, Tools::LoadText(821) + "\r\n" + shown);
  EXPECT_EQ(LogFile(), Header());

  const std::string logOnly = ErrorText(4, 502, 554, 821);
  const std::string plain = "Line 3 has no name";
  EXPECT_EQ(HandleException(ETour(4, logOnly, file), 501, 505), NoBox);
  EXPECT_EQ(HandleException(ETour(1, plain, file), 501, 505), NoBox);
  EXPECT_EQ(ui.boxes().back().text, plain + "\r\n" + shown);
  // Class 4 and plain texts log the file on its own line in UTF-8, after the text and inside the
  // DETECTED entry.
  EXPECT_EQ(LogFile(), Header() + Entry("~DETECTED~Tour~GTour~\r\n" + logOnly + "\r\n" + file + "\r\n") +
                           Entry("~DETECTED~Tour~GTour~\r\n" + plain + "\r\n" + file + "\r\n"));
}

// Every text of the table that sends the director to the Help is one of the
// texts the Help explains and whose box has a Help button: the list is kept
// by number, so a new text that points there and is missing from it fails
// here.
TEST(HelpAdvice, EveryTextThatSendsToTheHelpIsListed) {
  // The match is case-insensitive and on word boundaries, so "Help" counts, while a longer word
  // that merely contains "help" does not.
  const std::regex mentionsHelp("\\bhelp\\b", std::regex::icase);
  // Texts that mention the Help without sending a message's reader there:
  // the help file itself, the box's Help button, and a label on the rating
  // form whose F1 opens the glossary it names.
  const std::set<int> notAdvice = {TextId::HelpFileMissing, TextId::BoxHelpButton, TextId::RatingGlossary};
  const std::set<int> listed(std::begin(HelpAdvisedTexts), std::end(HelpAdvisedTexts));
  for (const int id : Tools::StringTableIds()) {
    // An id must be in HelpAdvisedTexts exactly when its text matches and it is not one of the
    // exceptions.
    const bool advice = std::regex_search(Tools::LoadText(id), mentionsHelp) && !notAdvice.contains(id);
    EXPECT_EQ(listed.contains(id), advice) << id << " " << Tools::LoadText(id);
  }
}

// A box shows a listed text, alone or within a longer report, and its Help
// opens that text's entry: the text is known by its number.
TEST(HelpAdvice, ABoxSendsToTheHelpWhenItShowsAListedText) {
  const std::string corrupt = Tools::LoadText(TextId::MessageFileCorrupt);
  const std::string format = Tools::LoadText(TextId::ImportSeePlayerFormat);
  const struct {
    const char* name;
    std::string text;
    int advised;  // 0: no Help
  } cases[] = {
      {"alone", corrupt, TextId::MessageFileCorrupt},
      {"with the file below it", corrupt + "\r\n/tours/a~b.kpf", TextId::MessageFileCorrupt},
      {"closing a longer report", "PLAYER ERROR AT LINE 3\r\n\r\n<x>\r\n\r\n" + format,
       TextId::ImportSeePlayerFormat},
      {"its blank lines cut off", format.substr(0, format.find('\n')), TextId::ImportSeePlayerFormat},
      {"the preferences", Tools::LoadText(TextId::MessagePrefsFileCorrupt) + "\r\nCLUBSTYLE",
       TextId::MessagePrefsFileCorrupt},
      {"only the words", "Please press Help", 0},
      {"nothing of the kind", "All players are registered", 0},
  };
  // AdvisedText returns the number of a listed text found within the box text, or 0 if none is
  // found. The words of the advice without a listed text give 0.
  for (const auto& c : cases) EXPECT_EQ(AdvisedText(c.text), c.advised) << c.name;
}

TEST(UiServices, HeadlessDefaultNeverBlocks) {
  Platform::UiServices& ui = Platform::CurrentUi();
  // The headless default answers without blocking: Ok for OkCancel, Yes for YesNo, No when No is
  // the default, and empty names for both file dialogs.
  EXPECT_EQ(ui.messageBox("c", "t", BoxIcon::Warning, BoxButtons::OkCancel), BoxResult::Ok);
  EXPECT_EQ(ui.messageBox("c", "t", BoxIcon::Warning, BoxButtons::YesNo), BoxResult::Yes);
  EXPECT_EQ(ui.messageBox("c", "t", BoxIcon::Warning, BoxButtons::YesNoDefaultNo), BoxResult::No);
  EXPECT_TRUE(ui.openFileName("c", "*.kpf", ".").empty());
  EXPECT_TRUE(ui.saveFileName("c", "*.kpf", ".", "x.kpf").empty());
  {
    TestSupport::FakeUiServices fake;
    // While the fake lives it is the current UI. Its destruction puts back the UI that was current
    // before.
    EXPECT_EQ(&Platform::CurrentUi(), &fake);
  }
  EXPECT_EQ(&Platform::CurrentUi(), &ui);
}

}  // namespace

namespace {

TEST(WaitCursorTest, TheArrowComesBackAlsoWhenTheWorkFails) {
  TestSupport::FakeUiServices ui;
  {
    Platform::WaitCursor wait;
    EXPECT_TRUE(ui.waitCursor());
  }
  EXPECT_FALSE(ui.waitCursor());
  try {
    Platform::WaitCursor wait;
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
  }
  // Each WaitCursor turns the cursor on when it is built and off when it is destroyed, also when
  // an exception unwinds it, so the two scopes record on, off, on, off.
  EXPECT_EQ(ui.cursorChanges(), (std::vector<bool>{true, false, true, false}));
}

}  // namespace
