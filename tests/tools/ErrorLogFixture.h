#pragma once
// A test with the global error log started afresh in the test folder under a
// fixed clock, so that whole log files can be compared byte for byte.

#include "common/TestFolder.h"
#include "tools/ErrorLog.h"
#include "tools/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace TestSupport {

class StartedLogTest : public testing::Test {
 protected:
  // The date-and-time text of the fixed clock.
  static constexpr const char* kStamp = "05/03/2024 14:07:09";

  void SetUp() override {
    Platform::SetFixedTime(Platform::LocalTime{2024, 3, 5, 14, 7, 9});
    ToolsGUI::GlobalErrorLog().Start(ToolsGUI::ErrorLogHeader, ToolsGUI::ErrorLogFileName);
  }

  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(ToolsGUI::GlobalErrorLog().path(), ignored);
    ToolsGUI::GlobalErrorLog().Reset();
    Platform::SetFixedTime(std::nullopt);
  }

  static std::string LogFile() { return ReadFileBytes(ToolsGUI::GlobalErrorLog().path()); }
  static std::string Header() { return std::string(kStamp) + " Version 6.5.1\r\n"; }
  // One entry as the file holds it (text already UTF-8).
  static std::string Entry(const std::string& text) { return std::string(kStamp) + "\r\n" + text + "\r\n"; }
};

}  // namespace TestSupport
