#include "widgets/WindowActivation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace ToolsGUI {

namespace {

// A key reaches a window first as the question whether a control keeps it
// from the shortcuts (ShortcutOverride), then as the key itself.
class ActivationByKeys final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    // Qt may still name a window active that has just been hidden.
    const QWidget* active = QApplication::activeWindow();
    if ((active != nullptr && active->isVisible()) || QApplication::activePopupWidget() != nullptr)
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    QWidget* window = widget->window();
    if (!window->isVisible()) return false;
    // A modal dialog in force keeps the keys from every other window.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window)
      return false;
    // Qt's own idea at once, so that this key finds the window active; the
    // window system is asked as well, and follows where it lets the program.
    // A window that cannot be made active (no memory) stays as it was.
    try {
      QApplication::setActiveWindow(window);
      window->activateWindow();
    } catch (...) {
    }
    return false;
  }
};

QPointer<ActivationByKeys> TheActivationByKeys;

}  // namespace

void InstallActivationByKeys(QApplication& app) {
  if (!TheActivationByKeys.isNull() && TheActivationByKeys->parent() == &app) return;
  TheActivationByKeys = new ActivationByKeys(&app);
  app.installEventFilter(TheActivationByKeys);
}

}  // namespace ToolsGUI
