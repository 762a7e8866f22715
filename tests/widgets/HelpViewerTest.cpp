/*
 * Checks the help viewer and the help pages it shows. A table of every help file with the topics
 * it is asked for drives most tests. One test parses each source page with QXmlStreamReader into a
 * PageOutline and compares its anchors and contents links with that table. The viewer tests copy
 * the pages into the help folder in SetUp, open topics through ToolsGUI::ShowHelpTopic, then
 * compare the viewer's source with the URL that PageUrl builds. SetUp and TearDown close the
 * viewer, whose window is reused from one call to the next, so each test starts with it hidden.
 */
#include "widgets/HelpViewer.h"

#include "common/HelpSection.h"
#include "common/TestFolder.h"
#include "dialogs/NewFormHelp.h"
#include "guisupport/HelpView.h"
#include "mainwindow/MainHelp.h"
#include "prefs/Paths.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every help file the program names, the topics it asks of it, and the
// entries of messages its pages explain, anchored by the text's number,
// which the contents do not list.
struct HelpFileTopics {
  // The name as the program asks for it; PageName turns it into the page looked up, so "Rules.hlp"
  // is opened as "Rules.html".
  const char* helpFile;
  // Each of these needs an anchor on the page and a link from the contents list, and the page may
  // link to nothing else.
  std::vector<int> contexts;
  // Defaults to empty, so a file without message entries is written with just its name and its
  // contexts.
  std::vector<int> entries = {};
};

// The messages the main help's error messages explain, each at an entry
// anchored by its number.
const std::vector<int>& ExplainedMessages() {
  // Built once, on the first call, and then shared by AllTopics and EachMessageOpensAtItsOwnEntry;
  // it is the help-advised texts followed by the copy, backup and import messages that are checked
  // by name further down.
  static const std::vector<int> messages = [] {
    std::vector<int> all(std::begin(ToolsGUI::HelpAdvisedTexts), std::end(ToolsGUI::HelpAdvisedTexts));
    all.insert(all.end(),
               {TextId::MessageSaveNotConfirmed, TextId::MessageNotNowInState, TextId::ImportHeaderErrorTitle,
                TextId::ImportLineErrorTitle, TextId::MessageBackupPathMissing,
                TextId::MessageBackupDeviceNotReady, TextId::MessageBackupTourInBackupFolder,
                TextId::MessageBackupFolderReadOnly, TextId::MessageCopyIsTheOpenTourFile,
                TextId::MessageCopyFolderReadOnly, TextId::MessageBakFolderReadOnly});
    return all;
  }();
  return messages;
}

// The numbers written out literally must match the page anchors exactly. Only the main help file
// has message entries; every other file defaults them to none.
const std::vector<HelpFileTopics>& AllTopics() {
  static const std::vector<HelpFileTopics> topics = {
      {FileNames::MainHelpFile,
       {MainHelp::Overview,        MainHelp::MainScreen,     MainHelp::ErrorMessages,  MainHelp::Menus,
        MainHelp::RegisterEdits,   MainHelp::FindBtn,        MainHelp::RegAllBtn,      MainHelp::UnRegAllBtn,
        MainHelp::FastRegBtn,      MainHelp::CloseBtn,       MainHelp::PrRegBtn,       MainHelp::ReOpenBtn,
        MainHelp::RestoreBtn,      MainHelp::RoundBox,       MainHelp::PairBtn,        MainHelp::ManualBtn,
        MainHelp::EditBtn,         MainHelp::SaveBtn,        MainHelp::CancelBtn,      MainHelp::PrDrawBtn,
        MainHelp::PrRankBtn,       MainHelp::PrPrizesBtn,    MainHelp::MacBox,         MainHelp::KomiBox,
        MainHelp::NoviceBox,       MainHelp::RegisterPopup,  MainHelp::ResultGrids,    MainHelp::ImportFormat,
        MainHelp::FilesAndFolders, MainHelp::RatingGlossary, MainHelp::PairingGlossary},
       ExplainedMessages()},
      {"EdPlayer.hlp", {19000, 19001, 19002, 19003, 19004, 19005, 19010, 19011, 19020, 19021, 19022,
                        19023, 19024, 19026, 19027, 19030, 19040, 19041, 19042, 19043, 19050}},
      {NewFormHelp::File,
       {NewFormHelp::Form, NewFormHelp::NameBox, NewFormHelp::Year, NewFormHelp::Seed, NewFormHelp::Rename,
        NewFormHelp::Ok, NewFormHelp::Help, NewFormHelp::Cancel}},
      {"Rules.hlp",
       {17000, 17001, 17002, 17003, 17004, 17005, 17006, 17008, 17010, 17011, 17012, 17013, 17014, 17015}},
      {"Training.hlp", {17400, 17401, 17402}},
      {"Preferences.hlp", {17500, 17501, 17510, 17511, 17512, 17520, 17530, 17540}},
      {"CloseReg.hlp", {18600, 18601, 18602, 18603}},
      {"JoinDraw.hlp", {18650, 18651, 18652}},
      {"Groups.hlp", {18500, 18501, 18502, 18503, 18504, 18505, 18506, 18507, 18508}},
  };
  return topics;
}

// Only the stem is kept, so any folder part is dropped: "dir/Rules.hlp" gives "Rules.html".
std::string PageName(const std::string& helpFile) { return fs::path(helpFile).stem().string() + ".html"; }

// The page as kept in the source tree, which SetUp copies into the help folder and the
// well-formedness test reads directly.
fs::path SourcePage(const std::string& helpFile) {
  return TestSupport::SourcePath("resources/help/" + PageName(helpFile));
}

// The address of a page at a topic, as the viewer's source gives it.
std::string PageUrl(const fs::path& page, int context = 0) {
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
  if (context > 0) url.setFragment(QString::number(context));
  return url.toString().toStdString();
}

// The viewer's current source in the same string form as PageUrl, so the two can be compared as
// text.
std::string Source() { return ToolsGUI::HelpViewerSource().toString().toStdString(); }

// QSet iteration order is unspecified; sorting gives vectors that compare equal exactly when the
// sets do, and a failure then prints readably.
std::vector<std::string> Sorted(const QSet<QString>& texts) {
  std::vector<std::string> sorted;
  for (const QString& text : texts) sorted.push_back(text.toStdString());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

QTextBrowser& Browser() {
  // The scroll tests read the scroll bar of the text browser that sits inside the viewer window.
  auto* browser = ToolsGUI::HelpViewerWindow()->findChild<QTextBrowser*>();
  EXPECT_NE(browser, nullptr);
  return *browser;
}

// What a page holds: its anchors, its links and its element names.
struct PageOutline {
  QString error;  // empty when the page is well-formed
  QString title;
  // Kept in document order with duplicates, so that a repeated anchor can be detected by comparing
  // the vector's size with the size of the set.
  std::vector<QString> anchors, links;
  // Lower-cased, so the banned-element check matches whatever case the page uses.
  QSet<QString> elements;
  bool linkBeforeFirstAnchor = false;  // the contents list comes first
};

// The page has to parse as XML, so HTML that is not well-formed stops the loop at its first error,
// and only what was read up to that point is outlined. An element that carries both id and name
// contributes two anchors.
PageOutline Outline(const fs::path& page) {
  PageOutline outline;
  QXmlStreamReader xml(QByteArray::fromStdString(TestSupport::ReadFileBytes(page)));
  QString element;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      element = xml.name().toString().toLower();
      outline.elements.insert(element);
      const auto attributes = xml.attributes();
      // Anchors are collected before the href check below, so an element that has both an anchor
      // and a link counts its anchor first.
      for (const char* anchor : {"id", "name"}) {
        if (attributes.hasAttribute(anchor)) outline.anchors.push_back(attributes.value(anchor).toString());
      }
      if (attributes.hasAttribute("href")) {
        // Set only while no anchor has been seen, so it stays true once the first link comes
        // before the first anchor.
        if (outline.anchors.empty()) outline.linkBeforeFirstAnchor = true;
        outline.links.push_back(attributes.value("href").toString());
      }
      // readElementText consumes everything up to the closing title tag, so the loop continues
      // after it.
      if (element == "title") outline.title = xml.readElementText();
    }
  }
  // The line number points the failure message at the place where parsing stopped.
  if (xml.hasError()) outline.error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
  return outline;
}

// Each test starts with the pages in the start folder's "Help" and the help
// window, if an earlier test made one, hidden.
class HelpViewerTest : public testing::Test {
 protected:
  // The viewer is closed before the pages are copied, and overwrite_existing restores any copy
  // that an earlier test left in the help folder.
  void SetUp() override {
    ToolsGUI::CloseHelpViewer();
    fs::create_directories(HelpPath(FileNames::MainHelpFile).parent_path());
    for (const auto& file : AllTopics()) {
      fs::copy_file(SourcePage(file.helpFile), HelpPath(PageName(file.helpFile)),
                    fs::copy_options::overwrite_existing);
    }
  }
  // Keeps a window that a test left visible from affecting the next test's visibility and parent
  // checks.
  void TearDown() override { ToolsGUI::CloseHelpViewer(); }
};

TEST_F(HelpViewerTest, EveryPageIsPlainWellFormedAndHoldsExactlyItsTopicsWithContents) {
  for (const auto& file : AllTopics()) {
    SCOPED_TRACE(file.helpFile);
    const fs::path page = SourcePage(file.helpFile);
    // An ASSERT returns from the whole test body, so a missing page also leaves the files after it
    // unchecked.
    ASSERT_TRUE(fs::is_regular_file(page));
    const PageOutline outline = Outline(page);
    // An empty error means the whole page parsed.
    EXPECT_EQ(outline.error.toStdString(), "");
    EXPECT_TRUE(outline.title.startsWith("Tarnel Help")) << outline.title.toStdString();
    for (const char* banned : {"script", "img", "iframe", "object", "embed", "link", "style", "form"}) {
      EXPECT_FALSE(outline.elements.contains(banned)) << banned;
    }
    // expected holds only the contents topics; anchored adds the message entries, which are
    // anchored but must not be linked.
    QSet<QString> expected;
    for (int context : file.contexts) expected.insert(QString::number(context));
    QSet<QString> anchored = expected;
    for (int entry : file.entries) anchored.insert(QString::number(entry));
    const QSet<QString> anchors(outline.anchors.begin(), outline.anchors.end());
    // Anchors must match the table exactly, with none missing and none extra.
    EXPECT_EQ(Sorted(anchors), Sorted(anchored));
    // The set is smaller than the vector whenever an anchor occurs twice.
    EXPECT_EQ(anchors.size(), static_cast<qsizetype>(outline.anchors.size())) << "an anchor twice";
    // The contents list before the sections links every section, and no
    // link leaves the page.
    EXPECT_TRUE(outline.linkBeforeFirstAnchor);
    QSet<QString> linked;
    for (const QString& link : outline.links) {
      // Every link must stay on the page; mid(1) strips the '#' so the link can be compared with
      // an anchor.
      EXPECT_TRUE(link.startsWith('#')) << link.toStdString();
      linked.insert(link.mid(1));
    }
    // Because links are compared only with the contexts, a link to a message entry fails this
    // check.
    EXPECT_EQ(Sorted(linked), Sorted(expected));
  }
}

// A message that sends the director to the Help finds itself there, word
// for word, with what to do.
TEST_F(HelpViewerTest, TheMessagesThatSendToTheHelpAreExplainedUnderErrorMessages) {
  // The terms of the error-messages section are compared with each message after whitespace is
  // collapsed.
  const TestSupport::HelpSection errors =
      TestSupport::ReadHelpSection("Tarnel.html", MainHelp::ErrorMessages);
  const auto explained = [&errors](const std::string& text) {
    // simplified collapses runs of whitespace and line breaks, so a message with "\r\n" still
    // matches a term that the page writes on one line.
    const std::string words = QString::fromStdString(text).simplified().toStdString();
    return std::find(errors.terms.begin(), errors.terms.end(), words) != errors.terms.end();
  };
  for (const int message : ToolsGUI::HelpAdvisedTexts)
    EXPECT_TRUE(explained(Tools::LoadText(message))) << message << " " << Tools::LoadText(message);
  // So are the copies' refusals, which say what to do themselves.
  for (const int message : {TextId::MessageBackupPathMissing, TextId::MessageBackupTourInBackupFolder,
                            TextId::MessageCopyIsTheOpenTourFile, TextId::MessageCopyFolderReadOnly,
                            TextId::MessageBakFolderReadOnly, TextId::MessageBackupFolderReadOnly})
    EXPECT_TRUE(explained(Tools::LoadText(message))) << message << " " << Tools::LoadText(message);
  // The import's errors send there too, and on to the list's format.
  for (const int lead : {TextId::ImportHeaderErrorTitle, TextId::ImportLineErrorTitle})
    EXPECT_TRUE(explained(Tools::LoadText(lead))) << lead;
  // The section must link to the import format topic by its number.
  EXPECT_NE(std::find(errors.links.begin(), errors.links.end(), std::to_string(MainHelp::ImportFormat)),
            errors.links.end());
}

// Help on a message opens the error messages at the message's own entry,
// scrolled there from the page's top, not at the topic's heading.
TEST_F(HelpViewerTest, EachMessageOpensAtItsOwnEntry) {
  // The .hlp name is passed in, and the page opened is expected to be Tarnel.html.
  const fs::path main = HelpPath(FileNames::MainHelpFile);
  for (const int message : ExplainedMessages()) {
    ToolsGUI::ShowHelpTopic(main, message);
    // Lets the browser lay the page out and scroll before the entry in view is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Source(), PageUrl(HelpPath("Tarnel.html"), message));
    // The message's words as the page quotes them: its first line, up to
    // what the program fills in.
    QString text = QString::fromStdString(Tools::LoadText(message));
    // indexOf gives -1 when there is no '#', CR or LF, and left(-1) keeps the whole text. For
    // example "File is corrupt.\r\nx" becomes "File is corrupt.", and the loop below then drops
    // the final dot.
    text = text.left(text.indexOf(QRegularExpression("[#\\r\\n]"))).simplified();
    while (text.endsWith('.') || text.endsWith('\'') || text.endsWith(' ')) text.chop(1);
    const std::string words = text.toStdString();
    // The check passes only if the entry is scrolled into view and quotes the message's words.
    EXPECT_NE(TestSupport::HelpEntryInView(QString::number(message)).find(words), std::string::npos)
        << message << " " << words;
  }
}

// Every keyword of a player list's header is explained with the list's
// format.
TEST_F(HelpViewerTest, TheImportTopicExplainsEveryHeaderKeyword) {
  // Keywords are matched as LoadText returns them, without collapsing whitespace.
  const TestSupport::HelpSection import = TestSupport::ReadHelpSection("Tarnel.html", MainHelp::ImportFormat);
  EXPECT_EQ(import.heading, "Importing a player list");
  for (const int keyword :
       {TextId::HeadId, TextId::HeadReg, TextId::HeadGiven, TextId::HeadFamily, TextId::HeadName,
        TextId::HeadNameGF, TextId::HeadNameFG, TextId::HeadGrade, TextId::HeadClub, TextId::HeadCountry,
        TextId::HeadRounds, TextId::HeadGroup, TextId::HeadNote, TextId::HeadRating}) {
    const std::string text = Tools::LoadText(keyword);
    EXPECT_NE(std::find(import.terms.begin(), import.terms.end(), text), import.terms.end()) << text;
  }
}

// The start folder is named where the Help speaks of the files kept in it.
TEST_F(HelpViewerTest, TheHelpSaysWhichFolderTheStartFolderIs) {
  // Places are given by page name and topic number, and each is read as one section.
  const struct {
    const char* page;
    int topic;
  } places[] = {
      {"Tarnel.html", MainHelp::FilesAndFolders}, {"Preferences.html", 17530}, {"FileNew.html", 16000}};
  for (const auto& place : places) {
    const std::string text = TestSupport::ReadHelpSection(place.page, place.topic).text;
    SCOPED_TRACE(place.page);
    // Each of the three phrases must appear in every one of these sections.
    for (const char* words : {"the folder Tarnel is started in", "~/Tarnel", "TARNEL_HOME"})
      EXPECT_NE(text.find(words), std::string::npos) << words;
  }
}

TEST_F(HelpViewerTest, EveryTopicOpensInOneWindowAtItsAnchor) {
  // Holds the window made by the first topic, and each later topic must reuse that same window.
  QWidget* window = nullptr;
  for (const auto& file : AllTopics()) {
    for (int context : file.contexts) {
      ToolsGUI::ShowHelpTopic(HelpPath(file.helpFile), context);
      // The source is checked right after the call, with no events processed in between.
      EXPECT_EQ(Source(), PageUrl(HelpPath(PageName(file.helpFile)), context))
          << file.helpFile << " " << context;
      if (window == nullptr) window = ToolsGUI::HelpViewerWindow();
      EXPECT_EQ(ToolsGUI::HelpViewerWindow(), window);
    }
  }
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(ToolsGUI::HelpViewerVisible());
  EXPECT_EQ(window->windowTitle(), "Tarnel Help");
}

TEST_F(HelpViewerTest, TopicScrollsDownContentsGoesToTheTopAndBackReturns) {
  const fs::path main = HelpPath(FileNames::MainHelpFile);
  // ResultGrids lies far enough down the page that opening it must scroll.
  ToolsGUI::ShowHelpTopic(main, MainHelp::ResultGrids);
  QCoreApplication::processEvents();
  EXPECT_GT(Browser().verticalScrollBar()->value(), 0);
  // Context 0 asks for the page top, which the viewer shows without a fragment.
  ToolsGUI::ShowHelpTopic(main, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(Source(), PageUrl(HelpPath("Tarnel.html")));
  EXPECT_EQ(Browser().verticalScrollBar()->value(), 0);

  QPushButton* back = nullptr;
  // The Back button is found by its text, because the test has no other handle on it.
  for (auto* button : ToolsGUI::HelpViewerWindow()->findChildren<QPushButton*>()) {
    if (button->text() == "Back") back = button;
  }
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->isEnabled());
  // The browser's history holds the earlier topic, so Back returns to the URL that carries the
  // ResultGrids fragment.
  back->click();
  EXPECT_EQ(Source(), PageUrl(HelpPath("Tarnel.html"), MainHelp::ResultGrids));
}

TEST_F(HelpViewerTest, MissingPageShowsNothingAndMissingTopicShowsThePageTop) {
  // Opened and then closed, so that the source is known. The calls below find no page, and the
  // final source check shows that none of them replaced it.
  ToolsGUI::ShowHelpTopic(HelpPath("Rules.hlp"), 17003);
  ToolsGUI::CloseHelpViewer();
  ToolsGUI::ShowHelpTopic(HelpPath("Nowhere.hlp"), 17003);
  // A Rules.hlp in another folder, and an empty path, are looked up like the missing page above.
  ToolsGUI::ShowHelpTopic(TestSupport::TestFolder() / "Elsewhere" / "Rules.hlp", 17003);
  ToolsGUI::ShowHelpTopic({}, 17003);
  EXPECT_FALSE(ToolsGUI::HelpViewerVisible());
  // A missing page opens no modal box either.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Source(), PageUrl(HelpPath("Rules.html"), 17003));

  // The page exists but has no anchor 12345, so it is shown from its top with no fragment.
  ToolsGUI::ShowHelpTopic(HelpPath("Rules.hlp"), 12345);
  QCoreApplication::processEvents();
  EXPECT_TRUE(ToolsGUI::HelpViewerVisible());
  EXPECT_EQ(Source(), PageUrl(HelpPath("Rules.html")));
  EXPECT_EQ(Browser().verticalScrollBar()->value(), 0);
}

TEST_F(HelpViewerTest, StartFolderPageComesBeforeTheOneBesideTheProgram) {
  // The Help folder beside the program is the second place searched.
  const fs::path besideProgram = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "Help";
  // create_directories returns true only when it made the folder, so the folder is removed at the
  // end only in that case.
  const bool madeFolder = fs::create_directories(besideProgram);
  const fs::path programPage = besideProgram / "HelpViewerProbe.html";
  const fs::path startPage = HelpPath("HelpViewerProbe.html");
  TestSupport::WriteFileBytes(programPage, "<html><body><h2 id=\"2\">beside the program</h2></body></html>");
  // The two probes have different anchors, so the fragment in the source shows which of the two
  // pages was opened.
  TestSupport::WriteFileBytes(startPage, "<html><body><h2 id=\"1\">start folder</h2></body></html>");

  ToolsGUI::ShowHelpTopic(HelpPath("HelpViewerProbe.hlp"), 1);
  EXPECT_EQ(Source(), PageUrl(startPage, 1));
  // Once the start-folder copy is gone, the page beside the program is the one found.
  fs::remove(startPage);
  ToolsGUI::ShowHelpTopic(HelpPath("HelpViewerProbe.hlp"), 2);
  EXPECT_EQ(Source(), PageUrl(programPage, 2));

  fs::remove(programPage);
  if (madeFolder) fs::remove(besideProgram);
}

TEST_F(HelpViewerTest, F1OpensTheTopicOfTheControlItsParentOrItsForm) {
  // The lookups below run with the key installed twice.
  ToolsGUI::InstallHelpKey(*qApp);
  ToolsGUI::InstallHelpKey(*qApp);
  QWidget form;
  ToolsGUI::SetHelpFile(&form, HelpPath("EdPlayer.hlp"));
  ToolsGUI::SetHelpContext(&form, 19000);
  auto* layout = new QVBoxLayout(&form);
  auto* name = new QLineEdit(&form);
  ToolsGUI::SetHelpContext(name, 19022);
  auto* plain = new QLineEdit(&form);
  auto* panel = new QWidget(&form);
  ToolsGUI::SetHelpContext(panel, 19050);
  auto* inPanel = new QLineEdit(panel);
  auto* cleared = new QLineEdit(&form);
  ToolsGUI::SetHelpContext(cleared, 19027);
  // Setting the context back to 0 counts as no context, so this control falls back to the form's
  // topic.
  ToolsGUI::SetHelpContext(cleared, 0);
  for (QWidget* w :
       {static_cast<QWidget*>(name), static_cast<QWidget*>(plain), panel, static_cast<QWidget*>(cleared)}) {
    layout->addWidget(w);
  }
  form.show();

  const fs::path page = HelpPath("EdPlayer.html");
  const struct {
    QWidget* control;
    int context;
  } cases[] = {{name, 19022}, {plain, 19000}, {inPanel, 19050}, {cleared, 19000}};
  for (const auto& c : cases) {
    // Closing first means that visibility afterwards proves this F1 press is what opened the
    // viewer.
    ToolsGUI::CloseHelpViewer();
    c.control->setFocus();
    QTest::keyClick(c.control, Qt::Key_F1);
    EXPECT_TRUE(ToolsGUI::HelpViewerVisible()) << c.context;
    EXPECT_EQ(Source(), PageUrl(page, c.context));
  }

  // A control of a form that names nothing opens the main file's contents.
  QLineEdit stray;
  stray.show();
  QTest::keyClick(&stray, Qt::Key_F1);
  // With no help file on the control or any parent, the main file's page opens at its top.
  EXPECT_EQ(Source(), PageUrl(HelpPath("Tarnel.html")));
  // Other keys and Shift+F1 pass.
  ToolsGUI::CloseHelpViewer();
  QTest::keyClick(&stray, Qt::Key_F2);
  // With the viewer closed, neither F2 nor Shift+F1 may open it again.
  QTest::keyClick(&stray, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_FALSE(ToolsGUI::HelpViewerVisible());
}

TEST_F(HelpViewerTest, HelpOfAModalDialogIsUsableBesideItAndClosesWithIt) {
  QDialog dialog;
  // While this application-modal dialog is up, the help must still open and be usable.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  ToolsGUI::ShowHelpTopic(HelpPath("Rules.hlp"), 17000);
  QWidget* window = ToolsGUI::HelpViewerWindow();
  ASSERT_NE(window, nullptr);
  // The viewer is parented to the active modal dialog and stays a top-level window.
  EXPECT_EQ(window->parentWidget(), &dialog);
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(ToolsGUI::HelpViewerVisible());

  // Hiding the dialog also hides the viewer and detaches it from its parent, and a later topic
  // reuses the same window.
  dialog.hide();
  EXPECT_FALSE(ToolsGUI::HelpViewerVisible());
  EXPECT_EQ(window->parentWidget(), nullptr);
  ToolsGUI::ShowHelpTopic(HelpPath(FileNames::MainHelpFile), MainHelp::Overview);
  EXPECT_EQ(ToolsGUI::HelpViewerWindow(), window);
  EXPECT_TRUE(ToolsGUI::HelpViewerVisible());
}

}  // namespace
