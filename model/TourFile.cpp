#include "model/TourFile.h"

#include "model/ByteStream.h"
#include "model/Legacy.h"
#include "model/TourStream.h"
#include "tools/ETour.h"
#include "tools/TextIds.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

namespace Tours {

void NamingRefusedFile(const std::string& fileName, const std::function<void()>& open) {
  try {
    open();
  } catch (const ToolsGUI::ETour& error) {
    // A refusal is an operator error; a fault of ours passes as it was
    // raised, and so does a refusal that names its file already (the
    // innermost step knows best which file refused).
    if (error.errorClass() != ErrorClasses::Operator || !error.fileName().empty()) throw;
    throw ToolsGUI::ETour(error.errorClass(), error.what(), fileName);
  }
}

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
  if (kind == FileKinds::Other) {
    NamingRefusedFile(fileName, [] {
      Throw(ErrorClasses::Operator, TextId::FunctionLoad, TextId::MessageBadFileExtension);
    });
  }

  GTour loaded;
  if (kind == FileKinds::Tour) {
    // The register sort is not stored; the file's tournament keeps tour's.
    loaded.sortColumn = tour.sortColumn;
    loaded.sortDirection = tour.sortDirection;
    NamingRefusedFile(fileName, [&] {
      GTourStream stream(kind, fileName);
      stream.LoadTour(loaded);
      stream.Close();
    });
  } else {
    // Asked before anything is opened: a director who keeps the converted
    // file (it may hold the rounds played since) loses nothing.
    if (!MayReplaceConverted(std::filesystem::path(fileName))) return false;
    std::unique_ptr<GTourStream> legacy;
    NamingRefusedFile(fileName, [&] {
      legacy = std::make_unique<GTourStream>(kind, fileName);
      LoadLegacy(legacy->File(), loaded);
    });
    // Written while the legacy file is still held, so nobody changes it
    // between reading and writing; a failed conversion writes nothing. What
    // refuses it is the converted file, and that is the one named.
    NamingRefusedFile(loaded.fileName, [&] { Save(loaded); });
    legacy->Close();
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
