#pragma once
// A window's caption as the window system shows it, which is not always the
// title the window was given.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QWidget>

namespace TestSupport {

// Once an application display name has been set, Qt's platform windows
// (xcb among them) show every title with " — " and that name appended,
// unless the title already ends with it. The display name follows the
// application name until it is set, which is how its being set is told.
inline QString ShownCaption(const QWidget& window) {
  const QString name = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(name + QStringLiteral("?"));
  const bool displayNameSet =
      QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(name);
  const QString title = window.windowTitle();
  const QString displayName = QGuiApplication::applicationDisplayName();
  if (!displayNameSet || title.endsWith(displayName)) return title;
  return title + QString::fromUtf8(" \u2014 ") + displayName;
}

}  // namespace TestSupport
