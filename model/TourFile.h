#pragma once
// The two whole-file operations on a tournament file, for any GTour: writing
// the whole file anew and reading a whole file (a legacy file is converted
// and its new tournament file written). Both work aside and change the
// tournament only when they succeed.

#include "model/Player.h"
#include "model/Tour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tours {

// Writes tour as a whole new file under its file name: header, codes area
// and every player record, to "<name>.tmp" beside it, synced and renamed
// over any old file. Errors of the stream pass to the caller (a file held by
// another opener OPERATOR ERROR 822, a read-only file or folder 828, a write
// the system refuses 6041); the old file then stays whole and the players'
// names and notes are as they were before the call. A new file put in place
// whose folder then refused its sync is no failure (file and memory agree):
// the file layer notes it for the work that saved (Tools::UnconfirmedWrites).
void Save(GTour& tour);

// Reads fileName into tour. Kind 1 (Tours::FileKinds): the tournament file.
// Kind 0: first asks whether an existing converted file may be replaced
// (MayReplaceConverted) and returns false, opening nothing, when it may not;
// else converts the legacy file (opened read only, never changed) and
// writes the converted tournament file while the legacy file is still open.
// Any other kind raises OPERATOR ERROR 804 "Bad file extension" (module
// "Tour", function "Load") before anything is opened. The errors of the
// stream and of the conversion pass to the caller, each refusal (an OPERATOR
// ERROR: a damaged file 821, an incompatible one 825, one cut short 826, a
// file in use 822, ...) naming the file refused (NamingRefusedFile): the
// converted file's when it cannot be written, else fileName. tour is
// replaced only when everything succeeded, and a failed conversion writes no
// file. True when tour holds the file's tournament.
bool Load(const std::string& fileName, GTour& tour);

// Runs open, a step of opening the file fileName. An OPERATOR ERROR it
// raises is that file's refusal and is raised again naming the file
// (ETour::fileName; the box shows it on a line below the message), so that
// the director knows which file to mend, free or replace by its backup. Any
// other error, and a refusal that names a file already, passes as it was
// raised.
void NamingRefusedFile(const std::string& fileName, const std::function<void()>& open);

// The names and notes of players, kept so that a save that fails can put
// back what the record writer cut (Tours::FitPlayerTexts cuts the player
// objects themselves).
class KeptPlayerTexts {
 public:
  // Keeps the texts of the player in slot of tour; nothing for another slot.
  void Keep(GTour& tour, std::int64_t slot);
  // Keeps the texts of every player of tour.
  void KeepAll(GTour& tour);
  // Gives every kept player his kept texts again.
  void PutBack() const;

 private:
  // A player and his name and note as they were.
  struct Texts {
    GPlayer* player;   // never null
    std::string name;  // his name as it was
    std::string note;  // his note as it was
  };
  std::vector<Texts> kept_;  // in the order kept
};

}  // namespace Tours
