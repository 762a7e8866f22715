#include "mainwindow/Application.h"

#include <QApplication>
#include <QIcon>

namespace TarnelApp {

void NameApplication() { QApplication::setApplicationName(QStringLiteral("Tarnel")); }

void GiveApplicationIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icon/tarnel-%1.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(icon);
  // A desktop entry of the program's own name, where one is installed, is the
  // one the window system takes for its windows.
  QGuiApplication::setDesktopFileName(QStringLiteral("tarnel"));
}

}  // namespace TarnelApp
