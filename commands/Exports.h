#pragma once
// The File menu's exports without a window: the rank list (".rnk"), the web
// results (".web") and the rating file (".h9"). The window asks for the
// file (and, for the rating file, has the director edit its lines), then a
// routine here writes it and says which status message to leave. A writer
// puts its file in place whole or not at all, so a failed write (reported
// as the writer's OPERATOR ERROR, thrown on) leaves any earlier file as it
// was and leaves no status message.

#include "model/Values.h"
#include "tools/Refusals.h"

#include <QStringList>

#include <filesystem>
#include <string>

namespace ExportMaster {

// What sets one export apart from the others.
struct ExportKind {
  int function;           // its name in error reports, as module and function
  const char* extension;  // the extension of its file
  int filter;             // the file-type text ("description|pattern" without the extension)
  int title;              // the window title text, the tournament title follows
  int created;            // the status message left once the file is written
};
extern const ExportKind RankList;
extern const ExportKind WebResults;
extern const ExportKind RatingFile;

// Why nothing may be exported in state: "Nothing to Export" while no
// tournament is open or no player can be registered yet; no refusal
// otherwise.
Refusals::Refusal ExportRefusal(TourState state);

// The text textId followed by the open tournament's title.
std::string ExportTitle(int textId);

// The file chooser's filter of kind, in Qt's form: the description of its
// filter text with the pattern of its extension.
std::string ExportFilter(const ExportKind& kind);

// The file proposed for kind: the tournament file's name with kind's
// extension, in the tournament's folder.
std::filesystem::path ProposedFile(const ExportKind& kind);

// The file written for the name chosen: its extension replaced by kind's,
// or kind's added when it has none.
std::filesystem::path FinalFile(const ExportKind& kind, const std::filesystem::path& chosen);

// Whether writing final replaces a file that the chooser, having been shown
// chosen, did not ask about: final is another name and exists.
bool ReplacesUnasked(const std::filesystem::path& chosen, const std::filesystem::path& final);

// How a write ended when it did not throw.
struct ExportOutcome {
  bool written = false;  // the file is in place
  int status = 0;        // the status message to leave; 0 none
};

// Ranks the tournament and writes the standard rank list to file. Throws
// the writer's errors (a file that cannot be written: OPERATOR ERROR
// "Cannot write to file.") with the earlier file untouched.
ExportOutcome WriteRankList(const std::filesystem::path& file);
// The same for the web results list.
ExportOutcome WriteWebList(const std::filesystem::path& file);

// The rating file as built, before the director edits it.
struct RatingDraft {
  std::filesystem::path path;  // the proposed file, beside the tournament file
  QStringList lines;           // the lines of the file, 1252 bytes each
};

// Ranks the tournament and builds the lines of the rating file with the
// club codes of "GoClubCodeR.kpi" in the start folder. A missing code file
// throws the OPERATOR ERROR that names it and what it holds, an unreadable
// one "Cannot open file"; a missing club or country code file shows its box
// and goes on.
RatingDraft DraftRatingFile();

// Writes lines (as the director left them) to file; an empty file (the
// dialog cancelled) writes nothing. Throws as WriteRankList does.
ExportOutcome WriteRatingFile(const std::filesystem::path& file, const QStringList& lines);

}  // namespace ExportMaster
