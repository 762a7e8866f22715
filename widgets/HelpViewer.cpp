#include "widgets/HelpViewer.h"

#include "prefs/Paths.h"
#include "widgets/ScreenPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace ToolsGUI {

namespace {

// The dynamic properties that carry the F1 topic and file of a widget.
constexpr const char* ContextProperty = "tarnelHelpContext";
constexpr const char* FileProperty = "tarnelHelpFile";

QString FromPath(const fs::path& path) { return QString::fromStdString(path.string()); }

fs::path ToPath(const QString& path) { return fs::path(path.toStdString()); }

// The "Help" folder beside the program; empty without an application.
fs::path ProgramHelpFolder() {
  if (QCoreApplication::instance() == nullptr) return {};
  const QString folder = QCoreApplication::applicationDirPath();
  if (folder.isEmpty()) return {};
  return ToPath(folder) / FileNames::HelpFolder;
}

// The page of a help file name ("Rules.hlp" gives "Rules.html"): in the
// help file's own folder, else beside the program; empty when neither has it.
fs::path FindHelpPage(const fs::path& helpFile) {
  if (helpFile.stem().empty()) return {};
  const fs::path name = fs::path(helpFile.stem()) += ".html";
  for (const fs::path& folder : {helpFile.parent_path(), ProgramHelpFolder()}) {
    if (folder.empty()) continue;
    std::error_code error;
    const fs::path page = folder / name;
    if (fs::is_regular_file(page, error)) return page;
  }
  return {};
}

// True when the document holds an anchor of that name, found where the
// browser's own scrolling looks for it: on a block or on a piece of text.
bool HasAnchor(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.charFormat().anchorNames().contains(name)) return true;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return true;
    }
  }
  return false;
}

bool PageHasAnchor(const fs::path& page, const QString& name) {
  QFile file(FromPath(page));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
  QTextDocument document;
  document.setHtml(decoder.isValid() ? QString(decoder(bytes)) : QString::fromUtf8(bytes));
  return HasAnchor(document, name);
}

// The help window: the page, Back and Forward through the pages and topics
// seen, and Close. Esc closes it as well.
class HelpWindow final : public QDialog {
 public:
  HelpWindow() {
    setWindowTitle(QStringLiteral("Tarnel Help"));
    setModal(false);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    auto* back = new QPushButton(QStringLiteral("Back"), this);
    auto* forward = new QPushButton(QStringLiteral("Forward"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    // Enter in the window must not press a button.
    for (QPushButton* button : {back, forward, close}) button->setAutoDefault(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
    resize(640, 560);
    // The window has no parent to take it down with the program.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
  }

  QTextBrowser& browser() { return *browser_; }

  // Makes the window the own window of the modal dialog in force, which
  // alone takes input while it is open, or a window of its own again.
  void followModalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this) modal = nullptr;
    QWidget* owner = parentWidget();
    if (owner == modal) return;
    // A dialog that belongs to the help window itself (a box shown while
    // it was the active window) cannot be its owner as well.
    for (const QWidget* above = modal; above != nullptr; above = above->parentWidget()) {
      if (above == this) return;
    }
    if (owner != nullptr) owner->removeEventFilter(this);
    const QRect frame = geometry();
    const bool placed = placed_;
    // A new parent hides the window; the caller shows it again.
    setParent(modal, windowFlags());
    if (modal != nullptr) modal->installEventFilter(this);
    if (placed) setGeometry(frame);
  }

  // Shows the window. Its first place is over the window it helps with;
  // after that the place is the director's, kept on the screen. Help on a
  // box (beside) opens beside it, where it hides none of the box's text,
  // narrowed when it must be; once closed there, it opens where it was.
  void present(const QWidget* beside) {
    if (beside != nullptr &&
        (!placed_ || ToolsGUI::WindowFrame(*this).intersects(ToolsGUI::WindowFrame(*beside)))) {
      if (!besideABox_) {
        besideABox_ = true;
        ownSize_ = size();
        ownPlace_ = placed_ ? std::optional<QPoint>(geometry().topLeft()) : std::nullopt;
      }
      ToolsGUI::PlaceBeside(*this, *beside);
      besideSize_ = size();
    } else if (besideABox_ && beside == nullptr && !isVisible()) {
      backFromBeside();
    } else if (!placed_) {
      ToolsGUI::PlaceOnScreen(*this);
    } else {
      ToolsGUI::KeepOnScreen(*this);
    }
    show();
    placed_ = true;
    raise();
    activateWindow();
  }

 protected:
  // The dialog the window belongs to closes: its help closes with it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched == parentWidget()) {
      watched->removeEventFilter(this);
      const QRect frame = geometry();
      setParent(nullptr, windowFlags());
      setGeometry(frame);
    }
    return QDialog::eventFilter(watched, event);
  }

 private:
  // Help asked for on its own after help on a box: the window opens where
  // the director last had it, else where it stood before the box, or, shown
  // first on the box, where it first opens; at its own size unless he
  // resized it beside the box.
  void backFromBeside() {
    besideABox_ = false;
    const bool moved = !ToolsGUI::StandsWherePlaced(*this);
    if (size() == besideSize_) resize(ownSize_);
    if (!moved && ownPlace_) setGeometry(QRect(*ownPlace_, size()));
    if (moved || ownPlace_) {
      ToolsGUI::KeepOnScreen(*this);
    } else {
      ToolsGUI::PlaceOnScreen(*this);
    }
  }

  QTextBrowser* browser_ = nullptr;
  bool placed_ = false;  // shown once, so its place is the director's
  // Placed beside a box by help on it, and hidden since or not: ownSize_ and
  // ownPlace_ are what it had before (no place when it had none yet), and
  // besideSize_ the size it was given there.
  bool besideABox_ = false;
  QSize ownSize_;
  std::optional<QPoint> ownPlace_;
  QSize besideSize_;
};

QPointer<HelpWindow> TheHelpWindow;

HelpWindow& HelpWindowInstance() {
  if (TheHelpWindow.isNull()) TheHelpWindow = new HelpWindow;
  return *TheHelpWindow;
}

void OpenPage(const fs::path& page, int context, const QWidget* beside) {
  QUrl url = QUrl::fromLocalFile(FromPath(page));
  const QString anchor = QString::number(context);
  if (context > 0 && PageHasAnchor(page, anchor)) url.setFragment(anchor);
  HelpWindow& window = HelpWindowInstance();
  window.followModalDialog();
  // The browser loads a page only when it is another one; a topic of the
  // page shown only scrolls, and a page without a topic goes to its top.
  window.browser().setSource(url);
  window.present(beside);
}

// What F1 opens on a widget.
struct HelpTopic {
  fs::path file;
  int context = 0;
};

HelpTopic HelpTopicFor(const QWidget& focused) {
  HelpTopic topic;
  for (const QWidget* w = &focused; w != nullptr; w = w->parentWidget()) {
    topic.context = w->property(ContextProperty).toInt();
    if (topic.context > 0 || w->isWindow()) break;
  }
  if (topic.context < 0) topic.context = 0;
  for (const QWidget* w = &focused; w != nullptr; w = w->parentWidget()) {
    const QString file = w->property(FileProperty).toString();
    if (!file.isEmpty()) {
      topic.file = ToPath(file);
      break;
    }
  }
  if (topic.file.empty()) topic.file = HelpPath(FileNames::MainHelpFile);
  return topic;
}

// F1 anywhere but in the help window itself.
class HelpKeyFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat()) return false;
    // The key reaches the window first, then the focused control.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    if (!TheHelpWindow.isNull() && widget->window() == TheHelpWindow.data()) return false;
    const HelpTopic topic = HelpTopicFor(*widget);
    ShowHelpTopic(topic.file, topic.context);
    key->accept();
    return true;
  }
};

QPointer<HelpKeyFilter> TheHelpKeyFilter;

}  // namespace

void ShowHelpTopic(const fs::path& helpFile, int context) { ShowHelpTopicBeside(helpFile, context, nullptr); }

void ShowHelpTopicBeside(const fs::path& helpFile, int context, const QWidget* beside) {
  // Help never interrupts the director: whatever fails, nothing is said.
  try {
    const fs::path page = FindHelpPage(helpFile);
    if (!page.empty()) OpenPage(page, context, beside);
  } catch (...) {
  }
}

void CloseHelpViewer() {
  if (!TheHelpWindow.isNull()) TheHelpWindow->hide();
}

void DestroyHelpViewer() { delete TheHelpWindow.data(); }

QWidget* HelpViewerWindow() { return TheHelpWindow.data(); }

QUrl HelpViewerSource() { return TheHelpWindow.isNull() ? QUrl() : TheHelpWindow->browser().source(); }

bool HelpViewerVisible() { return !TheHelpWindow.isNull() && TheHelpWindow->isVisible(); }

void SetHelpContext(QWidget* w, int context) {
  if (w != nullptr) w->setProperty(ContextProperty, context > 0 ? QVariant(context) : QVariant());
}

void SetHelpFile(QWidget* form, const fs::path& file) {
  if (form != nullptr) form->setProperty(FileProperty, file.empty() ? QVariant() : QVariant(FromPath(file)));
}

void InstallHelpKey(QApplication& app) {
  if (!TheHelpKeyFilter.isNull() && TheHelpKeyFilter->parent() == &app) return;
  TheHelpKeyFilter = new HelpKeyFilter(&app);
  app.installEventFilter(TheHelpKeyFilter);
}

}  // namespace ToolsGUI
