#pragma once
// The base of every text file the program writes (the exports and the print
// files) and the small text pieces several writers share. A writer collects
// the whole file in memory, one record a line, and puts it on disk only when
// its owner commits it: a failure while building the lines, or an exception
// unwinding past the writer, leaves any earlier file as it was.
//
// Calling contract of every writer:
//   SomeWriter writer(path, &TheTourMaster);
//   writer.Write(count);  // header, then records 0 .. count - 1
//   writer.Commit();      // the whole file at once; ETour class 1 on failure

#include "tools/ETour.h"
#include "tools/StringLists.h"

#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

class GTourMaster;

namespace TextSmith {

// Number pictures and fixed texts shared by the writers.
inline const std::string PlaceMask = "####";        // a rank-list place, blank-padded to 4
inline const std::string NumberMask = "0000";       // a player number, zero-padded to 4
inline const std::string OpponentMask = "####";     // an opponent's rank-list position in a round cell
inline const std::string BoardMask = "###";         // a board number in the draw and results print file
inline const std::string BalanceMask = "+##";       // a signed balance, always with its sign
inline const std::string NotPlayedText = "   ...";  // the round cell of a round not played
inline const std::string ClubFiller = "???";        // a club that cannot be shown
inline const std::string CountryFiller = "??";      // a country that cannot be shown

// Raises ETour of class cls with module "TextSmith" and the given function
// and message texts; every error of the text files goes through it.
[[noreturn]] void Throw(ErrorClass cls, std::int16_t function, std::int16_t message);

// "b" for -1 (Black), "w" for +1 (White), the empty text for anything else.
std::string ColourLetter(signed char colour);

// "-" for -1, "+" for +1, "o" for anything else.
std::string ResultSign(signed char result);

// The codes that a code file ("code=name" lines) in the start folder shows
// for the codes of list (Tools::CodeDisplayName), worked out once for the
// whole file. A missing file shows noFileMessage in an OPERATOR ERROR box
// and gives none, so the writer goes on with the tournament's own codes; a
// file that is there but cannot be read raises the OPERATOR ERROR "Cannot
// open file - it may be in use." rather than print the wrong codes.
std::optional<Tools::ShownCodes> ReadCodeFile(const char* name, int noFileMessage,
                                              const Tools::SCodeList& list);

// file with the extension of its own name replaced by extension (added when
// it has none). Only the file's name is cut, so a dot in a folder name never
// sends the file elsewhere.
std::filesystem::path WithExtension(const std::filesystem::path& file, const char* extension);

}  // namespace TextSmith

// One text file being built: the lines in the order added (not sorted,
// duplicates allowed) and the name it is written to.
class TextFile {
 public:
  // An empty file name means that Commit writes nothing.
  TextFile(std::filesystem::path fileName, GTourMaster* tour);
  virtual ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Appends line (1252 bytes, no line end) unchanged as the last line.
  void Add(const std::string& line);

  // Adds the header lines; nothing here.
  virtual void WriteHeader();
  // Adds the line or lines of record index (0-based); nothing here.
  virtual void WriteLine(int index);
  // WriteHeader, then WriteLine for 0 .. count - 1; count <= 0 gives the
  // header alone.
  void Write(int count);

  // Writes every line followed by CR LF, as 1252 bytes, replacing the file
  // as a whole (temporary file renamed into place). Nothing is written when
  // the file name is empty. On failure raises the OPERATOR ERROR "Cannot
  // write to file." and leaves an earlier file of that name untouched.
  void Commit();

  // The whole file as it would be written: every line and its CR LF.
  std::string Text() const;

  // The file written by Commit; empty when nothing is to be written.
  const std::filesystem::path& FileName() const { return fileName_; }
  void SetFileName(std::filesystem::path fileName) { fileName_ = std::move(fileName); }

  // The lines, open to the rating export dialog, which edits them.
  QStringList& Lines() { return lines_; }
  const QStringList& Lines() const { return lines_; }

 protected:
  // The tournament the writer reads (always TheTourMaster); not owned.
  GTourMaster* Tour() const { return tour_; }

 private:
  std::filesystem::path fileName_;  // empty: nothing is written
  QStringList lines_;               // the lines in the order added
  GTourMaster* tour_;               // not owned
};
