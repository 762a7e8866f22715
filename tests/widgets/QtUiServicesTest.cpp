/*
 * Checks QtUiServices, which shows message boxes, a plain box, the help, the wait cursor and file
 * choosers. Each box or file dialog runs its own modal loop, so each test arms a TestTimers
 * callback before calling the service. The callback inspects the box, closes it, and sets timedOut
 * if the box never appeared. Boxes whose text sends the user to the help get a Help button that
 * opens the ToolsGUI help viewer beside them; the tests also check that this viewer closes with
 * its box.
 */
#include "widgets/QtUiServices.h"

#include "common/TestFolder.h"
#include "guisupport/Screenshots.h"
#include "guisupport/TestTimers.h"
#include "guisupport/WindowSystem.h"
#include "tools/Paragraphs.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/HelpViewer.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Platform::BoxButtons;
using Platform::BoxIcon;
namespace BoxResult = Platform::BoxResult;

// What a box showed.
struct Seen {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  // Compared with PlainText, so that markup inside a message is shown as written.
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;  // the one Enter presses
};

// Shows a box through services, records it, and closes it by clicking
// button, or with Escape when button is NoButton.
int ShowAndAnswer(const std::function<int()>& show, QMessageBox::StandardButton button, Seen& seen) {
  // The watcher has to be armed before show() is called, because show() blocks in the box's loop
  // until the callback closes the box.
  bool timedOut = false;
  TestSupport::TestTimers timers;
  timers.WhenModalShows<QMessageBox>(
      [&seen, button](QMessageBox* box) {
        // Everything is recorded before the box is closed, because the click ends the box's loop.
        seen = {box->windowTitle(),     box->text(),       box->icon(),
                box->standardButtons(), box->textFormat(), box->standardButton(box->defaultButton())};
        if (button == QMessageBox::NoButton) {
          QTest::keyClick(box, Qt::Key_Escape);
        } else {
          box->button(button)->click();
        }
      },
      timedOut);
  const int result = show();
  EXPECT_FALSE(timedOut);
  return result;
}

TEST(QtUiServices, BoxesShowCaptionIconButtonsAndAnswerTheirNumbers) {
  QtUiServices ui;
  struct Case {
    const char* name;
    BoxIcon icon;
    BoxButtons buttons;
    QMessageBox::StandardButton press;  // NoButton: Escape
    QMessageBox::Icon qtIcon;
    int answer;
    QMessageBox::StandardButton defaultButton;
  };
  // Escape gives the box's negative answer: Ok when OK is the only button, Cancel with OK and
  // Cancel, and No with Yes and No. Enter's default is No only for YesNoDefaultNo.
  const Case cases[] = {
      {"OK", BoxIcon::Error, BoxButtons::Ok, QMessageBox::Ok, QMessageBox::Critical, BoxResult::Ok,
       QMessageBox::Ok},
      {"OK on escape", BoxIcon::Information, BoxButtons::Ok, QMessageBox::NoButton, QMessageBox::Information,
       BoxResult::Ok, QMessageBox::Ok},
      {"Cancel", BoxIcon::Warning, BoxButtons::OkCancel, QMessageBox::Cancel, QMessageBox::Warning,
       BoxResult::Cancel, QMessageBox::Ok},
      {"Cancel on escape", BoxIcon::Warning, BoxButtons::OkCancel, QMessageBox::NoButton,
       QMessageBox::Warning, BoxResult::Cancel, QMessageBox::Ok},
      {"Yes", BoxIcon::Warning, BoxButtons::YesNo, QMessageBox::Yes, QMessageBox::Warning, BoxResult::Yes,
       QMessageBox::Yes},
      {"No on escape", BoxIcon::Warning, BoxButtons::YesNo, QMessageBox::NoButton, QMessageBox::Warning,
       BoxResult::No, QMessageBox::Yes},
      {"Yes when No is the default", BoxIcon::Warning, BoxButtons::YesNoDefaultNo, QMessageBox::Yes,
       QMessageBox::Warning, BoxResult::Yes, QMessageBox::No},
      {"No on escape when No is the default", BoxIcon::Warning, BoxButtons::YesNoDefaultNo,
       QMessageBox::NoButton, QMessageBox::Warning, BoxResult::No, QMessageBox::No},
  };
  for (const Case& c : cases) {
    Seen seen;
    // The byte \xE9 must come out as the character the UTF-8 pair \xC3\xA9 encodes, "\r\n" as a
    // single line feed, and the tags as literal text.
    const int answer =
        ShowAndAnswer([&] { return ui.messageBox("FILE WARNING", "caf\xE9\r\n<b>x</b>", c.icon, c.buttons); },
                      c.press, seen);
    EXPECT_EQ(answer, c.answer) << c.name;
    EXPECT_EQ(seen.caption, "FILE WARNING") << c.name;
    EXPECT_EQ(seen.text, QString::fromUtf8("caf\xC3\xA9\n<b>x</b>")) << c.name;
    EXPECT_EQ(seen.format, Qt::PlainText) << c.name;
    EXPECT_EQ(seen.icon, c.qtIcon) << c.name;
    EXPECT_EQ(seen.defaultButton, c.defaultButton) << c.name;
  }
}

// A text broken by hand to fit a box of one width is shown as one paragraph
// that the box wraps to its own; a text of one statement a line keeps them.
TEST(QtUiServices, PictureOfAHandWrappedTextWrappedByTheBox) {
  QtUiServices ui;
  // A text wrapped by hand, which the box must join back into one paragraph.
  const std::string wrapped = Tools::LoadText(TextId::NewTourPlayersInfo);
  QString shown;
  bool labelWraps = false;
  bool timedOut = false;
  TestSupport::TestTimers timers;
  timers.WhenModalShows<QMessageBox>(
      [&](QMessageBox* box) {
        // The box must be in place before its picture is saved.
        EXPECT_TRUE(TestSupport::WindowsSettled());
        shown = box->text();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // The label's word wrap is what lays the joined paragraph out again at the box's own
        // width.
        labelWraps = label != nullptr && label->wordWrap();
        box->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("information-box.png").string()));
        box->button(QMessageBox::Ok)->click();
      },
      timedOut);
  ui.messageBox("INFORMATION", wrapped, BoxIcon::Information, BoxButtons::Ok);
  EXPECT_FALSE(timedOut);
  EXPECT_FALSE(shown.contains(QLatin1Char('\n'))) << shown.toStdString();
  // The text shown is the wrapped text with its lines joined and then converted, so no line feed
  // is left.
  EXPECT_EQ(shown, Tools::ToAnsi(Tools::JoinWrappedLines(wrapped)));
  EXPECT_TRUE(labelWraps);

  const std::string list = Tools::LoadText(TextId::MessageFastRegStarted);
  Seen seen;
  ShowAndAnswer([&] { return ui.messageBox("INFORMATION", list, BoxIcon::Information, BoxButtons::Ok); },
                QMessageBox::Ok, seen);
  // A text of one statement per line is shown with its lines kept.
  EXPECT_EQ(seen.text, Tools::ToAnsi(list));
}

// The window manager draws a box's title, often bold, beside its icon and
// buttons, and cuts it where the box is too narrow ("OPERA... ERROR").
TEST(QtUiServices, PictureOfABoxAtLeastAsWideAsItsTitle) {
  QtUiServices ui;
  // A bold title font, used to estimate how wide the window manager draws the caption.
  QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  titleFont.setBold(true);
  const QFontMetrics title(titleFont);
  for (const char* caption : {"OPERATOR ERROR", "INFORMATION", "SOFTWARE ERROR", "FILE WARNING"}) {
    SCOPED_TRACE(caption);
    int width = 0;
    int textWidth = 0;
    bool timedOut = false;
    TestSupport::TestTimers timers;
    timers.WhenModalShows<QMessageBox>(
        [&](QMessageBox* box) {
          EXPECT_TRUE(TestSupport::WindowsSettled());
          width = box->width();
          const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
          textWidth = label != nullptr ? label->width() : 0;
          box->grab().save(QString::fromStdString(
              TestSupport::ScreenshotFile(std::string("box-title-") + caption + ".png").string()));
          box->button(QMessageBox::Ok)->click();
        },
        timedOut);
    ui.messageBox(caption, "Done.", BoxIcon::Information, BoxButtons::Ok);
    EXPECT_FALSE(timedOut);
    // The title and, beside it, an icon and three buttons about a line
    // high each.
    EXPECT_GE(width, title.horizontalAdvance(QString::fromLatin1(caption)) + 4 * title.height());
    // The text label must not be narrower than its own text.
    EXPECT_GE(textWidth, QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Done.")));
  }
}

TEST(QtUiServices, PlainBoxHasTheApplicationTitleAndNoIcon) {
  const QString testName = QApplication::applicationName();
  // The name is swapped for this box and restored straight after it, before any check can fail.
  QApplication::setApplicationName("Tarnel");
  QtUiServices ui;
  Seen seen;
  // plainBox returns nothing, so the comma gives the lambda an int to return.
  ShowAndAnswer([&] { return ui.plainBox("out of memory"), 0; }, QMessageBox::Ok, seen);
  QApplication::setApplicationName(testName);
  EXPECT_EQ(seen.caption, "Tarnel");
  EXPECT_EQ(seen.text, "out of memory");
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

TEST(QtUiServices, HelpOpensTheViewerAndAMissingPageAsksNothing) {
  QtUiServices ui;
  // A box that showed would run this inside its own event loop.
  bool boxShown = false;
  TestSupport::TestTimers timers;
  // A zero timer runs in whatever event loop comes next; a box would run it inside its modal loop,
  // and it would then close that box and record that a box was shown.
  timers.After(0, [&boxShown] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      boxShown = true;
      box->close();
    }
  });
  const auto folder = TestSupport::TestFolder() / "Help";
  // The folder does not exist yet, so this looks for a missing page.
  ui.showHelp(folder / "Tarnel.hlp", 15050);
  QCoreApplication::processEvents();
  EXPECT_FALSE(boxShown);
  EXPECT_FALSE(ToolsGUI::HelpViewerVisible());

  // Once the page exists, the same call shows the viewer at its topic.
  std::filesystem::create_directories(folder);
  TestSupport::WriteFileBytes(folder / "Tarnel.html",
                              "<html><body><h2 id=\"15050\">Popup</h2></body></html>");
  ui.showHelp(folder / "Tarnel.hlp", 15050);
  EXPECT_TRUE(ToolsGUI::HelpViewerVisible());
  EXPECT_EQ(ToolsGUI::HelpViewerSource().fileName(), "Tarnel.html");
  EXPECT_EQ(ToolsGUI::HelpViewerSource().fragment(), "15050");
  ToolsGUI::CloseHelpViewer();
}

// A box whose text sends the director to the Help (here one that says "see
// Help", not "press Help") has a Help button with a letter of its own. Help,
// by mouse or by its letter, opens the error messages beside the box and
// leaves it up; Enter then still closes the box with OK.
TEST(QtUiServices, ABoxThatSendsToTheHelpHasAHelpButtonAndEnterStillMeansOk) {
  QtUiServices ui;
  const auto folder = TestSupport::TestFolder() / "Help";
  std::filesystem::create_directories(folder);
  TestSupport::WriteFileBytes(folder / "Tarnel.html",
                              "<html><body><h2 id=\"15100\">Error Messages</h2>"
                              "<p id=\"821\">The file is corrupt</p></body></html>");
  // The same box is checked twice, once with Help clicked by mouse and once by its mnemonic.
  for (const bool byMouse : {true, false}) {
    SCOPED_TRACE(byMouse ? "Help clicked" : "Alt+H");
    bool timedOut = false;
    bool helpShown = false;
    bool stayedOpen = false;
    bool closedByOk = false;
    QString helpText;
    std::vector<QKeySequence> otherLetters;
    TestSupport::TestTimers timers;
    timers.WhenModalIsActive<QMessageBox>(
        [&](QMessageBox* box) {
          QAbstractButton* help = box->button(QMessageBox::Help);
          // With no Help button the callback does nothing, so every flag stays false and the
          // checks fail.
          if (help == nullptr) return;
          helpText = help->text();
          for (QAbstractButton* other : box->buttons())
            if (other != help) otherLetters.push_back(QKeySequence::mnemonic(other->text()));
          if (byMouse) {
            box->grab().save(QString::fromStdString(TestSupport::ScreenshotFile("help-box.png").string()));
            QTest::mouseClick(help, Qt::LeftButton);
          } else {
            QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
          }
          // Waits for the viewer, then checks that the box is still up beside it.
          helpShown = QTest::qWaitFor([] { return ToolsGUI::HelpViewerVisible(); });
          stayedOpen = box->isVisible();
          // Back in the box, where the pressed button kept the focus.
          QApplication::setActiveWindow(box);
          QWidget* focus = box->focusWidget() != nullptr ? box->focusWidget() : box;
          QTest::keyClick(focus, Qt::Key_Return);
          // Return must close the box through OK even though the focus may be on Help.
          closedByOk = !box->isVisible() && box->clickedButton() == box->button(QMessageBox::Ok);
        },
        timedOut);
    const int answer =
        ui.messageBox("OPERATOR ERROR", Tools::LoadText(TextId::MessageFileCorrupt) + "\r\nx.kpf",
                      BoxIcon::Warning, BoxButtons::Ok);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(answer, BoxResult::Ok);
    EXPECT_EQ(helpText, "&Help");
    for (const QKeySequence& letter : otherLetters) EXPECT_NE(letter, QKeySequence::mnemonic(helpText));
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(closedByOk);
    EXPECT_EQ(ToolsGUI::HelpViewerSource().fragment(), "821") << "the text's own entry";
    // Closed so the next pass can tell whether its own Help opened the viewer.
    ToolsGUI::CloseHelpViewer();
  }

  // A box that does not send the director to the help has no Help button.
  bool timedOut = false;
  bool plainHasHelp = true;
  TestSupport::TestTimers timers;
  // Re-armed for a box whose text does not send the user to the help.
  timers.WhenModalShows<QMessageBox>(
      [&](QMessageBox* box) {
        plainHasHelp = box->button(QMessageBox::Help) != nullptr;
        box->button(QMessageBox::Ok)->click();
      },
      timedOut);
  ui.messageBox("INFORMATION", "All players are registered", BoxIcon::Information, BoxButtons::Ok);
  EXPECT_FALSE(plainHasHelp);
  EXPECT_FALSE(timedOut);
}

// Esc closes a box with a Help button as it closes every other box: as OK,
// or as Cancel where the box has one, also once Help was pressed; so does
// the frame's close button.
TEST(QtUiServices, EscClosesABoxWithAHelpButton) {
  QtUiServices ui;
  const auto folder = TestSupport::TestFolder() / "Help";
  std::filesystem::create_directories(folder);
  TestSupport::WriteFileBytes(folder / "Tarnel.html",
                              "<html><body><h2 id=\"15100\">Errors</h2></body></html>");
  // Escape, Help followed by Escape, and the frame's close button must all give the box's escape
  // answer.
  enum class Close { Esc, HelpThenEsc, Frame };
  const struct {
    const char* name;
    int text;
    BoxButtons buttons;
    Close close;
    int answer;
  } cases[] = {
      {"OK alone", TextId::MessageFileCorrupt, BoxButtons::Ok, Close::Esc, BoxResult::Ok},
      {"OK and Cancel", TextId::WarningSodosFlawed, BoxButtons::OkCancel, Close::Esc, BoxResult::Cancel},
      {"OK alone, Help pressed", TextId::MessageFileCorrupt, BoxButtons::Ok, Close::HelpThenEsc,
       BoxResult::Ok},
      {"OK and Cancel, Help pressed", TextId::WarningSodosFlawed, BoxButtons::OkCancel, Close::HelpThenEsc,
       BoxResult::Cancel},
      {"OK alone, by the frame", TextId::MessageFileCorrupt, BoxButtons::Ok, Close::Frame, BoxResult::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool timedOut = false;
    bool hasHelp = false;
    bool closed = false;
    TestSupport::TestTimers timers;
    timers.WhenModalIsActive<QMessageBox>(
        [&](QMessageBox* box) {
          QAbstractButton* help = box->button(QMessageBox::Help);
          hasHelp = help != nullptr;
          if (help != nullptr && c.close == Close::HelpThenEsc) {
            help->click();
            // If the viewer never shows, the callback returns and closed stays false.
            if (!QTest::qWaitFor([] { return ToolsGUI::HelpViewerVisible(); })) return;
            QApplication::setActiveWindow(box);
          }
          if (c.close == Close::Frame) {
            box->close();
          } else {
            QWidget* focus = box->focusWidget() != nullptr ? box->focusWidget() : box;
            QTest::keyClick(focus, Qt::Key_Escape);
          }
          closed = !box->isVisible();
        },
        timedOut);
    // Both texts send the user to the help, so every box here is expected to carry a Help button.
    const int answer = ui.messageBox("WARNING", Tools::LoadText(c.text), BoxIcon::Warning, c.buttons);
    EXPECT_TRUE(hasHelp);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(answer, c.answer);
    // The viewer opened by Help must go away with its box.
    EXPECT_FALSE(ToolsGUI::HelpViewerVisible()) << "the help closes with its box";
  }
}

TEST(QtUiServices, WaitCursorIsPushedOnceAndTakenBack) {
  {
    QtUiServices ui;
    // Two requests push only one override cursor, so a single false removes it.
    ui.setWaitCursor(true);
    ui.setWaitCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.setWaitCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A false with no cursor set does nothing; the true after it pushes again and leaves the
    // cursor for the destructor.
    ui.setWaitCursor(false);
    ui.setWaitCursor(true);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the destructor takes it back";
}

TEST(QtUiServices, SaveChooserGivesTheChosenFileOrNothing) {
  QtUiServices ui;
  const auto folder = TestSupport::TestFolder();
  bool timedOut = false;
  QString suggested;
  TestSupport::TestTimers timers;
  timers.WhenModalShows<QFileDialog>(
      [&suggested](QFileDialog* dialog) {
        // The file preselected by the dialog: the folder joined with the suggested name.
        suggested = dialog->selectedFiles().value(0);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it
      },
      timedOut);
  // Accepting the dialog returns the preselected file as a path.
  EXPECT_EQ(ui.saveFileName("Save Copy As", "Tournaments (*.kpf)", folder, "Open.kpf"), folder / "Open.kpf");
  EXPECT_EQ(suggested, QString::fromStdString((folder / "Open.kpf").string()));
  // The same timers are armed again for the open dialog, which is rejected.
  timers.WhenModalShows<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); }, timedOut);
  // A rejected dialog gives an empty path.
  EXPECT_TRUE(ui.openFileName("Open", "Tournaments (*.kpf)", folder).empty());
  EXPECT_FALSE(timedOut);
}

}  // namespace
