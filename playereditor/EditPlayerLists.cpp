// The Edit Player form's drop-down lists: the numbers, grades and groups
// from the model, the clubs and countries from the code files, the known
// players from their file and from the open tournament; six of them
// published for the register logic and the Find form.

#include "playereditor/EditPlayerForm.h"

#include "prefs/Paths.h"
#include "register/RegFind.h"
#include "tools/ErrorReport.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <filesystem>
#include <system_error>

namespace {

using PlayerMaster::MEditPlayerTube;
namespace Handlers = PlayerEditGUI::Handlers;

// Fills box with items and keeps the text it shows.
void Fill(QComboBox* box, const QStringList& items) {
  const QSignalBlocker quiet(box);
  const QString text = box->currentText();
  box->clear();
  box->addItems(items);
  box->setCurrentIndex(-1);
  box->setEditText(text);
}

}  // namespace

void TEditPlayerFrm::FillNumberList() {
  Numbers.clear();
  tube_.FillNumberList(Numbers);
  Fill(idBox_, Numbers);
}

void TEditPlayerFrm::SelectNumberItem(int n) { SetComboIndex(idBox_, n - 1); }

void TEditPlayerFrm::LoadLists() {
  try {
    Numbers.clear();
    Grades.clear();
    Groups.clear();
    tube_.FillLists(Numbers, Grades, Groups);
    Clubs.clear();
    Countries.clear();
    MEditPlayerTube::LoadCodeLists(Clubs, Countries);
    KnownPlayers.clear();
    // A first installation has no known players yet: nothing to complete
    // from, and nothing to report. A file that is there but bad is.
    std::error_code error;
    if (std::filesystem::exists(AppPath(FileNames::KnownPlayersFile), error))
      MEditPlayerTube::LoadPlayerFile(KnownPlayers);
  } catch (const ToolsGUI::ETour& error) {
    // Shown once, with its own class and message; the lists read so far
    // stay.
    ToolsGUI::HandleException(error, TextId::ModulePlayerMaster, Handlers::Lists);
  } catch (...) {
    ToolsGUI::MessageBox(ErrorClasses::FileWarning, Tools::LoadText(TextId::PlayerFileUnknownError));
  }
  Fill(gradeBox_, Grades);
  Fill(groupBox_, Groups);
  ShowPlayerLists();
}

void TEditPlayerFrm::LoadFromTour() {
  const MEditPlayerTube shown = tube_;
  tube_.AddTourToLists(Numbers, KnownPlayers, Clubs, Countries, Notes);
  // The model walked through every player; the one shown stays.
  tube_ = shown;
  ShowPlayerLists();
}

void TEditPlayerFrm::ShowPlayerLists() {
  Fill(idBox_, Numbers);
  ShowNamedLists();
}

void TEditPlayerFrm::ShowNamedLists() {
  // Sorted in place, so that the published lists offer what the boxes do,
  // in the same order.
  for (QStringList* list : {&KnownPlayers, &Clubs, &Countries, &Notes}) list->sort(Qt::CaseInsensitive);
  Fill(clubBox_, Clubs);
  Fill(landBox_, Countries);
  Fill(noteBox_, Notes);
  nameBox_->List()->SetLines(KnownPlayers);
}

void TEditPlayerFrm::PublishLists() {
  RegMaster::RegisterLists& lists = RegMaster::TheRegisterLists;
  lists[RegMaster::RegisterListSlots::KnownPlayers] = &KnownPlayers;
  lists[RegMaster::RegisterListSlots::Grades] = &Grades;
  lists[RegMaster::RegisterListSlots::Clubs] = &Clubs;
  lists[RegMaster::RegisterListSlots::Countries] = &Countries;
  lists[RegMaster::RegisterListSlots::Groups] = &Groups;
  lists[RegMaster::RegisterListSlots::Notes] = &Notes;
}
