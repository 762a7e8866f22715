#pragma once
// The program's own help viewer and the F1 key. The parts of the program ask
// for help by a help file name of the form "Rules.hlp" in the "Help" folder
// and a topic number; the topics are sections of an HTML page "Rules.html"
// whose anchors are named by their numbers. One non-modal window shows them.
//
// Help failures are silent: a page that cannot be found shows nothing and
// says nothing; a topic missing from its page shows the page from its top.

#include <filesystem>

#include <QUrl>

class QApplication;
class QWidget;

namespace ToolsGUI {

// The topic of the main help file on error messages. Each message it
// explains has an anchor there named by the message's text number, where
// the Help button of a box showing that text (ToolsGUI::HelpAdvisedTexts)
// opens it.
inline constexpr int ErrorMessagesTopic = 15100;

// Opens the page of helpFile at the topic numbered context (0: the page's
// top, which holds its contents list). The page is looked for first in the
// folder of helpFile (the start folder's "Help"), then in the "Help" folder
// beside the program. The one help window is created on first use, shown,
// raised and reused after. While a modal dialog is open the window becomes
// that dialog's own window, so that it can be used beside the dialog, and it
// closes with the dialog.
void ShowHelpTopic(const std::filesystem::path& helpFile, int context);

// The same for help on the window beside (a message box, say): the help
// window opens beside it, covering none of it, unless it already stands
// clear of it (ToolsGUI::PlaceBeside). With beside nullptr, ShowHelpTopic.
void ShowHelpTopicBeside(const std::filesystem::path& helpFile, int context, const QWidget* beside);

// Hides the help window, when there is one (the program's end, a dialog's
// close).
void CloseHelpViewer();

// Destroys the help window with its pages and history; the next help
// request makes a new one (the program's end; a fresh start for each test).
void DestroyHelpViewer();

// The help window, nullptr before its first use (or after the dialog it
// belonged to was destroyed).
QWidget* HelpViewerWindow();

// The page shown, with the topic's anchor as its fragment; empty before
// anything was shown.
QUrl HelpViewerSource();

// True while the help window is shown.
bool HelpViewerVisible();

// The topic that F1 opens on w: a context of 0 clears it.
void SetHelpContext(QWidget* w, int context);

// The help file of form and of every control inside it that has none of its
// own.
void SetHelpFile(QWidget* form, const std::filesystem::path& file);

// Makes F1 open help anywhere in the application: the topic of the focused
// control, else of its nearest parent that has one, up to its form; the file
// of the nearest parent that has one, else the main help file. A control
// with no topic anywhere opens the contents of its file. Installing twice
// changes nothing.
void InstallHelpKey(QApplication& app);

}  // namespace ToolsGUI
