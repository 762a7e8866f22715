#pragma once
// The Edit Player form as its own controls see it: every call recorded by
// name ("FillFromKnownPlayer 11k|Leeds|England", "RecomputeMMS 9", ...),
// the changed fields kept as the form keeps them, the tube, the pending
// field error and the Auto Completion box set by the test.

#include "common/TestFolder.h"
#include "playereditor/GameGrid.h"
#include "playereditor/NameBox.h"
#include "tools/ETour.h"
#include "tools/ErrorLog.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

class FakeFieldOwner final : public PlayerEditGUI::GNameBoxOwner, public PlayerEditGUI::GGameGridOwner {
 public:
  PlayerMaster::MEditPlayerTube& Tube() override { return tube; }
  bool ShowPendingError(int kind) override {
    Record("ShowPendingError " + std::to_string(kind));
    return showsPendingError;
  }
  void SetChanged(int field, bool on) override {
    if (on) {
      changed |= 1U << field;
    } else {
      changed &= ~(1U << field);
    }
  }
  void SetLastEdited(QWidget* control) override { lastEdited = control; }
  int FieldError() const override { return fieldError; }
  void SetFieldError(int code) override { fieldError = code; }
  void ClickSave() override {
    Record("ClickSave");
    if (saveFails) throw std::runtime_error("the save failed");
  }

  void CloseOnEscape() override { Record("CloseOnEscape"); }

  bool AcceptName(const QString& text) override {
    Record("AcceptName " + Tools::ToStd(text));
    return true;
  }
  void FillFromKnownPlayer(const QString& grade, const QString& club, const QString& country) override {
    Record("FillFromKnownPlayer " + Tools::ToStd(grade) + "|" + Tools::ToStd(club) + "|" +
           Tools::ToStd(country));
  }
  void ShowRatedGrade(const QString& grade, const QString& note) override {
    Record("ShowRatedGrade " + Tools::ToStd(grade) + "|" + Tools::ToStd(note));
  }
  void RestoreDefaults() override { Record("RestoreDefaults"); }
  void SetChangedFields(std::uint32_t mask) override { changed = mask; }
  bool AutoCompletion() const override { return autoCompletion; }

  void RecomputeMMS(int kind) override { Record("RecomputeMMS " + std::to_string(kind)); }

  bool Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  // Whether a recorded call begins with prefix.
  bool CalledAny(const std::string& prefix) const {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& c) { return c.starts_with(prefix); });
  }
  // Whether the error log has a failure caught under the player editor's
  // module and function (a string-table id).
  static bool Reported(int function) {
    const std::string entry =
        ToolsGUI::LogText(TextId::ModulePlayerMaster, static_cast<std::int16_t>(function), "the save failed");
    return ReadFileBytes(ToolsGUI::GlobalErrorLog().path()).find(entry) != std::string::npos;
  }

  PlayerMaster::MEditPlayerTube tube;  // the player the controls show
  std::vector<std::string> calls;
  std::uint32_t changed = 0;  // the form's changed fields
  QWidget* lastEdited = nullptr;
  int fieldError = 0;
  bool showsPendingError = false;  // ShowPendingError's answer
  bool autoCompletion = true;
  bool saveFails = false;  // ClickSave throws

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace TestSupport
