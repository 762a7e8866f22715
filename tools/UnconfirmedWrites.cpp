#include "tools/UnconfirmedWrites.h"

#include <algorithm>
#include <system_error>

namespace Tools {
namespace {

// The note heard now; null outside every piece of work that tells.
thread_local UnconfirmedWrites* current = nullptr;

// The folder of file as the warning names it: whole, without "." or ".."
// steps and without a separator at its end, so that one folder reached by
// two spellings is named once, as the director would type it.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(file, error);
  return (error ? file : whole).lexically_normal().parent_path();
}

}  // namespace

UnconfirmedWrites::UnconfirmedWrites() noexcept : outer_(current) { current = this; }

UnconfirmedWrites::~UnconfirmedWrites() {
  current = outer_;
  if (outer_ == nullptr || !Any()) return;
  // Whatever this note tells is a save that was made: told by the outer
  // note whatever becomes of the outer's own work.
  outer_->handedIn_ = true;
  for (const Noted& noted : noted_)
    if (noted.handedIn || !failed_) outer_->AddFolder(noted.folder, true);
}

std::vector<std::filesystem::path> UnconfirmedWrites::Folders() const {
  std::vector<std::filesystem::path> folders;
  for (const Noted& noted : noted_)
    if (noted.handedIn || !failed_) folders.push_back(noted.folder);
  return folders;
}

void UnconfirmedWrites::AddFolder(const std::filesystem::path& folder, bool handedIn) noexcept {
  try {
    const auto same = std::find_if(noted_.begin(), noted_.end(),
                                   [&folder](const Noted& noted) { return noted.folder == folder; });
    if (same == noted_.end()) {
      noted_.push_back({folder, handedIn});
    } else if (handedIn) {
      same->handedIn = true;
    }
  } catch (...) {
    // Without memory for the folder's name the doubt is still told.
  }
}

void UnconfirmedWrites::NoteUnconfirmed(const std::filesystem::path& file) noexcept {
  if (current == nullptr) return;
  current->own_ = true;
  try {
    current->AddFolder(FolderOf(file), false);
  } catch (...) {
    // As above: the doubt is noted, its folder unnamed.
  }
}

void UnconfirmedWrites::NoteFailure() noexcept {
  if (current != nullptr) current->failed_ = true;
}

NotesSuspended::NotesSuspended() noexcept : suspended_(current) { current = nullptr; }

NotesSuspended::~NotesSuspended() { current = suspended_; }

}  // namespace Tools
