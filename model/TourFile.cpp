#include "model/TourFile.h"

#include "model/ByteStream.h"
#include "model/Legacy.h"
#include "model/TourStream.h"
#include "tools/Cp1252.h"
#include "tools/ETour.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <filesystem>
#include <functional>
#include <utility>

namespace Tours {

namespace {

// Runs read; a damaged file that it refuses is refused again with the file's
// name below the message, so that the director knows which file to mend or
// to replace by its backup.
void NamingDamagedFile(const std::string& fileName, const std::function<void()>& read) {
  try {
    read();
  } catch (const ToolsGUI::ETour& error) {
    std::string caption, module, function, text;
    if (!ToolsGUI::SplitErrorText(error.what(), caption, module, function, text) ||
        text != Tools::LoadText(TextId::MessageFileCorrupt))
      throw;
    const std::string mark = Tools::TextConstants::Tilde;
    std::string named;
    for (const std::string& field : {caption, module, function}) named += mark + field;
    named += mark + text + Tools::TextConstants::CrLf + Cp1252::FromUtf8(fileName) + mark;
    throw ToolsGUI::ETour(error.errorClass(), named);
  }
}

}  // namespace

void Save(GTour& tour) {
  KeptPlayerTexts texts;
  texts.KeepAll(tour);
  try {
    GTourStream::WriteNewFile(tour.fileName, [&tour](GTourStream& stream) { stream.SaveTour(tour); });
  } catch (...) {
    // The file was not replaced, so its players keep the texts it holds.
    texts.PutBack();
    throw;
  }
}

bool Load(const std::string& fileName, GTour& tour) {
  const int kind = FileKind(fileName);
  if (kind == FileKinds::Other)
    Throw(ErrorClasses::Operator, TextId::FunctionLoad, TextId::MessageBadFileExtension);

  GTour loaded;
  if (kind == FileKinds::Tour) {
    // The register sort is not stored; the file's tournament keeps tour's.
    loaded.sortColumn = tour.sortColumn;
    loaded.sortDirection = tour.sortDirection;
    NamingDamagedFile(fileName, [&] {
      GTourStream stream(kind, fileName);
      stream.LoadTour(loaded);
      stream.Close();
    });
  } else {
    // Asked before anything is opened: a director who keeps the converted
    // file (it may hold the rounds played since) loses nothing.
    if (!MayReplaceConverted(std::filesystem::path(fileName))) return false;
    GTourStream legacy(kind, fileName);
    NamingDamagedFile(fileName, [&] { LoadLegacy(legacy.File(), loaded); });
    // Written while the legacy file is still held, so nobody changes it
    // between reading and writing; a failed conversion writes nothing.
    Save(loaded);
    legacy.Close();
  }
  tour = std::move(loaded);
  return true;
}

void KeptPlayerTexts::Keep(GTour& tour, std::int64_t slot) {
  GPlayer* player = tour.PlayerAt(slot);
  if (player != nullptr) kept_.push_back({player, player->name, player->note});
}

void KeptPlayerTexts::KeepAll(GTour& tour) {
  kept_.reserve(kept_.size() + tour.playerCount);
  for (std::uint32_t slot = 1; slot <= tour.playerCount; ++slot) Keep(tour, slot);
}

void KeptPlayerTexts::PutBack() const {
  for (const Texts& texts : kept_) {
    texts.player->name = texts.name;
    texts.player->note = texts.note;
  }
}

}  // namespace Tours
