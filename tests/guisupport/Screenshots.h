#pragma once
// Where window tests put the pictures they take for a person to look at.

#include <QGuiApplication>
#include <QString>

#include <filesystem>
#include <string>
#include <system_error>

namespace TestSupport {

// The file a test writes a picture named name into: the build folder's
// screenshots/, or, on any platform but Qt's offscreen one, its subfolder
// named after the platform (screenshots/xcb/ under an X server), so that the
// pictures of both runs are kept side by side.
inline std::filesystem::path ScreenshotFile(const std::string& name) {
  std::filesystem::path folder = TARNEL_SCREENSHOT_DIR;
  const QString platform = QGuiApplication::platformName();
  if (platform != QStringLiteral("offscreen")) folder /= platform.toStdString();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder / name;
}

}  // namespace TestSupport
