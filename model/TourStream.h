#pragma once
// The reader and writer of one open tournament file. A stream is made for
// one save or one load, moves blocks of the file (stamp, header, codes area,
// player records) between the file and a GTour, and is closed at once; the
// file is never held open between operations. While a stream holds a file no
// other opener, in this program or another, can open it.
//
// The program changes a tournament file only as a whole: WriteNewFile writes
// "<name>.tmp" beside it and renames it over the old file, so a crash or a
// failure leaves either the old or the new file, never a torn one. The
// record-sized block writes serve that new file (and tests of the layout).
//
// Errors are ETour: module "TourStream" for the block operations, module
// "Tour" for opening; class 0 errors are logged when raised.

#include "model/ByteStream.h"
#include "model/Player.h"
#include "model/Tour.h"
#include "tools/BinaryFile.h"

#include <cstdint>
#include <functional>
#include <list>
#include <string>

// One open tournament file; see the top of this file.
class GTourStream {
 public:
  // Opens the existing file fileName: kind 1 (Tours::FileKinds) to read and
  // write, kind 0 to read only, both locked against every other opener. Any
  // other kind raises OPERATOR ERROR 824; a file that cannot be opened
  // (missing, held by another opener, not allowed) OPERATOR ERROR 822 (module
  // "Tour", function "GTourStream"). For kind 1 the stamp block is checked
  // (LoadFileStamp); a refused stamp closes the file before the error leaves.
  GTourStream(int kind, const std::string& fileName);

  // Writes a whole new tournament file fileName: a stream over "<name>.tmp"
  // gets the stamp block (size field 0) and a blank codes area, then write
  // fills it (header, codes, players), then the size field gets the true size
  // and the file is synced and renamed over any old file. When write raises,
  // its error passes on and the old file stays as it was. A file held by
  // another opener raises OPERATOR ERROR 822, a file without write
  // permission (or a folder that may not be written) 828, and any other
  // failure to write, sync or rename 6041 (module "Tour"); the old file
  // stays as it was in every case.
  static void WriteNewFile(const std::string& fileName, const std::function<void(GTourStream&)>& write);

  // Close, with any error it meets dropped: a stream destroyed by another
  // error must not hide that error.
  ~GTourStream();
  GTourStream(const GTourStream&) = delete;
  GTourStream& operator=(const GTourStream&) = delete;

  // When the file's size differs from the size at opening, rewrites the size
  // field (SaveFileSize); then syncs a file written to and closes it
  // (OPERATOR ERROR 6041 "SaveFileSize" when the sync fails). Further calls
  // do nothing.
  void Close();

  // True when version is the one this program reads and writes, "1.0.4".
  static bool VersionMatches(const std::string& version);

  // Seeks to 0 and writes "TourFile", "1.0.4" and the size at opening.
  void SaveFileStamp();
  // Seeks to 13 and writes the file's current size.
  void SaveFileSize();
  // Reads the stamp block: a file too short to hold it or a stamp other than
  // "TourFile" raises OPERATOR ERROR 821, another version 825, a size field
  // other than the file's size 826.
  void LoadFileStamp();

  // 8192 zero bytes at 418; a write the system refuses raises OPERATOR
  // ERROR 6041.
  void SaveCodes();
  // The codes area of the entries the tournament's players use (and then
  // those of count players not yet in it). Every entry is checked before any
  // byte is written: one of more than 254 characters raises SOFTWARE ERROR
  // 805, entries that do not fit in 8192 bytes OPERATOR ERROR 827, and either
  // leaves the old area in the file. A code without entry raises 809
  // (module "Tour").
  void SaveCodes(const GTour& tour);
  void SaveCodes(const GTour& tour, int count, const GPlayer players[]);
  // Appends the club entries of the codes area to tour's club list and the
  // country entries to its country list; any other entry, one running past
  // the area, and a club or country entry with no name behind its "=" raise
  // OPERATOR ERROR 821: the file is damaged.
  void LoadCodes(GTour& tour);

  // Seeks to 17 and writes the 401-byte header.
  void SaveHeader(const GTour& tour);
  // Reads the header and checks it before anything reaches tour: rounds
  // outside 1 to 12, a state above TourStates::Last, a latest round above the rounds, a
  // current round above the rounds or more than one above the latest round,
  // a room count outside 0 to 16, boards of a room below 0 or beyond what a
  // file could seat, a negative attempts count, a tie-break, draw system,
  // rule set, segregation, draw mode or unresolved score that is none of the
  // program's, or a player count that disagrees with the file's size raises
  // OPERATOR ERROR 821 and changes nothing.
  void LoadHeader(GTour& tour);

  // The player's record at the current position. Every SavePlayer form first
  // cuts the player's name and note in the object itself
  // (Tours::FitPlayerTexts).
  void SavePlayer(GPlayer& player);
  // The player's record at the end of the file.
  void AppendPlayer(GPlayer& player);
  // The record of master's player in slot number, in that slot; a number
  // outside 1 to the player count raises SOFTWARE ERROR 806. A slot one above
  // the last record stored extends the file.
  void SavePlayer(std::int64_t number, GTour& master);
  // The same with the given player object in slot number.
  void SavePlayer(std::int64_t number, const GTour& master, GPlayer& player);
  // One record at the current position into the player (built with one game
  // per round, GPlayer(number, rounds)).
  void LoadPlayer(GPlayer& player);

  // Header, codes area and every player record in slot order: the content of
  // a whole new file (WriteNewFile).
  void SaveTour(GTour& tour);
  // Loads the whole file into a fresh tournament and, only when all of it was
  // read and found sound, moves that into tour with the stream's file name;
  // tour's register sort is kept. OPERATOR ERROR 821 refuses a file that
  // would break later: a player state outside 0 to 6; a player number below
  // 1 or at the int limit, or one held twice; a game whose opponent is not
  // another player of the file (or 0) naming him back in the same round,
  // whose board lies outside 0 to (count + 1) / 2, or whose colour, float
  // mark or result is none of the program's; a club or country code without
  // its entry, or entries in use that would not fit the codes area again.
  // On any error tour is left exactly as it was.
  void LoadTour(GTour& tour);

  // True when tour holds only what LoadTour accepts, so that a file written
  // from it opens again (the header's checks, each player's, the pairs and
  // the codes).
  static bool IsLoadable(const GTour& tour);

  // The file name the stream was made with.
  const std::string& FileName() const { return fileName_; }
  // The file's size when the stream opened it; 0 for a new file.
  std::int64_t SizeAtOpening() const { return sizeAtOpening_; }
  // The open file, for users that need more than the blocks (reading a
  // legacy file, cutting the file after deleting players).
  Tools::BinaryFile& File() { return *file_; }

 private:
  // A stream over the temporary file of WriteNewFile: writes the stamp block
  // and a blank codes area.
  GTourStream(Tools::BinaryFile& created, const std::string& fileName);

  // Raise 803 unless the seek or the position lands at offset.
  void SeekTo(std::int64_t offset, short function);
  void ExpectPosition(std::int64_t offset, short function);
  // Raise when fewer than size bytes move: a write the system refused
  // OPERATOR ERROR 6041, else 801 (802 on reading).
  void WriteAll(const void* data, std::size_t size, short function);
  void ReadAll(void* data, std::size_t size, short function);
  // Writes the codes area of entries at 418.
  void WriteCodes(const std::list<std::string>& entries);
  // The record of player at the current position.
  void WriteRecord(GPlayer& player);
  // Seeks to slot number of master for player (806, 803).
  void SeekSlot(std::int64_t number, const GTour& master, const GPlayer* player);

  std::string fileName_;            // as given
  std::int64_t sizeAtOpening_ = 0;  // 0 for a new file
  Tools::BinaryFile owned_;         // the file opened by the public constructor
  Tools::BinaryFile* file_;         // owned_, or the temporary file of a new file
  bool closed_ = false;             // Close has run
};
