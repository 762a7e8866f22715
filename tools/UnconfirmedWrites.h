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
// is never const: the file layer and the error reports write into it while
// it lives.
// Notes nest: a piece of work run inside another one (a command that a
// command runs on its way) has its own, which hears its saves alone and,
// when it ends without failing, hands its folders to the note it ran in, so
// that the outermost note alone tells them: one warning for one action of
// the director. A failed piece keeps its doubt to itself: its failure is
// what is told about it. A save made while no note is alive is done and is
// told to nobody.
class UnconfirmedWrites {
 public:
  UnconfirmedWrites() noexcept;
  ~UnconfirmedWrites();
  UnconfirmedWrites(const UnconfirmedWrites&) = delete;
  UnconfirmedWrites& operator=(const UnconfirmedWrites&) = delete;

  // True when a save was left unconfirmed while this note was heard, or by
  // a piece of work run inside it that did not fail.
  bool Any() const { return any_; }
  // True when the work of this note failed: an error was reported while it
  // was heard.
  bool Failed() const { return failed_; }
  // True when this note runs inside no other one, and so is the one to tell.
  bool Outermost() const { return outer_ == nullptr; }
  // The folders of the unconfirmed saves, each once, in the order first
  // noted; it names where to check the disk.
  const std::vector<std::filesystem::path>& Folders() const { return folders_; }

  // Notes that file was put in place but its folder refused its sync.
  static void NoteUnconfirmed(const std::filesystem::path& file) noexcept;
  // Notes that the work running failed: an error was reported.
  static void NoteFailure() noexcept;

 private:
  void AddFolder(const std::filesystem::path& folder) noexcept;

  UnconfirmedWrites* outer_;                    // the note this one runs in; null when none
  bool any_ = false;                            // a save was left unconfirmed
  bool failed_ = false;                         // the work failed
  std::vector<std::filesystem::path> folders_;  // where, each once
};

}  // namespace Tools
