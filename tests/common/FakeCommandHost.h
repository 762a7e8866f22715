#pragma once
// A command host for tests: every start and finish recorded by name
// ("StartCommand 3", "FinishCommand 3"), each start answered as told.

#include "commands/CommandScope.h"

#include <algorithm>
#include <string>
#include <vector>

namespace TestSupport {

// The requests a window made, in order.
struct CallLog {
  std::vector<std::string> calls;

  void Add(const std::string& call) { calls.push_back(call); }
  void Add(const std::string& call, int value) { calls.push_back(call + " " + std::to_string(value)); }
  bool Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  bool Called(const std::string& call, int value) const { return Called(call + " " + std::to_string(value)); }
  bool Called(const std::string& call, MainCommands::Command command) const {
    return Called(call, MainCommands::Number(command));
  }
};

class FakeCommandHost final : public MainCommands::CommandHost {
 public:
  explicit FakeCommandHost(CallLog& log) : log_(log) {}

  bool StartCommand(MainCommands::Command command) override {
    log_.Add("StartCommand", MainCommands::Number(command));
    return startAnswer;
  }
  void FinishCommand(MainCommands::Command command) override {
    log_.Add("FinishCommand", MainCommands::Number(command));
  }

  bool startAnswer = true;

 private:
  CallLog& log_;
};

}  // namespace TestSupport
