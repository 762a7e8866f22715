#include "mainwindow/Application.h"

#include <QApplication>

namespace TarnelApp {

void NameApplication() { QApplication::setApplicationName(QStringLiteral("Tarnel")); }

}  // namespace TarnelApp
