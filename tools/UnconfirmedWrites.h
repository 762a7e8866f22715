#pragma once
// The whole-file saves of one piece of the director's work (a command, the
// start-up) that put their new file in place but whose folder then refused
// its sync: the file is written and the work goes on as after any save, but
// a crash of the system might still bring back the old file. The scope that
// runs the work owns a note for as long as it runs, the file layer reports
// into it, and the scope tells the director once at the end, so that the
// doubt is never told at a later, unrelated piece of work.

#include <filesystem>
#include <vector>

namespace Tools {

// A note of unconfirmed saves, heard while it is the newest one alive. It
// is never const: the file layer and the work write into it while it lives.
// Notes nest: a piece of work run inside another one (a command that a
// command runs on its way) has its own, which hears its saves alone and,
// when it ends, hands them to the note it ran in, so that the outermost
// note alone tells them: one warning for one action of the director.
// A piece of work fails by what ends it, never by a box shown on its way:
// an exception that escapes it, or a failure it marks where it abandons its
// change (NoteFailure). A failed piece keeps the doubt of its own saves to
// itself, since its failure is what is told about it; the saves of a piece
// run inside it that ended without failing were made, and their doubt is
// told all the same. A save made while no note is heard is done and is told
// to nobody.
class UnconfirmedWrites {
 public:
  UnconfirmedWrites() noexcept;
  ~UnconfirmedWrites();
  UnconfirmedWrites(const UnconfirmedWrites&) = delete;
  UnconfirmedWrites& operator=(const UnconfirmedWrites&) = delete;

  // True when this note has an unconfirmed save to tell: its own while its
  // work has not failed, or one handed in by a piece of work run inside it.
  bool Any() const { return handedIn_ || (own_ && !failed_); }
  // True when the work of this note failed (NoteFailure).
  bool Failed() const { return failed_; }
  // True when this note runs inside no other one, and so is the one to tell.
  bool Outermost() const { return outer_ == nullptr; }
  // The folders of the saves to tell, each once, in the order first noted;
  // they name where to check the disk.
  std::vector<std::filesystem::path> Folders() const;

  // Notes that file was put in place but its folder refused its sync.
  static void NoteUnconfirmed(const std::filesystem::path& file) noexcept;
  // Notes that the work heard now failed: an exception ended it, or it
  // abandoned its change after a save of it failed, memory and file put
  // back as they were. An error that the work reports and goes past is no
  // failure.
  static void NoteFailure() noexcept;

 private:
  // A folder noted, and whether a piece of work run inside this one handed
  // it in (told whatever becomes of this note's own work).
  struct Noted {
    std::filesystem::path folder;
    bool handedIn = false;
  };
  void AddFolder(const std::filesystem::path& folder, bool handedIn) noexcept;

  UnconfirmedWrites* outer_;  // the note this one runs in; null when none
  bool own_ = false;          // a save of this note's own work was left unconfirmed
  bool handedIn_ = false;     // a piece of work run inside it handed one in
  bool failed_ = false;       // this note's work failed
  std::vector<Noted> noted_;  // where, each folder once
};

// Work that belongs to no piece of the director's work, though it may run
// while one waits: what the event loop runs for itself (the window's place
// saved from a timer) while a command waits in a modal dialog. While a
// NotesSuspended lives no note is heard, as outside every command: a save it
// makes is told to nobody, and a note made inside it is the outermost.
class NotesSuspended {
 public:
  NotesSuspended() noexcept;
  ~NotesSuspended();
  NotesSuspended(const NotesSuspended&) = delete;
  NotesSuspended& operator=(const NotesSuspended&) = delete;

 private:
  UnconfirmedWrites* suspended_;  // the note heard before; null when none
};

}  // namespace Tools
