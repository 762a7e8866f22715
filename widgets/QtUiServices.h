#pragma once
// The user-interface services over Qt Widgets: QMessageBox, the application
// beep, the override cursor, the program's own help viewer and QFileDialog.
// The program entry installs one with Platform::SetCurrentUi.

#include "tools/UiServices.h"

// The Qt services; boxes are modal to the whole application.
class QtUiServices final : public Platform::UiServices {
 public:
  QtUiServices() = default;
  // Takes back a wait cursor this object still shows.
  ~QtUiServices() override;
  QtUiServices(const QtUiServices&) = delete;
  QtUiServices& operator=(const QtUiServices&) = delete;

  int messageBox(const std::string& caption, const std::string& text, Platform::BoxIcon icon,
                 Platform::BoxButtons buttons) override;
  void plainBox(const std::string& text) override;
  void beep() override;
  void setWaitCursor(bool wait) override;
  void showHelp(const std::filesystem::path& helpFile, int context) override;
  std::filesystem::path openFileName(const std::string& caption, const std::string& filter,
                                     const std::filesystem::path& startFolder) override;
  std::filesystem::path saveFileName(const std::string& caption, const std::string& filter,
                                     const std::filesystem::path& startFolder,
                                     const std::string& suggestedName) override;
  std::filesystem::path folderName(const std::string& caption,
                                   const std::filesystem::path& startFolder) override;
  bool chooseColour(std::uint32_t& colour) override;

 private:
  bool waitCursorShown_ = false;  // true while our override cursor is pushed
};
