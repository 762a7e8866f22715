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

// A note of unconfirmed saves, heard while it is the newest one alive.
// Notes nest: a piece of work run inside another one has its own, which
// hears its saves alone. A save made while no note is alive is done and is
// told to nobody.
class UnconfirmedWrites {
 public:
  UnconfirmedWrites() noexcept;
  ~UnconfirmedWrites();
  UnconfirmedWrites(const UnconfirmedWrites&) = delete;
  UnconfirmedWrites& operator=(const UnconfirmedWrites&) = delete;

  // True when a save was left unconfirmed while this note was heard.
  bool Any() const { return any_; }
  // True when a failure was shown to the director while this note was
  // heard: the failure is then the one thing told about the work.
  bool FailureShown() const { return failureShown_; }
  // The folders of the unconfirmed saves, each once, in the order first
  // noted; it names where to check the disk.
  const std::vector<std::filesystem::path>& Folders() const { return folders_; }

  // Notes that file was put in place but its folder refused its sync.
  static void NoteUnconfirmed(const std::filesystem::path& file) noexcept;
  // Notes that a failure was shown to the director.
  static void NoteFailureShown() noexcept;

 private:
  UnconfirmedWrites* outer_;                    // the note this one hides; null when none
  bool any_ = false;                            // a save was left unconfirmed
  bool failureShown_ = false;                   // a failure was shown
  std::vector<std::filesystem::path> folders_;  // where, each once
};

}  // namespace Tools
