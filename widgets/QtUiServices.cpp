#include "widgets/QtUiServices.h"

#include "prefs/Paths.h"
#include "tools/ErrorReport.h"
#include "tools/Paragraphs.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "widgets/HelpViewer.h"
#include "widgets/ScreenPlacement.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {

using Platform::BoxButtons;
using Platform::BoxIcon;
namespace BoxResult = Platform::BoxResult;

QMessageBox::Icon QtIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Error:
      return QMessageBox::Critical;
    case BoxIcon::Warning:
      return QMessageBox::Warning;
    case BoxIcon::Information:
      return QMessageBox::Information;
    case BoxIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// The Qt buttons of a box, the one Enter presses, the one Esc (and the
// frame's close) presses, and the answer of a box closed without a button.
// Qt finds the Esc button by itself only among the buttons alone; a Help
// button beside OK would leave Esc doing nothing.
struct QtButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
  QMessageBox::StandardButton escapeButton;
  int closedAnswer;
};

QtButtonSet QtButtons(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::OkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel, BoxResult::Cancel};
    case BoxButtons::YesNo:
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No, BoxResult::No};
    case BoxButtons::YesNoDefaultNo:
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No, BoxResult::No};
    case BoxButtons::Ok:
      break;
  }
  return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, BoxResult::Ok};
}

int ButtonNumber(QMessageBox::StandardButton button, int closedAnswer) {
  switch (button) {
    case QMessageBox::Ok:
      return BoxResult::Ok;
    case QMessageBox::Cancel:
      return BoxResult::Cancel;
    case QMessageBox::Yes:
      return BoxResult::Yes;
    case QMessageBox::No:
      return BoxResult::No;
    default:
      return closedAnswer;
  }
}

// A 1252 text for a box: the lines broken by hand inside a sentence joined,
// since the box wraps its text to its own width, and line ends as Qt draws
// them.
QString BoxText(const std::string& text) {
  QString shown = Tools::ToAnsi(Tools::JoinWrappedLines(text));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

QString FromPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

std::filesystem::path ToPath(const QString& file) {
  if (file.isEmpty()) return {};
  return std::filesystem::path(file.toStdString());
}

// Room in a window's title bar beside its title: the window manager's icon
// and its buttons (minimise, maximise, close), each about a title line high
// and square, with a little padding.
constexpr int TitleBarControls = 4;
constexpr int TitleBarPadding = 8;

// Widens box to its whole title. The window manager draws the title, often
// in a bold face, and cuts what does not fit ("OPERA... ERROR"); Qt sizes a
// box by its text and buttons and allows the title far less room. The box's
// button row spans its whole width, so a minimum width there widens the
// box, and the box still fits its text to that width.
void KeepTitleWhole(QMessageBox& box) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int titleBarRoom = TitleBarControls * (metrics.height() + TitleBarPadding);
  const int width = metrics.horizontalAdvance(box.windowTitle()) + titleBarRoom;
  auto* buttons = box.findChild<QDialogButtonBox*>();
  if (buttons == nullptr || box.layout() == nullptr) {
    box.setMinimumWidth(width);
    return;
  }
  const QMargins margins = box.layout()->contentsMargins();
  buttons->setMinimumWidth(width - margins.left() - margins.right());
}

// Runs dialog, shown over the window it belongs to (its parent), and gives
// that window the keys back once the dialog has gone. Most window managers do
// so by themselves; on an X server without one nobody does, no window is
// then active, and the keys reach no window until the director clicks one.
// Under one whose focus follows the pointer, the activation asked for here
// may be undone as the closed dialog's loss of the keyboard comes in; the
// keys that then reach a window make it active
// (ToolsGUI::InstallActivationByKeys).
int RunModal(QDialog& dialog) {
  const int result = dialog.exec();
  QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
  if (owner != nullptr && owner->isVisible() && QApplication::activeWindow() == nullptr)
    owner->activateWindow();
  return result;
}

// The file chooser: a file to open (ExistingFile), a file to write
// (AnyFile, which asks before one is replaced) or a folder (Directory),
// starting at start (a folder, or a file in it to propose). What was
// chosen; empty when the director cancelled.
QString ChooseFile(const std::string& caption, const QString& start, const std::string& filter,
                   QFileDialog::FileMode mode) {
  ToolsGUI::OnScreen<QFileDialog> chooser(ToolsGUI::DialogOwner(), Tools::ToAnsi(caption), start,
                                          Tools::ToAnsi(filter));
  chooser.setFileMode(mode);
  chooser.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (mode == QFileDialog::Directory) chooser.setOption(QFileDialog::ShowDirsOnly);
  if (RunModal(chooser) != QDialog::Accepted) return {};
  return chooser.selectedFiles().value(0);
}

int RunBox(const QString& caption, const std::string& text, QMessageBox::Icon icon, BoxButtons buttons) {
  const QtButtonSet set = QtButtons(buttons);
  ToolsGUI::OnScreen<QMessageBox> box(icon, caption, BoxText(text), set.buttons, ToolsGUI::DialogOwner());
  if (const int advised = ToolsGUI::AdvisedText(text)) {
    QPushButton* help = box.addButton(QMessageBox::Help);
    help->setText(Tools::ToAnsi(Tools::LoadText(TextId::BoxHelpButton)));
    // Once clicked, the button would keep Enter for itself; Enter closes
    // the box whatever was pressed before.
    help->setAutoDefault(false);
    // The box stays up while the help shows beside it, at the entry of
    // the text it shows.
    help->disconnect();
    QObject::connect(help, &QPushButton::clicked, &box, [&box, advised] {
      ToolsGUI::ShowHelpTopicBeside(HelpPath(FileNames::MainHelpFile), advised, &box);
    });
  }
  // Texts from files and players are shown as they stand, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(set.defaultButton);
  box.setEscapeButton(set.escapeButton);
  KeepTitleWhole(box);
  RunModal(box);
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr) return set.closedAnswer;
  return ButtonNumber(box.standardButton(clicked), set.closedAnswer);
}

}  // namespace

QtUiServices::~QtUiServices() { setWaitCursor(false); }

int QtUiServices::messageBox(const std::string& caption, const std::string& text, BoxIcon icon,
                             BoxButtons buttons) {
  return RunBox(Tools::ToAnsi(caption), text, QtIcon(icon), buttons);
}

void QtUiServices::plainBox(const std::string& text) {
  RunBox(QApplication::applicationDisplayName(), text, QMessageBox::NoIcon, BoxButtons::Ok);
}

void QtUiServices::beep() { QApplication::beep(); }

void QtUiServices::setWaitCursor(bool wait) {
  if (wait == waitCursorShown_) return;
  if (wait) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
  waitCursorShown_ = wait;
}

void QtUiServices::showHelp(const std::filesystem::path& helpFile, int context) {
  // Help failures are silent: a missing page shows nothing and asks nothing.
  ToolsGUI::ShowHelpTopic(helpFile, context);
}

std::filesystem::path QtUiServices::openFileName(const std::string& caption, const std::string& filter,
                                                 const std::filesystem::path& startFolder) {
  return ToPath(ChooseFile(caption, FromPath(startFolder), filter, QFileDialog::ExistingFile));
}

std::filesystem::path QtUiServices::saveFileName(const std::string& caption, const std::string& filter,
                                                 const std::filesystem::path& startFolder,
                                                 const std::string& suggestedName) {
  QString start = FromPath(startFolder);
  if (!suggestedName.empty()) start = FromPath(startFolder / Tools::ToAnsi(suggestedName).toStdString());
  return ToPath(ChooseFile(caption, start, filter, QFileDialog::AnyFile));
}

std::filesystem::path QtUiServices::folderName(const std::string& caption,
                                               const std::filesystem::path& startFolder) {
  return ToPath(ChooseFile(caption, FromPath(startFolder), {}, QFileDialog::Directory));
}

bool QtUiServices::chooseColour(std::uint32_t& colour) {
  const QColor start(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                     static_cast<int>((colour >> 16) & 0xFFu));
  ToolsGUI::OnScreen<QColorDialog> chooser(start, ToolsGUI::DialogOwner());
  if (RunModal(chooser) != QDialog::Accepted) return false;
  const QColor chosen = chooser.selectedColor();
  if (!chosen.isValid()) return false;
  colour = static_cast<std::uint32_t>(chosen.red()) | static_cast<std::uint32_t>(chosen.green()) << 8 |
           static_cast<std::uint32_t>(chosen.blue()) << 16;
  return true;
}
