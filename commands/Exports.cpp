/*
 * Gives the File menu's three exports their file kinds and does the writing behind them. The rank
 * list and the web results share one template: build the ranking with the writer, then commit it.
 * The rating file takes two calls. DraftRatingFile reads the club codes and builds the lines, the
 * window lets the director edit them, and WriteRatingFile writes what comes back. Filter, proposed
 * name and final name are all worked out from an ExportKind's text ids and its extension.
 */
#include "commands/Exports.h"

#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "textfiles/RatingFile.h"
#include "textfiles/WebFile.h"
#include "tools/Cp1252.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <system_error>
#include <vector>

namespace ExportMaster {

const ExportKind RankList = {TextId::FunctionRankExport, FileNames::RankExtension, TextId::FilterRankList,
                             TextId::TitleRankExport, TextId::MessageRankFileCreated};
const ExportKind WebResults = {TextId::FunctionWebExport, FileNames::WebExtension, TextId::FilterWebResults,
                               TextId::TitleWebExport, TextId::MessageWebListCreated};
const ExportKind RatingFile = {TextId::FunctionRatingsExport, FileNames::RatingExtension,
                               TextId::FilterRatingFile, TextId::TitleRatingsExport,
                               TextId::MessageRatingFileCreated};

namespace {

// Builds the rank list of Writer into file and writes it.
template <typename Writer>
ExportOutcome WriteRanked(const ExportKind& kind, const std::filesystem::path& file) {
  Writer writer(file, &TheTourMaster);
  writer.BuildRankList();
  writer.Commit();
  // Reached only when Commit did not throw, so the file is in place and kind's created message is
  // the status to leave.
  return {true, kind.created};
}

}  // namespace

Refusals::Refusal ExportRefusal(TourState state) {
  return Refusals::RefusedIf(state < TourStates::Registering, TextId::MessageNothingToExport);
}

std::string ExportTitle(int textId) { return Tools::LoadText(textId) + TheTourMaster.Title(); }

std::string ExportFilter(const ExportKind& kind) {
  // The text is "description|pattern start"; the extension completes the
  // pattern.
  const std::string text = Tools::LoadText(kind.filter);
  // For example, a text "Lists|*" with extension ".rnk" gives the description "Lists" and the
  // pattern "*.rnk". A text with no bar keeps the whole text as the description, and the pattern
  // becomes "*" plus the extension.
  const std::size_t bar = text.find('|');
  const std::string description = text.substr(0, bar);
  const std::string pattern = (bar == std::string::npos ? "*" : text.substr(bar + 1)) + kind.extension;
  // A description that already names its pattern in brackets at its end is
  // a whole filter for Qt.
  const std::string named = "(" + pattern + ")";
  // "Lists (*.rnk)" is returned as it stands, so the pattern is not added a second time; "Lists"
  // becomes "Lists (*.rnk)".
  if (description.size() >= named.size() &&
      description.compare(description.size() - named.size(), named.size(), named) == 0)
    return description;
  return description + " " + named;
}

std::filesystem::path ProposedFile(const ExportKind& kind) {
  return TextSmith::WithExtension(TheTourMaster.fileName, kind.extension);
}

std::filesystem::path FinalFile(const ExportKind& kind, const std::filesystem::path& chosen) {
  return TextSmith::WithExtension(chosen, kind.extension);
}

bool ReplacesUnasked(const std::filesystem::path& chosen, const std::filesystem::path& final) {
  std::error_code error;
  // With the error_code overload, a path whose existence cannot be checked counts as absent rather
  // than throwing. When final equals chosen, the chooser already asked about replacing it.
  return final != chosen && std::filesystem::exists(final, error);
}

ExportOutcome WriteRankList(const std::filesystem::path& file) {
  return WriteRanked<StdRankFile>(RankList, file);
}

ExportOutcome WriteWebList(const std::filesystem::path& file) {
  return WriteRanked<WebRankFile>(WebResults, file);
}

RatingDraft DraftRatingFile() {
  GoRRankFile writer({}, &TheTourMaster);
  std::vector<std::string> read;
  const std::filesystem::path codes = AppPath(FileNames::RatingClubCodeFile);
  // If reading fails, exists tells a missing code file apart from one that is present but
  // unreadable, and each case gets its own message.
  if (!Cp1252::ReadOutsideTextLines(codes, read)) {
    // A file that is not there is not "in use": the director must be told
    // which file to put in place.
    std::error_code error;
    const bool present = std::filesystem::exists(codes, error);
    ToolsGUI::ThrowTour(ErrorClasses::Operator, TextId::FunctionRatingsExport, TextId::FunctionRatingsExport,
                        present ? TextId::MessageCannotOpenFile : TextId::NoRatingClubCodeFile);
  }
  QStringList clubs;
  clubs.reserve(static_cast<qsizetype>(read.size()));
  for (const std::string& line : read) clubs.append(Tools::ToAnsi(line));
  // The writer is given a pointer to clubs rather than the list itself, before BuildRankList.
  writer.SetRatingClubs(&clubs);
  writer.BuildRankList();
  return {writer.FileName(), writer.Lines()};
}

ExportOutcome WriteRatingFile(const std::filesystem::path& file, const QStringList& lines) {
  // The default outcome has written false and status 0.
  if (file.empty()) return {};
  TextFile writer(file, &TheTourMaster);
  // The director's lines replace whatever the writer holds, and Commit writes them as they are.
  writer.Lines() = lines;
  writer.Commit();
  return {true, RatingFile.created};
}

}  // namespace ExportMaster
