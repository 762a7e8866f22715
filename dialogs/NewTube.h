#pragma once
// The model behind the New Tournament dialog: the name and year the director
// gives the new tournament, the file it will be written to, the tournament
// file whose players it copies (if any), and the names of earlier
// tournaments kept in "Mirvals.kpi" beside the program. The File New command
// builds one, shows the form on it and, after OK, creates the tournament from
// its fields.

#include "dialogs/MenuStrings.h"
#include "tools/Refusals.h"

#include <filesystem>
#include <string>

namespace FileMaster {

class MNewTube {
 public:
  // The year of the clock, no name, no files chosen; the earlier names read
  // from the list file when it exists.
  MNewTube();

  // Checks the name and year as the director typed them (1252) and, when
  // both are good, stores them in TourName and Year. Returns no refusal
  // then, or the refusal: both must be filled (12024), the name must be
  // letters and blanks (12025; the year is then not looked at), the year one
  // to four digits (12026). A refusal changes nothing.
  Refusals::Refusal TakeEntries(const std::string& name, const std::string& year);

  // NewFile := the name without blanks, "_", the year's last two digits and
  // ".kpf" in the "Tours" folder. False, NewFile emptied, when the year is
  // empty or the name holds blanks only.
  bool MakeFileName();

  // Records TourName (trimmed) among the earlier names, unless empty or
  // already there (ignoring case); the list file is rewritten, sorted, only
  // when it exists. False when that write failed: the name is then taken
  // out of the list again, so list and file still agree.
  bool AddTourName();

  // The tournament year, four digits (1252); at first the clock's year.
  std::string Year;
  // The checked name: words capitalised, one blank between them, padded with
  // blanks to 24 characters (1252); empty until the entries are taken.
  std::string TourName;
  // The tournament file whose players are copied; empty: no seeding.
  std::filesystem::path SeedFile;
  // The tournament file to create; empty until made or chosen.
  std::filesystem::path NewFile;
  // The list of earlier names, "Mirvals.kpi" in the start folder.
  std::filesystem::path ListFile;
  // The folder of the tournament files, where the file choosers start.
  std::filesystem::path ToursFolder;
  // The earlier names, sorted ignoring case.
  MenuMaster::MStringList Names{true};
};

}  // namespace FileMaster
