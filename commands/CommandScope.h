#pragma once
// One way to run a command from any window: a scope that starts the command
// when it is made and finishes it when it ends, also when the work throws,
// so that the controls, the register order, the caption and the status line
// are always brought up to date; and RunCommand, which puts the work inside
// such a scope and runs it as RunWork runs every piece of the director's
// work (the start-up too): what it throws reported, and the saves the disk
// could not confirm told once at its end. How a command starts and
// finishes (the Edit Player check, the state check, the context) is the
// host's, by the command's row of the command table (HowCommandRuns).

#include "commands/Commands.h"
#include "tools/ErrorReport.h"
#include "tools/TextIds.h"
#include "tools/UnconfirmedWrites.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace MainCommands {

// What runs the commands: the main window in the program, a fake in tests.
class CommandHost {
 public:
  virtual ~CommandHost() = default;

  // Starts command as its row says; false (the director has been told why)
  // when it must not run: the Edit Player form holds changes, or the
  // tournament's state forbids it.
  virtual bool StartCommand(Command command) = 0;
  // Finishes a command that StartCommand started.
  virtual void FinishCommand(Command command) = 0;

 protected:
  CommandHost() = default;
  CommandHost(const CommandHost&) = default;
  CommandHost& operator=(const CommandHost&) = default;
};

// The host of a window shown without the main window (a test of one grid, a
// benchmark): every command runs, and nothing is brought up to date at its
// end.
class NoCommandHost final : public CommandHost {
 public:
  bool StartCommand(Command /*command*/) override { return true; }
  void FinishCommand(Command /*command*/) override {}
};

// A window's link to a neighbour: link itself, or, when it is null (the
// neighbour is not there), one shared Standin that does nothing.
template <typename Link, typename Standin>
Link& LinkOrStandin(Link* link) {
  static Standin standin;
  return link != nullptr ? *link : standin;
}

// Starts a command when made and finishes it when it goes out of scope,
// unless it was refused.
class CommandScope {
 public:
  CommandScope(CommandHost& host, Command command) : host_(host), command_(command) {
    started_ = host_.StartCommand(command_);
  }
  ~CommandScope() {
    if (!started_) return;
    // The scope may end while the work's exception is on its way out: what
    // finishing throws is reported here, never let out of a destructor.
    try {
      host_.FinishCommand(command_);
    } catch (...) {
      ToolsGUI::HandleException(std::current_exception(), TextId::ModuleTarnelForm,
                                TextId::FunctionRunCommand);
    }
  }
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

  // Whether the command was started (and so runs).
  bool Started() const { return started_; }

 private:
  CommandHost& host_;
  Command command_;
  bool started_ = false;
};

// Tells the director once, in a WARNING box, that saves of the work that
// has just ended (a command, the start-up) put their files in place but the
// system could not confirm that they are on the disk, naming the folders to
// check below the message. Nothing of the work's own saves when it failed
// (its failure is the one box), though the saves of a piece of work run
// inside it that did not fail are told; nothing when it ran inside another
// piece of work, whose note takes its folders and tells them at its end.
// Throws nothing.
void ReportUnconfirmedWrites(const Tools::UnconfirmedWrites& note);

// Runs work; an exception that escapes it has ended the work: the piece
// whose note is heard is marked failed, and the exception is reported under
// module and function. Throws nothing.
template <typename Work>
void RunToItsEnd(int module, int function, Work&& work) {
  try {
    std::forward<Work>(work)();
  } catch (...) {
    Tools::UnconfirmedWrites::NoteFailure();
    ToolsGUI::HandleException(std::current_exception(), module, function);
  }
}

// The shape every piece of the director's work runs in (a command, the
// start-up): work runs, and what it throws is reported under module and
// function, which marks the piece failed; then ending runs, failed or not,
// reported the same way; and last the saves that the system could not
// confirm on the disk are told as ReportUnconfirmedWrites says. An error
// that the work reports itself and goes past (a list that cannot be read, a
// printer that does not start) is no failure. Throws nothing.
template <typename Work, typename Ending>
void RunWork(int module, int function, Work&& work, Ending&& ending) {
  // Not const: the file layer and the work write into it.
  Tools::UnconfirmedWrites unconfirmed;
  RunToItsEnd(module, function, std::forward<Work>(work));
  RunToItsEnd(module, function, std::forward<Ending>(ending));
  ReportUnconfirmedWrites(unconfirmed);
}

// The same with nothing to do at the end.
template <typename Work>
void RunWork(int module, int function, Work&& work) {
  RunWork(module, function, std::forward<Work>(work), [] {});
}

// Runs work as command: not at all when it is refused. The command is
// finished before what work throws is reported under module and function,
// so the report sees the windows as the command left them; a save of its own
// that the system could not confirm on the disk is told after that. True
// when the command was started.
template <typename Work>
bool RunCommand(CommandHost& host, Command command, Work&& work, int module = TextId::ModuleTarnelForm,
                int function = TextId::FunctionRunCommand) {
  bool started = false;
  RunWork(module, function, [&] {
    const CommandScope scope(host, command);
    started = scope.Started();
    if (started) std::forward<Work>(work)();
  });
  return started;
}

}  // namespace MainCommands
