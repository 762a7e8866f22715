#pragma once
// For the window benchmarks whose command shows a modal dialog: closes every
// dialog of type Form as soon as its own event loop runs, so that building
// and showing it count in the figure and nothing waits for a director.

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace Bench {

template <typename Form>
class ModalCloser final : public QObject {
 public:
  // The dialogs closed so far.
  int closed = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* form = qobject_cast<Form*>(watched)) {
        ++closed;
        QTimer::singleShot(0, form, &QDialog::reject);
      }
    }
    return false;
  }
};

}  // namespace Bench
