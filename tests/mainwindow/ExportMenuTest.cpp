// File|Export through the real main window: each export through a scripted
// save chooser into the test folder, the file read back whole against the
// writer's; the rating file edited in its dialog; another file that the
// extension leads to replaced only after a question; a failed write
// reported with the earlier file kept; and the register order put back.

#include "common/FullDisk.h"
#include "common/HelpSection.h"
#include "common/TestFolder.h"
#include "dialogs/GoRForm.h"
#include "dialogs/ReportHelp.h"
#include "guisupport/HelpKey.h"
#include "guisupport/Screenshots.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/RegisterFixture.h"
#include "prefs/Paths.h"
#include "textfiles/RatingFile.h"
#include "textfiles/WebFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFileBytes;
using TestSupport::TestFolder;
using TestSupport::WriteFileBytes;

// The code files the writers read, so that no export stops on a box about
// a missing one.
const char* const CodeFiles[] = {FileNames::ClubCodeFile, FileNames::LandCodeFile,
                                 FileNames::RatingClubCodeFile};

class ExportMenuTest : public TestSupport::MainWindowFixture {
 protected:
  // The main window over ten players with two rounds played, the register
  // in number order.
  void SetUp() override {
    WriteFileBytes(AppPath(FileNames::ClubCodeFile), "C1=No such club\r\n");
    WriteFileBytes(AppPath(FileNames::LandCodeFile), "L1=No such country\r\n");
    WriteFileBytes(AppPath(FileNames::RatingClubCodeFile), "R1\tNo such club\r\n");
    TestSupport::BuildRegister(10, 0, "exp.kpf");
    ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(2));
    StartOverTheFile();
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    std::error_code ignored;
    for (const char* file : CodeFiles) fs::remove(AppPath(file), ignored);
    for (const char* file : {"exp.rnk", "exp.web", "exp.h9", "results.rnk", "results.web", "results.txt"})
      fs::remove(TestFolder() / file, ignored);
  }

  // What Writer makes of the tournament as it stands.
  template <typename Writer>
  static std::string WriterText() {
    Writer writer("aside", &TheTourMaster);
    writer.BuildRankList();
    return writer.Text();
  }
  static std::string RatingWriterText() {
    GoRRankFile writer({}, &TheTourMaster);
    const QStringList clubs = {QStringLiteral("R1\tNo such club")};
    writer.SetRatingClubs(&clubs);
    writer.BuildRankList();
    return writer.Text();
  }

  // File|Export|Ratings; act works on the dialog once it is active.
  void Ratings(const std::function<void(TGoRFrm&)>& act) {
    bool timedOut = false;
    bool shown = false;
    timers_.WhenModalIsActive<TGoRFrm>(
        [&](TGoRFrm* form) {
          shown = true;
          act(*form);
        },
        timedOut);
    Trigger("FileRatingFileMi");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(timedOut) << "the dialog did not close";
  }
  static void Click(QWidget& form, const char* button) {
    QTest::mouseClick(TestSupport::Child<QPushButton>(form, button), Qt::LeftButton);
  }
};

TEST_F(ExportMenuTest, RankAndWebListsAreWrittenWholeUnderTheExtensionAndTheOrderComesBack) {
  struct Case {
    const char* item;
    const char* typed;  // the name typed in the chooser
    const char* written;
    const char* title;
    const char* filter;
    const char* status;
    std::string (*expected)();
  };
  const Case cases[] = {
      {"FileRankListMi", "results.txt", "results.rnk", "EXPORT Rank List - ", "Standard Rank List(*.rnk)",
       "Rank file created", &WriterText<StdRankFile>},
      {"FileWebResultsMi", "results", "results.web", "EXPORT Web List - ", "Results for Web(*.web)",
       "Web rank list created", &WriterText<WebRankFile>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const std::vector<std::int32_t> order(TheTourMaster.order.begin(), TheTourMaster.order.end());
    const std::int32_t sortColumn = TheTourMaster.sortColumn;
    ui_.clear();
    ui_.setNextFileName(TestFolder() / c.typed);
    Trigger(c.item);
    ASSERT_EQ(ui_.fileRequests().size(), 1U);
    const TestSupport::FileRequest& asked = ui_.fileRequests()[0];
    EXPECT_EQ(asked.caption, c.title + TheTourMaster.Title());
    EXPECT_EQ(asked.filter, c.filter);
    EXPECT_EQ(asked.startFolder, TestFolder());
    EXPECT_EQ(asked.suggestedName, std::string("exp") + fs::path(c.written).extension().string());
    EXPECT_TRUE(ui_.boxes().empty());
    EXPECT_FALSE(fs::exists(TestFolder() / c.typed));
    EXPECT_EQ(Status(0), c.status);
    // The ranking reordered the register; the command put it back.
    EXPECT_EQ(std::vector<std::int32_t>(TheTourMaster.order.begin(), TheTourMaster.order.end()), order);
    EXPECT_EQ(TheTourMaster.sortColumn, sortColumn);
    EXPECT_EQ(ReadFileBytes(TestFolder() / c.written), c.expected());
  }
}

TEST_F(ExportMenuTest, AnotherExistingFileIsReplacedOnlyAfterAYes) {
  WriteFileBytes(TestFolder() / "results.rnk", "earlier");
  // The chooser asked about results.txt; results.rnk is another file.
  ui_.setNextFileName(TestFolder() / "results.txt");
  ui_.setNextAnswer(Platform::BoxResult::No);
  Trigger("FileRankListMi");
  ASSERT_EQ(ui_.boxes().size(), 1U);
  EXPECT_EQ(ui_.boxes()[0].caption, "FILE WARNING");
  EXPECT_EQ(ui_.boxes()[0].text.substr(0, (TestFolder() / "results.rnk").string().size()),
            (TestFolder() / "results.rnk").string());
  EXPECT_EQ(ReadFileBytes(TestFolder() / "results.rnk"), "earlier");
  EXPECT_NE(Status(0), "Rank file created");

  ui_.clear();
  ui_.setNextFileName(TestFolder() / "results.txt");
  ui_.setNextAnswer(Platform::BoxResult::Yes);
  Trigger("FileRankListMi");
  EXPECT_EQ(ui_.boxes().size(), 1U);
  EXPECT_EQ(ReadFileBytes(TestFolder() / "results.rnk"), WriterText<StdRankFile>());
  EXPECT_EQ(Status(0), "Rank file created");

  // The name the chooser asked about itself is not asked again.
  ui_.clear();
  ui_.setNextFileName(TestFolder() / "results.rnk");
  Trigger("FileRankListMi");
  EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(ExportMenuTest, AFailedWriteIsReportedAndLeavesTheEarlierFile) {
  WriteFileBytes(TestFolder() / "exp.web", "earlier");
  ui_.setNextFileName(TestFolder() / "exp.web");
  {
    const TestSupport::FullDisk disk;
    Trigger("FileWebResultsMi");
  }
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>{Tools::LoadText(TextId::MessageCannotWriteFile)});
  EXPECT_EQ(ReadFileBytes(TestFolder() / "exp.web"), "earlier");
  EXPECT_NE(Status(0), "Web rank list created");

  // The rating file likewise, after its dialog was saved.
  WriteFileBytes(TestFolder() / "exp.h9", "earlier");
  ui_.clear();
  ui_.setNextAnswer(Platform::BoxResult::Yes);
  {
    const TestSupport::FullDisk disk;
    Ratings([](TGoRFrm& form) { Click(form, "SaveBtn"); });
  }
  ASSERT_EQ(ui_.boxes().size(), 2U);
  EXPECT_EQ(ui_.boxes()[1].text, Tools::LoadText(TextId::MessageCannotWriteFile));
  EXPECT_EQ(ReadFileBytes(TestFolder() / "exp.h9"), "earlier");
  EXPECT_NE(Status(0), "Rating file created");
}

TEST_F(ExportMenuTest, NothingToExportWithoutATournament) {
  Trigger("FileClose");
  ui_.clear();
  for (const char* item : {"FileRankListMi", "FileWebResultsMi", "FileRatingFileMi"}) {
    Trigger(item);
  }
  EXPECT_EQ(ui_.boxTexts(), std::vector<std::string>(3, "Nothing to Export"));
  EXPECT_TRUE(ui_.fileRequests().empty());
  EXPECT_EQ(Status(0), "");
}

TEST_F(ExportMenuTest, WithoutTheRatingClubCodesTheBoxNamesTheMissingFile) {
  fs::remove(AppPath(FileNames::RatingClubCodeFile));
  bool shown = false;
  bool timedOut = false;
  timers_.WhenModalIsActive<TGoRFrm>(
      [&](TGoRFrm* form) {
        shown = true;
        form->reject();
      },
      timedOut);
  Trigger("FileRatingFileMi");
  EXPECT_FALSE(shown);
  ASSERT_EQ(ui_.boxes().size(), 1U);
  EXPECT_EQ(ui_.boxes()[0].caption, "OPERATOR ERROR");
  EXPECT_EQ(ui_.boxes()[0].text,
            "No rating club file 'GoClubCodeR.kpi'\nIt holds the clubs' codes for the rating list.\n"
            "Put it in the start folder and export again.");
  EXPECT_FALSE(fs::exists(TestFolder() / "exp.h9"));
  EXPECT_NE(Status(0), "Rating file created");
}

TEST_F(ExportMenuTest, TheRatingFileIsWrittenAsEditedInItsDialog) {
  Ratings([](TGoRFrm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "EXPORT Ratings List - " + TheTourMaster.Title());
    auto* text = TestSupport::Child<QPlainTextEdit>(form, "GoRMem");
    EXPECT_EQ(Tools::ToStd(text->toPlainText()) + "\n", [] {
      std::string lines = RatingWriterText();
      for (std::size_t at; (at = lines.find("\r\n")) != std::string::npos;) lines.replace(at, 2, "\n");
      return lines;
    }());
    EXPECT_EQ(TestSupport::Child<QLabel>(form, "FileLbl")->text().toStdString(),
              (TestFolder() / "exp.h9").string());
    EXPECT_EQ(Tools::ToStd(TestSupport::Child<QLabel>(form, "GlossLbl")->text()),
              "See Glossary in the Help (F1) for definitions of headings");
    ASSERT_TRUE(TestSupport::WindowsSettled());
    TestSupport::ExpectNothingCut(form);
    EXPECT_TRUE(
        form.grab().save(QString::fromStdString(TestSupport::ScreenshotFile("GoRForm.png").string())));

    // The event's name typed over the template of the second line.
    EXPECT_EQ(QApplication::focusWidget(), text);
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(text, ";EV[Spring Cup]");
    // A label showing a shortened path names no file: Save takes the
    // proposed path itself.
    TestSupport::Child<QLabel>(form, "FileLbl")->setText(QStringLiteral("..."));
    // Tab leaves the text box for Save; the space bar presses it.
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), TestSupport::Child<QPushButton>(form, "SaveBtn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  });
  EXPECT_TRUE(ui_.boxes().empty()) << "no file to replace, no question";
  std::string expected = RatingWriterText();
  expected.replace(expected.find(";EV[tourname]"), 13, ";EV[Spring Cup]");
  EXPECT_EQ(ReadFileBytes(TestFolder() / "exp.h9"), expected);
  EXPECT_EQ(Status(0), "Rating file created");
}

// The label sends the director to the glossary, F1 opens it, and every
// heading of the file's lines is explained there.
TEST_F(ExportMenuTest, F1InTheRatingDialogOpensTheGlossaryOfEveryHeading) {
  TestSupport::InstallHelpPage(ReportHelp::File);
  const TestSupport::HelpSection glossary =
      TestSupport::ReadHelpSection("Tarnel.html", ReportHelp::RatingFile);
  EXPECT_EQ(glossary.heading, "Glossary: the rating file");
  std::vector<std::string> headings;
  std::istringstream lines(RatingWriterText());
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] != ';') continue;
    if (const std::size_t bracket = line.find('['); bracket != std::string::npos) {
      headings.push_back(line.substr(1, bracket - 1));  // ";EV[tourname]"
    } else if (line.find("POSN") == std::string::npos) {
      headings.push_back("McMahon Bar");
      EXPECT_EQ(line.rfind(";McMahon Bar ", 0), 0u) << line;
    } else {
      // The column head: its words, and the round numbers 1 and 2.
      std::istringstream words(line.substr(1));
      for (std::string word; words >> word;) headings.push_back(word);
    }
  }
  ASSERT_GT(headings.size(), 15u);
  Ratings([&](TGoRFrm& form) {
    EXPECT_EQ(TestSupport::TopicOnF1(*TestSupport::Child<QPlainTextEdit>(form, "GoRMem")),
              ReportHelp::RatingFile);
    Click(form, "CancelBtn");
  });
  ToolsGUI::CloseHelpViewer();
  for (const std::string& heading : headings) {
    EXPECT_NE(std::find(glossary.terms.begin(), glossary.terms.end(), heading), glossary.terms.end())
        << heading;
  }
}

TEST_F(ExportMenuTest, TheRatingDialogAsksBeforeReplacingAndWritesNothingWhenCancelled) {
  WriteFileBytes(TestFolder() / "exp.h9", "earlier");
  ui_.setNextAnswer(Platform::BoxResult::No);
  Ratings([this](TGoRFrm& form) {
    Click(form, "SaveBtn");
    ASSERT_EQ(ui_.boxes().size(), 1U);
    EXPECT_EQ(ui_.boxes()[0].caption, "FILE WARNING");
    EXPECT_TRUE(form.isVisible()) << "answered No, the dialog stays open";
    // Save As cancelled leaves it open too.
    Click(form, "SaveAsBtn");
    EXPECT_TRUE(form.isVisible());
    Click(form, "CancelBtn");
  });
  EXPECT_EQ(ReadFileBytes(TestFolder() / "exp.h9"), "earlier");
  EXPECT_NE(Status(0), "Rating file created");

  // Save As writes under the name as typed, no extension added, and asks
  // under the rating export's own title, also after another export set the
  // chooser's.
  Trigger("FileWebResultsMi");
  ui_.clear();
  ui_.setNextFileName(TestFolder() / "results");
  Ratings([](TGoRFrm& form) { Click(form, "SaveAsBtn"); });
  ASSERT_EQ(ui_.fileRequests().size(), 1U);
  EXPECT_EQ(ui_.fileRequests()[0].caption, "EXPORT Ratings List - " + TheTourMaster.Title());
  EXPECT_EQ(ui_.fileRequests()[0].filter, "Results for Rating(*.h9)");
  EXPECT_EQ(ReadFileBytes(TestFolder() / "results"), RatingWriterText());
  EXPECT_EQ(ReadFileBytes(TestFolder() / "exp.h9"), "earlier");
  EXPECT_EQ(Status(0), "Rating file created");
  fs::remove(TestFolder() / "results");
}

}  // namespace
