#include "tools/BinaryFile.h"

#include "tools/UnconfirmedWrites.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Tools {
namespace {

namespace fs = std::filesystem;

int SeekOrigin(SeekFrom from) {
  switch (from) {
    case SeekFrom::Current:
      return SEEK_CUR;
    case SeekFrom::End:
      return SEEK_END;
    case SeekFrom::Start:
      break;
  }
  return SEEK_SET;
}

std::function<int(FileStep)>& FaultHook() {
  static std::function<int(FileStep)> hook;
  return hook;
}

// The errno the fault hook asks step to fail with; 0 to let it run.
int InjectedFault(FileStep step) { return FaultHook() ? FaultHook()(step) : 0; }

// Makes a rename in folder durable; false when the folder refuses.
bool SyncFolder(const fs::path& folder) {
  if (const int fault = InjectedFault(FileStep::FolderSync); fault != 0) {
    errno = fault;
    return false;
  }
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // A file system that keeps no folder to sync says so with EINVAL.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

// The locks held in this program, for the whole-file save to move onto the
// files it puts in place. The program runs its file work on one thread.
// Never destroyed: a lock in a global still lets go at exit.
std::vector<FileLock*>& HeldLocks() {
  static auto* const locks = new std::vector<FileLock*>;
  return *locks;
}

}  // namespace

void SetFileFaultHook(std::function<int(FileStep)> hook) { FaultHook() = std::move(hook); }

// --- BinaryFile ----------------------------------------------------------------

BinaryFile::~BinaryFile() { Close(); }

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      written_(other.written_),
      error_(other.error_),
      path_(std::move(other.path_)) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    written_ = other.written_;
    error_ = other.error_;
    path_ = std::move(other.path_);
  }
  return *this;
}

bool BinaryFile::Fail(int error) {
  error_ = error;
  return false;
}

FileResult BinaryFile::Open(const fs::path& path, Mode mode) {
  Close();
  error_ = 0;
  int flags = O_CLOEXEC;
  switch (mode) {
    case Mode::ReadOnly:
      flags |= O_RDONLY;
      break;
    case Mode::ReadWrite:
      flags |= O_RDWR;
      break;
    case Mode::Create:
      // No O_TRUNC: the file is emptied only once the lock is ours.
      flags |= O_RDWR | O_CREAT;
      break;
    case Mode::CreateNew:
      flags |= O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
      break;
  }
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error_ = errno;
    // For Create a missing name means a missing folder, not a missing file.
    const bool creating = mode == Mode::Create || mode == Mode::CreateNew;
    return error_ == ENOENT && !creating ? FileResult::NotFound : FileResult::Failed;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    error_ = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    return FileResult::Failed;
  }
  int locked = -1;
  if (const int fault = InjectedFault(FileStep::Hold); fault != 0) {
    errno = fault;
  } else {
    do {
      locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
  }
  if (locked != 0) {
    error_ = errno;
    ::close(fd);
    return error_ == EWOULDBLOCK ? FileResult::InUse : FileResult::Failed;
  }
  if (mode == Mode::Create && ::ftruncate(fd, 0) != 0) {
    error_ = errno;
    ::close(fd);
    return FileResult::Failed;
  }
  fd_ = fd;
  // A created file is new content: it is made durable at close.
  written_ = mode == Mode::Create || mode == Mode::CreateNew;
  path_ = path;
  return FileResult::Ok;
}

bool BinaryFile::Close() {
  if (fd_ < 0) return true;
  error_ = 0;
  bool ok = true;
  if (written_) {
    const int fault = InjectedFault(FileStep::Sync);
    if (fault != 0) {
      ok = Fail(fault);
    } else if (::fsync(fd_) != 0) {
      ok = Fail(errno);
    }
  }
  // The lock goes with the descriptor. close is not retried on EINTR: on
  // Linux the descriptor is released whatever it returns.
  if (::close(fd_) != 0 && ok) ok = Fail(errno);
  fd_ = -1;
  written_ = false;
  path_.clear();
  return ok;
}

template <typename Io>
std::size_t BinaryFile::Transfer(std::size_t size, Io io) {
  error_ = 0;
  if (fd_ < 0) {
    Fail(EBADF);
    return 0;
  }
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = io(done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
      break;
    }
    // Nothing moved: the end of the file on reading.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::size_t BinaryFile::Read(void* data, std::size_t size) {
  return Transfer(size, [this, bytes = static_cast<char*>(data)](std::size_t done, std::size_t left) {
    return ::read(fd_, bytes + done, left);
  });
}

std::size_t BinaryFile::Write(const void* data, std::size_t size) {
  if (fd_ >= 0 && size > 0) {
    written_ = true;
    if (const int fault = InjectedFault(FileStep::Write); fault != 0) {
      Fail(fault);
      return 0;
    }
  }
  return Transfer(size, [this, bytes = static_cast<const char*>(data)](std::size_t done, std::size_t left) {
    return ::write(fd_, bytes + done, left);
  });
}

std::int64_t BinaryFile::Seek(std::int64_t offset, SeekFrom from) {
  error_ = 0;
  const off_t at = fd_ < 0 ? -1 : ::lseek(fd_, static_cast<off_t>(offset), SeekOrigin(from));
  if (at < 0) Fail(fd_ < 0 ? EBADF : errno);
  return at;
}

std::int64_t BinaryFile::Position() const {
  if (fd_ < 0) return -1;
  return ::lseek(fd_, 0, SEEK_CUR);
}

std::int64_t BinaryFile::Size() const {
  if (fd_ < 0) return -1;
  struct stat info {};
  if (::fstat(fd_, &info) != 0) return -1;
  return info.st_size;
}

bool BinaryFile::SetSize(std::int64_t size) {
  error_ = 0;
  if (fd_ < 0) return Fail(EBADF);
  if (size < 0) return Fail(EINVAL);
  written_ = true;
  int result = -1;
  do {
    result = ::ftruncate(fd_, static_cast<off_t>(size));
  } while (result != 0 && errno == EINTR);
  return result == 0 || Fail(errno);
}

bool BinaryFile::Sync() {
  error_ = 0;
  if (fd_ < 0) return Fail(EBADF);
  if (const int fault = InjectedFault(FileStep::Sync); fault != 0) return Fail(fault);
  return ::fsync(fd_) == 0 || Fail(errno);
}

// --- Whole-file save -------------------------------------------------------------

void LetOversizedWritesFail() { (void)std::signal(SIGXFSZ, SIG_IGN); }

fs::path SafeSaveTempPath(const fs::path& file, std::string_view part) {
  fs::path temp = file;
  if (!part.empty()) temp += "." + std::string(part);
  temp += ".tmp";
  return temp;
}

namespace {

// The folder a file of that name is in.
fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The names with a random part a whole-file save tries for its temporary
// file, each taken already, before it gives up: with 36^8 parts that never
// happens, however many files earlier saves left behind.
constexpr int MaxTempAttempts = 100;

// Eight letters and digits from the system's random source, never from the
// draw's generator, so that a save leaves every draw as it would be.
std::string RandomPart() {
  static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
  std::string part(8, 'x');
  for (char& letter : part) letter = Letters[pick(source)];
  return part;
}

// True when the folder can hold a file under target's own name: its name
// and its whole path are within the system's limits.
bool NameFits(const fs::path& target, const fs::path& folder) {
  const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t limit = nameMax > 0 ? static_cast<std::size_t>(nameMax) : NAME_MAX;
  return target.filename().native().size() <= limit && target.native().size() < PATH_MAX;
}

// The temporary file of a save of target, created exclusively: "<name>.tmp"
// first, then "<name>.<random>.tmp" while a file has the name. A name too
// long for its temporary names gets a short one in the same folder,
// "tarnel-<random>.tmp", so that it is saved as any other. Ok, or why no
// temporary file could be made (out's LastError).
FileResult CreateTemporaryFile(const fs::path& target, BinaryFile& out, fs::path& temp) {
  const fs::path folder = FolderOf(target);
  bool shortName = false;
  FileResult opened = FileResult::Failed;
  for (int attempt = 0; attempt <= MaxTempAttempts; ++attempt) {
    if (shortName) {
      temp = folder / ("tarnel-" + RandomPart() + ".tmp");
    } else {
      temp = SafeSaveTempPath(target, attempt == 0 ? std::string() : RandomPart());
    }
    opened = out.Open(temp, BinaryFile::Mode::CreateNew);
    if (opened == FileResult::Ok) break;
    if (out.LastError() == ENAMETOOLONG && !shortName && NameFits(target, folder)) {
      shortName = true;
      continue;
    }
    if (out.LastError() != EEXIST) break;
  }
  return opened;
}

// A refusal that means the folder (or file) may not be written.
bool IsReadOnlyError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// What a failure to make the temporary file means for the save.
FileResult CreateFailure(int error, FileResult otherwise) {
  return IsReadOnlyError(error) ? FileResult::ReadOnly : otherwise;
}

// True when path may be written and its bits do not all say read-only.
bool HasWriteAccess(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// True when path exists and its bits all say read-only; a missing folder is
// left to the failure of whatever is made in it.
bool MarkedReadOnly(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

bool IsWritableFile(const fs::path& file) { return HasWriteAccess(file) && !MarkedReadOnly(FolderOf(file)); }

bool IsWritableFolderOf(const fs::path& file) { return HasWriteAccess(FolderOf(file)); }

FileResult SaveFileSafely(const fs::path& file, const std::function<bool(BinaryFile&)>& write, int* failure) {
  // Every way out that fails says why, where the caller asks.
  const auto failed = [failure](FileResult result, int error) {
    if (failure != nullptr) *failure = error;
    return result;
  };
  if (failure != nullptr) *failure = 0;
  std::error_code error;
  // Replace what a link points at, not the link.
  fs::path target = file;
  if (fs::is_symlink(file, error)) {
    target = fs::canonical(file, error);
    if (error) return failed(FileResult::Failed, error.value());
  }
  // Hold the old file's lock throughout, so no other opener is mid-work on
  // the file that is being replaced.
  BinaryFile old;
  std::optional<fs::perms> keep;
  if (fs::exists(target, error)) {
    // A rename would replace a read-only file as readily as any other.
    if (!IsWritableFile(target)) return failed(FileResult::ReadOnly, EACCES);
    const FileResult held = old.Open(target, BinaryFile::Mode::ReadOnly);
    if (held == FileResult::InUse || held == FileResult::Failed) return failed(held, old.LastError());
    keep = fs::status(target, error).permissions();
  } else if (MarkedReadOnly(FolderOf(target))) {
    return failed(FileResult::ReadOnly, EACCES);
  }
  // The temporary file is made under a name no file has, so that what the
  // save removes is only what it made: a file of the director's under such
  // a name, or one a kill left behind, is never touched, and never stops a
  // save.
  fs::path temp;
  BinaryFile out;
  const FileResult opened = CreateTemporaryFile(target, out, temp);
  if (opened != FileResult::Ok) return failed(CreateFailure(out.LastError(), opened), out.LastError());
  int why = 0;
  bool ok = !keep || (fs::permissions(temp, *keep, error), !error);
  if (!ok) why = error.value();
  ok = ok && write(out);
  if (!ok && why == 0) why = out.LastError();
  if (!out.Close() && ok) {
    ok = false;
    why = out.LastError();
  }
  if (ok) {
    if (const int fault = InjectedFault(FileStep::Rename); fault != 0) {
      ok = false;
      why = fault;
    } else if (fs::rename(temp, target, error); error) {
      ok = false;
      why = error.value();
    }
  }
  if (!ok) {
    fs::remove(temp, error);
    return failed(FileResult::Failed, why);
  }
  if (!SyncFolder(target.parent_path())) UnconfirmedWrites::NoteUnconfirmed(target);
  // The file under the name of an open file is a new one now: its lock goes
  // with it, so that a name linked to it later is refused too.
  for (FileLock* lock : HeldLocks()) lock->FollowFile();
  return FileResult::Ok;
}

FileResult ProbeSaveFileSafely(const fs::path& file, int* failure) {
  bool reached = false;
  const FileResult result = SaveFileSafely(
      file,
      [&reached](BinaryFile& /*out*/) {
        reached = true;
        return false;
      },
      failure);
  if (!reached) return result;
  if (failure != nullptr) *failure = 0;
  return FileResult::Ok;
}

FileResult SaveFileSafely(const fs::path& file, std::string_view bytes, int* failure) {
  return SaveFileSafely(
      file, [bytes](BinaryFile& out) { return out.Write(bytes) == bytes.size(); }, failure);
}

// --- Lock of an open file ---------------------------------------------------------

fs::path LockFilePath(const fs::path& file) {
  fs::path lock = file;
  lock += ".lock";
  return lock;
}

namespace {

fs::path& MovedSameFileLockFolder() {
  static fs::path folder;
  return folder;
}

// The same-file lock file of a file with this device and inode.
fs::path SameFileLockPath(const struct stat& file) {
  return SameFileLockFolder() /
         ("tarnel-" + std::to_string(file.st_dev) + "-" + std::to_string(file.st_ino) + ".lock");
}

}  // namespace

const fs::path& SameFileLockFolder() {
  static const fs::path shared = "/tmp";
  const fs::path& moved = MovedSameFileLockFolder();
  return moved.empty() ? shared : moved;
}

void SetSameFileLockFolder(const fs::path& folder) { MovedSameFileLockFolder() = folder; }

fs::path SameFileLockPath(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? SameFileLockPath(info) : fs::path();
}

namespace {

// Opens lockPath (made when missing, never through a link) with open, which
// returns -1 and sets errno on failure, and locks it without waiting. A
// holder that lets go removes the lock file; one opened just before that is
// then locked but gone, so the lock is taken again on the file now under
// that name. Ok with fd set, InUse, or (the open failed) ReadOnly or Failed.
template <typename Open>
FileResult TakeLockFile(const fs::path& lockPath, Open open, int& fd) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int candidate = open();
    if (candidate < 0) return IsReadOnlyError(errno) ? FileResult::ReadOnly : FileResult::Failed;
    int locked = -1;
    do {
      locked = ::flock(candidate, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      const int failure = errno;
      ::close(candidate);
      return failure == EWOULDBLOCK ? FileResult::InUse : FileResult::Failed;
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(candidate, &held) == 0 && ::stat(lockPath.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      fd = candidate;
      return FileResult::Ok;
    }
    ::close(candidate);
  }
  // Other openers kept taking and dropping it.
  return FileResult::InUse;
}

int OpenRetried(const fs::path& path, int flags, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Opens a same-file lock file for locking. The temporary folder is shared by
// every user: a lock file another user made is opened as it is (the system
// may refuse to let O_CREAT open someone else's file there), and a new one
// is made readable by all, so that they can lock it too.
int OpenSameFileLock(const fs::path& lockPath) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = OpenRetried(lockPath, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
    const int made = OpenRetried(lockPath, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (made >= 0) {
      ::fchmod(made, 0644);
      return made;
    }
    // Made by another opener in between: open that one.
    if (errno != EEXIST) return -1;
  }
  errno = EAGAIN;
  return -1;
}

// Lets go of a lock file: removed while still locked, so nobody takes over a
// file about to go. Another user's lock file taken over in the shared
// temporary folder may not be removable; it stays behind, holding no lock.
void DropLockFile(int& fd, fs::path& lockPath) {
  if (fd < 0) return;
  ::unlink(lockPath.c_str());
  ::close(fd);
  fd = -1;
  lockPath.clear();
}

}  // namespace

FileResult FileLock::TakeSameFile(const fs::path& file, SameFile& taken) {
  taken = SameFile();
  // Opened as a path only: it needs no read permission and blocks on nothing.
  const int fileFd = OpenRetried(file, O_PATH | O_CLOEXEC);
  if (fileFd < 0) return FileResult::Ok;
  struct stat info {};
  const fs::path lockPath = ::fstat(fileFd, &info) == 0 ? SameFileLockPath(info) : fs::path();
  int lockFd = -1;
  const auto openLock = [&lockPath] { return OpenSameFileLock(lockPath); };
  const FileResult result = lockPath.empty() ? FileResult::Failed : TakeLockFile(lockPath, openLock, lockFd);
  if (result != FileResult::Ok) {
    ::close(fileFd);
    return result == FileResult::InUse ? result : FileResult::Ok;
  }
  taken = SameFile{lockFd, fileFd, lockPath};
  return FileResult::Ok;
}

void FileLock::DropSameFile(SameFile& held) {
  if (held.lockFd < 0) return;
  DropLockFile(held.lockFd, held.lock);
  ::close(held.fileFd);
  held.fileFd = -1;
}

FileLock::~FileLock() { Release(); }

FileResult FileLock::Acquire(const fs::path& file) {
  fs::path lockPath = LockFilePath(file);
  // A user the system lets write anywhere still leaves a folder marked
  // read-only as it is.
  if (MarkedReadOnly(FolderOf(lockPath))) return FileResult::ReadOnly;
  const auto openLock = [&lockPath] {
    if (const int fault = InjectedFault(FileStep::Lock); fault != 0) {
      errno = fault;
      return -1;
    }
    return OpenRetried(lockPath, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  };
  int fd = -1;
  if (const FileResult taken = TakeLockFile(lockPath, openLock, fd); taken != FileResult::Ok) return taken;
  // Then the lock of every other name of the same file.
  SameFile sameFile;
  if (TakeSameFile(file, sameFile) == FileResult::InUse) {
    DropLockFile(fd, lockPath);
    return FileResult::InUse;
  }
  Release();
  fd_ = fd;
  file_ = file;
  lock_ = std::move(lockPath);
  sameFile_ = std::move(sameFile);
  HeldLocks().push_back(this);
  return FileResult::Ok;
}

void FileLock::FollowFile() {
  if (fd_ < 0 || SameFileLockPath(file_) == sameFile_.lock) return;
  SameFile next;
  if (TakeSameFile(file_, next) != FileResult::Ok || next.lockFd < 0) return;
  // The old file is now another file (or gone): its other names are free.
  DropSameFile(sameFile_);
  sameFile_ = std::move(next);
}

void FileLock::Release() {
  if (fd_ < 0) return;
  std::erase(HeldLocks(), this);
  DropSameFile(sameFile_);
  DropLockFile(fd_, lock_);
  file_.clear();
}

// --- ByteReader ------------------------------------------------------------------

ByteReader::ByteReader(const void* data, std::size_t size)
    : data_(static_cast<const unsigned char*>(data)), size_(size) {}

bool ByteReader::GetUnsigned(std::uint64_t& value, std::size_t count) {
  if (Remaining() < count) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{data_[position_ + i]} << (8 * i);
  position_ += count;
  return true;
}

template <typename T>
bool ByteReader::GetAs(T& value) {
  std::uint64_t raw = 0;
  if (!GetUnsigned(raw, sizeof(T))) return false;
  // Signed fields are two's complement, which the conversion keeps.
  value = static_cast<T>(raw);
  return true;
}

bool ByteReader::Get8(std::uint8_t& value) { return GetAs(value); }
bool ByteReader::Get16(std::uint16_t& value) { return GetAs(value); }
bool ByteReader::Get16(std::int16_t& value) { return GetAs(value); }
bool ByteReader::Get32(std::uint32_t& value) { return GetAs(value); }
bool ByteReader::Get32(std::int32_t& value) { return GetAs(value); }

bool ByteReader::GetDouble(double& value) {
  std::uint64_t raw = 0;
  if (!GetUnsigned(raw, 8)) return false;
  value = std::bit_cast<double>(raw);
  return true;
}

bool ByteReader::GetBytes(void* data, std::size_t size) {
  if (Remaining() < size) return false;
  if (size > 0) std::memcpy(data, data_ + position_, size);
  position_ += size;
  return true;
}

}  // namespace Tools
