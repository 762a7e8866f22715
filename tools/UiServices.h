#pragma once
// What the logic asks of the user interface: message boxes, the beep, the
// wait cursor, help and file choosers. The program installs the Qt
// implementation; tests install a scripted fake; with neither, a headless
// default answers at once so that no code ever blocks on a box.

#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform {

// The icon of a message box.
enum class BoxIcon { None, Error, Warning, Information };

// The buttons of a message box; the first one is the default button, the
// one Enter presses, except in YesNoDefaultNo: Yes and No with No the
// default, for a question whose Yes destroys something.
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoDefaultNo };

// The button numbers a box answers with.
namespace BoxResult {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace BoxResult

// The answer of a box closed with Enter: its default button.
int DefaultButton(BoxButtons buttons);

// The user-interface services; every text handed in is 1252 bytes.
class UiServices {
 public:
  virtual ~UiServices() = default;

  // Shows a modal box and returns the button pressed (BoxResult); a box
  // closed without a button answers Cancel, or No, or OK when it has only OK.
  virtual int messageBox(const std::string& caption, const std::string& text, BoxIcon icon,
                         BoxButtons buttons) = 0;

  // The plain box: the application title as caption, no icon, OK only.
  virtual void plainBox(const std::string& text) = 0;

  // The system beep.
  virtual void beep() = 0;

  // true shows the wait cursor over the whole application; false puts the
  // default arrow back.
  virtual void setWaitCursor(bool wait) = 0;

  // Opens helpFile at the topic numbered context (0: its contents).
  virtual void showHelp(const std::filesystem::path& helpFile, int context) = 0;

  // Asks for a file to open; filter is Qt's form ("Tournaments (*.kpf);;All
  // files (*)"). An empty path means the user cancelled.
  virtual std::filesystem::path openFileName(const std::string& caption, const std::string& filter,
                                             const std::filesystem::path& startFolder) = 0;

  // Asks for a file to save, suggesting suggestedName (may be empty) in
  // startFolder. An empty path means the user cancelled.
  virtual std::filesystem::path saveFileName(const std::string& caption, const std::string& filter,
                                             const std::filesystem::path& startFolder,
                                             const std::string& suggestedName) = 0;

  // Asks for a folder, starting in startFolder. An empty path means the
  // user cancelled. Services without a chooser answer cancelled.
  virtual std::filesystem::path folderName(const std::string& /*caption*/,
                                           const std::filesystem::path& /*startFolder*/) {
    return {};
  }

  // Asks for a colour, starting at colour, a plain colour as the
  // preferences store it (red in the low byte, then green, then blue). True,
  // with colour set, when the user chose one; services without a chooser
  // answer cancelled.
  virtual bool chooseColour(std::uint32_t& /*colour*/) { return false; }
};

// The services in force: the one installed last, else the headless default,
// which writes each box to the standard error stream, answers its default
// button, and gives empty file names.
UiServices& CurrentUi();

// Installs ui as the services in force (not owned); nullptr returns to the
// headless default.
void SetCurrentUi(UiServices* ui);

// The wait cursor for as long as the guard lives: the arrow comes back when
// the work ends, also when it ends by an exception.
class WaitCursor {
 public:
  WaitCursor() { CurrentUi().setWaitCursor(true); }
  ~WaitCursor() { CurrentUi().setWaitCursor(false); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace Platform
