#include "tools/UnconfirmedWrites.h"

#include <algorithm>
#include <system_error>

namespace Tools {
namespace {

// The note heard now; null outside every piece of work that tells.
thread_local UnconfirmedWrites* current = nullptr;

}  // namespace

UnconfirmedWrites::UnconfirmedWrites() noexcept : outer_(current) { current = this; }

UnconfirmedWrites::~UnconfirmedWrites() {
  current = outer_;
  if (outer_ == nullptr || failed_ || !any_) return;
  outer_->any_ = true;
  for (const std::filesystem::path& folder : folders_) outer_->AddFolder(folder);
}

void UnconfirmedWrites::AddFolder(const std::filesystem::path& folder) noexcept {
  try {
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
  } catch (...) {
    // Without memory for the folder's name the doubt is still told.
  }
}

void UnconfirmedWrites::NoteUnconfirmed(const std::filesystem::path& file) noexcept {
  if (current == nullptr) return;
  current->any_ = true;
  try {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(file, error);
    current->AddFolder((error ? file : whole).parent_path());
  } catch (...) {
    // As above: the doubt is noted, its folder unnamed.
  }
}

void UnconfirmedWrites::NoteFailure() noexcept {
  if (current != nullptr) current->failed_ = true;
}

}  // namespace Tools
