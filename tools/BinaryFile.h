#pragma once
// Binary files over a POSIX file descriptor. Every open takes an exclusive
// lock, so a file that another opener (this program or another) holds is
// reported as in use instead of being read or written under it. Fields are
// encoded explicitly little-endian into a byte buffer and written in one go;
// nothing is ever copied from a struct's memory.

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

// How an open or a whole-file save went.
enum class FileResult {
  Ok,        // done
  InUse,     // another opener holds the file's lock
  NotFound,  // no file of that name (opening an existing file)
  ReadOnly,  // the file (or its folder) may not be written
  Failed,    // any other failure; the errno is kept where a BinaryFile was involved
};

// Where a seek counts from.
enum class SeekFrom { Start, Current, End };

// One open file, locked for as long as it is open; closed (and synced when
// something was written to it) by Close or the destructor.
class BinaryFile {
 public:
  // How to open: an existing file to read, an existing file to read and
  // write, a file created or emptied for writing, or a file that must not
  // exist yet (never through a link), created for writing.
  enum class Mode { ReadOnly, ReadWrite, Create, CreateNew };

  BinaryFile() = default;
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;

  // Opens the file (closing any file open before) and locks it. Create
  // empties an existing file only once the lock is held, so a file in use is
  // never cut. A folder is refused (Failed).
  FileResult Open(const std::filesystem::path& path, Mode mode);

  // True while a file is open.
  bool IsOpen() const { return fd_ >= 0; }

  // Syncs a file that was written to (or resized), then closes it; false
  // when either failed. True when nothing was open. A file only read is not
  // synced: there is nothing of ours to make durable.
  bool Close();

  // Reads up to size bytes; returns the count read, fewer at the end of the
  // file or on an error (LastError then is non-zero).
  std::size_t Read(void* data, std::size_t size);

  // Writes size bytes; returns the count written, fewer on an error.
  std::size_t Write(const void* data, std::size_t size);
  std::size_t Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
  std::size_t Write(const std::vector<unsigned char>& bytes) { return Write(bytes.data(), bytes.size()); }

  // Moves the position; returns the new position, -1 on failure.
  std::int64_t Seek(std::int64_t offset, SeekFrom from = SeekFrom::Start);

  // The position; -1 when no file is open.
  std::int64_t Position() const;

  // The file's size in bytes; -1 when no file is open.
  std::int64_t Size() const;

  // Cuts or extends the file to size bytes; the position does not move.
  bool SetSize(std::int64_t size);

  // Flushes the file's data to the disk.
  bool Sync();

  // The errno of the last failed operation; 0 when the last one succeeded.
  int LastError() const { return error_; }

  // The name the file was opened under; empty when none.
  const std::filesystem::path& Path() const { return path_; }

 private:
  bool Fail(int error);
  // Runs io(done, left) until size bytes moved, nothing moved or an error;
  // returns the count moved.
  template <typename Io>
  std::size_t Transfer(std::size_t size, Io io);

  int fd_ = -1;                 // -1 when no file is open
  bool written_ = false;        // written to or resized: synced before close
  int error_ = 0;               // errno of the last failure, 0 after a success
  std::filesystem::path path_;  // empty when no file is open
};

// The steps of writing a file at which a fault can be injected.
enum class FileStep { Write, Sync, Rename, FolderSync, Lock, Hold };

// Asked before every write and sync of a BinaryFile, every rename of a
// whole-file save and the sync of its folder, every making of a lock file,
// and every lock an open of a BinaryFile takes (Hold: EWOULDBLOCK makes the
// file held by another opener); a non-zero errno from it makes that step
// fail with it. For tests of how a failure is handled (a full disk, a device
// that fails its sync, a file another copy holds for some tries); the
// program never sets it. An empty hook removes it.
void SetFileFaultHook(std::function<int(FileStep)> hook);

// Lets a write past the process's file-size limit (RLIMIT_FSIZE) fail with
// EFBIG, told as every failed write is, rather than end the program by the
// signal SIGXFSZ. The program calls it as it starts.
void LetOversizedWritesFail();

// The temporary file a whole-file save writes beside file: its name with
// ".tmp" appended, the first it tries; when a file has that name, the save
// tries the name with "." part ".tmp" appended, part random letters and
// digits, until one is free.
std::filesystem::path SafeSaveTempPath(const std::filesystem::path& file, std::string_view part = {});

// Replaces file as a whole so that a crash leaves either the old or the new
// file, never a torn one: write fills the temporary file, which is synced and
// renamed over file, and the folder is synced. The temporary file is created
// exclusively under the first of its names (SafeSaveTempPath) that no file
// or link has: a file under one of them (the director's own, or one a crash
// left) is never touched, a link is never followed, and however many such
// files stand the save still finds a name. Where file's name is too long to
// take a temporary name's ending, the temporary file has a short name of
// its own in the same folder ("tarnel-" random ".tmp"). While it runs file
// itself is locked, so a file in use gives InUse and is not touched. A file
// without write permission is never replaced (ReadOnly). A false from write
// or any failure removes the temporary file it made and leaves file as it
// was. A symbolic link is followed and kept; a replaced file keeps its
// permissions. A folder that refuses its sync after the rename leaves the
// new file in place, so the save is done (Ok) for every caller alike, and
// the doubt goes to the note of the work that saved (UnconfirmedWrites),
// which tells the director.
// failure, when given, gets the errno of the step that failed (EACCES for a
// file or folder whose bits say read-only; 0 when write gave false by itself
// or nothing failed).
FileResult SaveFileSafely(const std::filesystem::path& file, const std::function<bool(BinaryFile&)>& write,
                          int* failure = nullptr);

// The same with the whole new content given.
FileResult SaveFileSafely(const std::filesystem::path& file, std::string_view bytes, int* failure = nullptr);

// Whether a whole-file save of file could be made now, found by making it
// up to the point where the new content would be written (the file's lock
// and permissions checked, the temporary file created), then dropping it:
// file is never touched. Ok, or what SaveFileSafely would give, failure as
// there. A folder under file's name fails as its save would (Failed).
FileResult ProbeSaveFileSafely(const std::filesystem::path& file, int* failure = nullptr);

// True when file exists and may be written: the system allows it and both
// the file and its folder have at least one write permission bit (bits that
// all say read-only are respected even for a user whom the system would let
// write, since a save replaces the file in its folder).
bool IsWritableFile(const std::filesystem::path& file);

// True when the folder that file is in (or would be in) exists, the system
// allows writing into it and its bits do not all say read-only (respected
// even for a user whom the system would let write, as for a file).
bool IsWritableFolderOf(const std::filesystem::path& file);

// The lock that marks a file as open in one program for as long as it is
// open. It is two exclusive locks, both let go by the system when the
// program dies:
// - on "<file>.lock" beside it, for every opener of that name. It cannot be
//   on the file itself, since a whole-file save replaces that file by a
//   rename;
// - on a lock file named by the file's device and inode in one folder that
//   every copy of the program on the machine uses, whatever its environment
//   (SameFileLockFolder), for an opener of another name of the same file (a
//   hard link in any folder). Each whole-file save gives the file a new inode, so
//   every lock held in this program then follows the file now under its
//   name (FollowFile). A file that does not exist yet gets this lock at its
//   first save. Where that folder cannot take a lock file the lock beside
//   the file still holds.
// A lock file left behind by a program that died holds no lock and is taken
// over; the holder removes its lock files when it lets go.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  // Not copied or moved: a whole-file save finds the held locks by address.
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock of file (letting go of any lock held before only on
  // success): Ok, InUse when another opener holds it under this or another
  // name, ReadOnly when the folder may not be written (its bits all say
  // read-only, whoever runs), Failed otherwise (as a rule a disk error).
  FileResult Acquire(const std::filesystem::path& file);
  // Lets go of the lock and removes its lock files; nothing when none is
  // held.
  void Release();
  // True while a lock is held.
  bool Held() const { return fd_ >= 0; }
  // The file whose lock is held; empty when none.
  const std::filesystem::path& LockedFile() const { return file_; }
  // Moves the lock of the file itself onto the file now under the locked
  // name, once a save has put a new one there; nothing when it is the same
  // file. When the new file cannot be locked the old lock is kept. Every
  // whole-file save calls it for every lock held in this program.
  void FollowFile();

 private:
  // The lock of every name of one file. The file itself is kept open while
  // it is held: a file gone from every folder (replaced, deleted) would else
  // free its inode number, and a new file given that number would be found
  // locked.
  struct SameFile {
    int lockFd = -1;             // the lock file's descriptor; -1 when none is held
    int fileFd = -1;             // the file's, opened as a path only; -1 when none
    std::filesystem::path lock;  // the lock file; empty when none
  };
  // Takes the lock of every name of the file now under file into taken: Ok,
  // also with none taken when there is no such file yet or the temporary
  // folder takes no lock file; InUse when another opener holds it.
  static FileResult TakeSameFile(const std::filesystem::path& file, SameFile& taken);
  // Lets go of it and removes its lock file; nothing when none is held.
  static void DropSameFile(SameFile& held);

  int fd_ = -1;                 // the lock file's descriptor; -1 when none
  std::filesystem::path file_;  // the file locked
  std::filesystem::path lock_;  // its lock file
  SameFile sameFile_;           // the lock of every name of it
};

// The lock file of file: its name with ".lock" appended.
std::filesystem::path LockFilePath(const std::filesystem::path& file);

// The lock file that every name of the file now under path shares: named by
// its device and inode, in SameFileLockFolder. Empty when there is no such
// file.
std::filesystem::path SameFileLockPath(const std::filesystem::path& file);

// The folder of the locks of every name of a file: "/tmp", never taken from
// TMPDIR, since two copies of the program with different values must meet
// at the same lock. Tests may move it (an empty path puts it back); the
// program never does.
const std::filesystem::path& SameFileLockFolder();
void SetSameFileLockFolder(const std::filesystem::path& folder);

// --- Little-endian fields in a byte buffer -----------------------------------

// The buffers fields are encoded into.
template <typename Buffer>
concept ByteBuffer = std::same_as<Buffer, std::string> || std::same_as<Buffer, std::vector<unsigned char>>;

namespace LittleEndian {

// Appends the low `bytes` bytes of value, lowest first.
template <ByteBuffer Buffer>
void PutUnsigned(Buffer& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<typename Buffer::value_type>((value >> (8 * i)) & 0xFF));
  }
}

template <ByteBuffer Buffer>
void Put8(Buffer& out, std::uint8_t value) {
  PutUnsigned(out, value, 1);
}

// A signed value is stored in two's complement.
template <ByteBuffer Buffer>
void Put16(Buffer& out, std::uint16_t value) {
  PutUnsigned(out, value, 2);
}

template <ByteBuffer Buffer>
void Put32(Buffer& out, std::uint32_t value) {
  PutUnsigned(out, value, 4);
}

// An IEEE 754 double, 8 bytes.
template <ByteBuffer Buffer>
void PutDouble(Buffer& out, double value) {
  PutUnsigned(out, std::bit_cast<std::uint64_t>(value), 8);
}

template <ByteBuffer Buffer>
void PutBytes(Buffer& out, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

}  // namespace LittleEndian

// Reads little-endian fields from a byte block in order. A read that would
// pass the end returns false and moves nothing, so a short block is caught
// before any field of it is used.
class ByteReader {
 public:
  ByteReader(const void* data, std::size_t size);
  explicit ByteReader(std::string_view bytes) : ByteReader(bytes.data(), bytes.size()) {}
  explicit ByteReader(const std::vector<unsigned char>& bytes) : ByteReader(bytes.data(), bytes.size()) {}
  // The reader keeps no copy, so a temporary block would be gone before use.
  explicit ByteReader(std::string&&) = delete;
  explicit ByteReader(std::vector<unsigned char>&&) = delete;

  bool Get8(std::uint8_t& value);
  bool Get16(std::uint16_t& value);
  bool Get16(std::int16_t& value);
  bool Get32(std::uint32_t& value);
  bool Get32(std::int32_t& value);
  bool GetDouble(double& value);
  bool GetBytes(void* data, std::size_t size);

  // Bytes read so far.
  std::size_t Position() const { return position_; }
  // Bytes left to read.
  std::size_t Remaining() const { return size_ - position_; }

 private:
  bool GetUnsigned(std::uint64_t& value, std::size_t count);
  template <typename T>
  bool GetAs(T& value);

  const unsigned char* data_;  // the block, not owned
  std::size_t size_;           // its length
  std::size_t position_ = 0;   // next byte to read
};

}  // namespace Tools
