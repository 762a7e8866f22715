#include "tools/ErrorLog.h"

#include "tools/Cp1252.h"
#include "tools/Platform.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace ToolsGUI {
namespace {

// An open log file held under an exclusive lock, so that no other process
// writes into the middle of an entry; closed (and unlocked) on every path.
class LockedFile {
 public:
  LockedFile(const std::filesystem::path& path, int flags) { open(path, flags); }
  ~LockedFile() { close(); }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  // Opens path (closing what was open) and locks it; not open on failure.
  void open(const std::filesystem::path& path, int flags) {
    close();
    if (path.empty()) return;
    fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) close();
  }

  bool isOpen() const { return fd_ >= 0; }

  // True when the open file holds anything.
  bool holdsText() const {
    struct stat status {};
    return ::fstat(fd_, &status) == 0 && status.st_size > 0;
  }

  // Writes all of bytes; false on any failure.
  bool writeAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  int fd() const { return fd_; }

  // Closes the file; false when the close reports a failed write.
  bool close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_ = -1;
};

// A 1252 text and its line end, as the UTF-8 bytes of the file.
std::string Line(const std::string& text) { return Cp1252::ToUtf8(text) + Tools::TextConstants::CrLf; }

}  // namespace

std::string LogDateTime() {
  const Platform::LocalTime t = Platform::Now();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                t.second);
  return text;
}

void ErrorLog::Start(const std::string& header, const std::string& fileName) {
  const std::filesystem::path log = Platform::StartFolder() / fileName;
  count_ = 0;
  // The log of a start folder belongs to the running copy of the program
  // that holds it. A second copy started in the same folder (and refused
  // the tournament the first one has open) keeps no log at all: it neither
  // moves the first one's aside nor writes into it, and its errors still
  // show in their boxes.
  const bool held = runLock_.Held() && runLock_.LockedFile() == log;
  if (!held && runLock_.Acquire(log) == Tools::FileResult::InUse) {
    path_.clear();
    return;
  }
  path_ = log;
  // The file's lock is taken before the log is moved aside, so a log that
  // another process is writing is left as it is. Nothing is ever emptied:
  // an earlier text is either moved aside or written after.
  LockedFile file(path_, O_WRONLY | O_CREAT | O_APPEND);
  if (file.isOpen() && file.holdsText() && ::rename(path_.c_str(), PreviousLogPath(path_).c_str()) == 0)
    file.open(path_, O_WRONLY | O_CREAT | O_APPEND);
  const bool ok = file.isOpen() &&
                  file.writeAll(Line(LogDateTime() + Tools::TextConstants::Blank + header)) && file.close();
  if (!ok) throw std::runtime_error(Tools::LoadText(TextId::CannotStartErrorLog));
}

void ErrorLog::Log(const std::string& text) {
  if (count_ >= MaxErrorLogEntries) return;
  // Opened without O_CREAT: a log that was never started, or was deleted,
  // takes no entries.
  LockedFile file(path_, O_WRONLY | O_APPEND);
  if (file.isOpen() && file.writeAll(Line(LogDateTime()) + Line(text)) && file.close()) ++count_;
}

void ErrorLog::Reset() {
  count_ = 0;
  path_.clear();
  runLock_.Release();
}

std::filesystem::path PreviousLogPath(const std::filesystem::path& log) {
  std::filesystem::path previous = log;
  previous.replace_extension(".old" + log.extension().string());
  return previous;
}

ErrorLog& GlobalErrorLog() {
  static ErrorLog log;
  return log;
}

}  // namespace ToolsGUI
