/*
 * Keeps the installed UiServices in a function-local static slot. CurrentUi hands that one out or,
 * while none is installed, a headless implementation that writes boxes to standard error in UTF-8
 * and answers each one as Enter would.
 */
#include "tools/UiServices.h"

#include "tools/Cp1252.h"

#include <iostream>

namespace Platform {
namespace {

// Used while nobody has installed services: nothing waits for a user.
class HeadlessUi final : public UiServices {
 public:
  int messageBox(const std::string& caption, const std::string& text, BoxIcon /*icon*/,
                 BoxButtons buttons) override {
    std::cerr << Cp1252::ToUtf8(caption) << ": " << Cp1252::ToUtf8(text) << '\n';
    // No user waits, so the box answers with its default: YesNoDefaultNo gives No (7) and Ok gives
    // Ok (1).
    return DefaultButton(buttons);
  }
  void plainBox(const std::string& text) override { std::cerr << Cp1252::ToUtf8(text) << '\n'; }
  void beep() override {}
  void setWaitCursor(bool /*wait*/) override {}
  void showHelp(const std::filesystem::path& /*helpFile*/, int /*context*/) override {}
  std::filesystem::path openFileName(const std::string& /*caption*/, const std::string& /*filter*/,
                                     const std::filesystem::path& /*startFolder*/) override {
    // An empty path reads as a cancelled chooser.
    return {};
  }
  std::filesystem::path saveFileName(const std::string& /*caption*/, const std::string& /*filter*/,
                                     const std::filesystem::path& /*startFolder*/,
                                     const std::string& /*suggestedName*/) override {
    return {};
  }
};

UiServices*& InstalledUi() {
  static UiServices* ui = nullptr;
  return ui;
}

}  // namespace

int DefaultButton(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::YesNo:
      return BoxResult::Yes;
    case BoxButtons::YesNoDefaultNo:
      return BoxResult::No;
    case BoxButtons::Ok:
    case BoxButtons::OkCancel:
      // Both fall through to Ok (1), since OkCancel's default is its first button.
      break;
  }
  return BoxResult::Ok;
}

UiServices& CurrentUi() {
  // Static, so the reference returned stays valid for the rest of the run.
  static HeadlessUi headless;
  UiServices* ui = InstalledUi();
  return ui != nullptr ? *ui : headless;
}

void SetCurrentUi(UiServices* ui) { InstalledUi() = ui; }

}  // namespace Platform
