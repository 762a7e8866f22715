#include "tools/UnconfirmedWrites.h"

#include <algorithm>
#include <system_error>

namespace Tools {
namespace {

// The note heard now; null outside every piece of work that tells.
thread_local UnconfirmedWrites* current = nullptr;

}  // namespace

UnconfirmedWrites::UnconfirmedWrites() noexcept : outer_(current) { current = this; }

UnconfirmedWrites::~UnconfirmedWrites() { current = outer_; }

void UnconfirmedWrites::NoteUnconfirmed(const std::filesystem::path& file) noexcept {
  if (current == nullptr) return;
  current->any_ = true;
  try {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(file, error);
    const std::filesystem::path folder = (error ? file : whole).parent_path();
    std::vector<std::filesystem::path>& folders = current->folders_;
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  } catch (...) {
    // Without memory for the folder's name the doubt is still told.
  }
}

void UnconfirmedWrites::NoteFailureShown() noexcept {
  if (current != nullptr) current->failureShown_ = true;
}

}  // namespace Tools
