// The Edit Player form in the main window over a tournament file: a new
// player completed from the known players and saved into the file, the
// scores of a completed grade, the longest name the file keeps, the lists
// after a save, a field the check refuses, a duplicate name, moving with
// pending changes, the enabling by state, a failed write, closing with
// changes (Close, Esc, the program's exit), F1, and a picture.

#include "common/FakeUiServices.h"
#include "common/TestFolder.h"
#include "guisupport/HelpKey.h"
#include "guisupport/Mnemonics.h"
#include "guisupport/TestTimers.h"
#include "guisupport/WindowSystem.h"
#include "mainwindow/EditTubes.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/RegisterFixture.h"
#include "mainwindow/ResultGrid.h"
#include "mainwindow/TarnelForm.h"
#include "model/ByteStream.h"
#include "model/PlayerTexts.h"
#include "model/Ranking.h"
#include "model/TourMaster.h"
#include "playereditor/EditPlayerForm.h"
#include "playereditor/EditPlayerTube.h"
#include "playereditor/GameGrid.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "register/RegFind.h"
#include "tools/BinaryFile.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

using TestSupport::ReadFileBytes;

// Known players for the name box: Smith and Smart without a rating, Rowe
// listed 3k with the rating of a 4k, and a name longer than the file keeps.
void WriteKnownPlayers() {
  TestSupport::WriteFileBytes(
      AppPath(FileNames::KnownPlayersFile),
      "NAME-FG\tGRADE\tCLUB\tCOUNTRY\tRATING\r\n"
      "Smith,Anna\t3k\tOxford\tEngland\t\r\n"
      "Smart,Ben\t10k\tYork\tWales\t\r\n"
      "Rowe,Rita\t3k\tBath\tEngland\t1700\r\n"
      "Vanderslootoosterhuis,Maximiliaan Christoffelus Johannes\t2d\tLeiden\tWales\t\r\n");
}

// The initial score the form shows for a kyu grade before registration
// closes: the grade itself.
std::string KyuScore(int kyu) { return PlayerMaster::MEditPlayerTube::MMSValueText(-4 * kyu); }

class EditPlayerFormTest : public testing::Test {
 protected:
  // The main window over a register of count players (every fourth listed),
  // the known players written first.
  void Start(int count = 8) {
    WriteKnownPlayers();
    TestSupport::BuildRegister(count, 4, "edit.kpf");
    OpenWindow();
  }

  // The main window started over the tournament just built, which it
  // re-opens.
  void OpenWindow() {
    const std::string file = TheTourMaster.fileName;
    TheTourMaster.New(TourStates::NoTournament);
    ThePrefs.AutostartFile = file;
    ThePrefs.Save();
    window_ = std::make_unique<TTarnelFrm>();
    window_->show();
    // Up to 10 s for its deferred start-up.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->Ready(); }, 10000))
        << "the main window's start-up did not finish within 10 s";
    ASSERT_EQ(TheTourMaster.fileName, file);
    form_ = window_->findChild<TEditPlayerFrm*>();
    ASSERT_NE(form_, nullptr);
  }

  void TearDown() override {
    if (window_) {
      form_->hide();
      window_->hide();
      window_.reset();
    }
  }

  // The form on the new-player row, active, as a click on the row's name
  // opens it.
  void OpenNewPlayer() {
    ClickCell(RegGUI::RegColumns::Name, RegisterGrid()->RowCount() - 1);
    ASSERT_TRUE(form_->isVisible());
    QApplication::setActiveWindow(form_);
  }

  // The director types text into control, the focus in it.
  static void Type(QWidget* control, const char* text) {
    control->setFocus();
    QTest::keyClicks(control, QString::fromLatin1(text));
  }

  // A click on a cell of the register grid.
  void ClickCell(int column, int row) {
    RegGUI::GRegGrid* grid = RegisterGrid();
    grid->GoToCell(std::max(column, 1), row);
    grid->ScrollToCurrent();
    const QRect cell = grid->CellRect(column, row);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }

  // The file's player of that number, read aside.
  std::string FileName(int number) {
    GTourMaster aside;
    EXPECT_TRUE(aside.LoadAside(TheTourMaster.fileName));
    for (std::uint32_t slot = 1; slot <= aside.playerCount; ++slot) {
      if (aside.PlayerAt(slot)->number == number) return aside.PlayerAt(slot)->name;
    }
    return {};
  }

  // The form's controls, found by their names.
  template <typename W>
  W* Child(const char* name) {
    W* child = form_->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QComboBox* Box(const char* name) { return Child<QComboBox>(name); }
  RegGUI::GRegGrid* RegisterGrid() const {
    return window_->findChild<RegGUI::GRegGrid*>(QStringLiteral("RegGrid"));
  }
  QPushButton* Button(const char* name) { return Child<QPushButton>(name); }
  QLineEdit* NameEdit() { return Child<QLineEdit>("NameEdit"); }

  // The form as it stands, into the build folder's screenshots.
  void Picture(const char* name) {
    ASSERT_TRUE(TestSupport::WindowsSettled());
    const QImage picture = form_->grab().toImage();
    ASSERT_TRUE(picture.save(QString::fromStdString(TestSupport::ScreenshotFile(name).string())));
  }

  std::string InitialScore() { return Child<QLabel>("iMMSText")->text().toStdString(); }

  std::string LastBox() const { return ui_.boxes().empty() ? std::string() : ui_.boxes().back().text; }

  TestSupport::FakeUiServices ui_;
  std::unique_ptr<TTarnelFrm> window_;
  TEditPlayerFrm* form_ = nullptr;
};

TEST_F(EditPlayerFormTest, ANewPlayerIsCompletedFromTheKnownPlayersAndSaved) {
  Start();
  const int newRow = RegisterGrid()->RowCount() - 1;
  ClickCell(RegGUI::RegColumns::Name, newRow);
  ASSERT_TRUE(form_->isVisible());
  EXPECT_EQ(TheEditTube.State, PlayerMaster::TubeStates::NewPlayer);
  EXPECT_NE(form_->windowTitle().toStdString().find("NEW PLAYER NUMBER"), std::string::npos);

  QTest::keyClicks(NameEdit(), "smi");
  EXPECT_EQ(NameEdit()->text().toStdString(), "Smith,Anna");
  EXPECT_EQ(Box("GradeBox")->currentText().toStdString(), "3k");
  EXPECT_EQ(Box("ClubBox")->currentText().toStdString(), "Oxford");
  EXPECT_EQ(Box("LandBox")->currentText().toStdString(), "England");

  Button("OKBtn")->click();
  EXPECT_EQ(FileName(9), "Smith,Anna");
  EXPECT_EQ(RegisterGrid()->RowCount(), newRow + 2);
  EXPECT_EQ(RegisterGrid()->Cell(RegGUI::RegColumns::Name, newRow), "Smith,Anna");
  // On to the next blank row.
  EXPECT_EQ(TheEditTube.State, PlayerMaster::TubeStates::NewPlayer);
  EXPECT_EQ(Tools::ToStd(NameEdit()->text()), TheEditTube.NameText);
}

TEST_F(EditPlayerFormTest, EveryFieldLabelAndButtonHasALetterOfItsOwn) {
  Start();
  OpenNewPlayer();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
  TestSupport::ExpectMnemonicsWithoutClashes(*form_);
  // Alt and a label's letter enter the field it names.
  QTest::keyClick(form_, Qt::Key_Y, Qt::AltModifier);
  EXPECT_TRUE(Box("LandBox")->hasFocus() || Box("LandBox")->lineEdit()->hasFocus());
  QTest::keyClick(form_, Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), NameEdit());
}

// What the form shows as the initial score is the score of the grade it
// shows, which is the one saved: after a completion, after a completion that
// comes back to a grade shown before, and after a rating gave the grade.
TEST_F(EditPlayerFormTest, ACompletedGradeShowsTheScoreItIsSavedWith) {
  Start();
  OpenNewPlayer();
  QComboBox* grade = Box("GradeBox");
  Type(NameEdit(), "smi");
  EXPECT_EQ(grade->currentText().toStdString(), "3k");
  EXPECT_EQ(InitialScore(), KyuScore(3));
  // A name no known player begins: no grade, no score.
  Type(NameEdit(), "x");
  EXPECT_EQ(grade->currentText().toStdString(), "");
  EXPECT_EQ(InitialScore(), PlayerMaster::MEditPlayerTube::MMSValueText(0));
  // Back to Smith, whose grade the box showed before.
  QTest::keyClick(NameEdit(), Qt::Key_Backspace);
  Type(NameEdit(), "t");
  EXPECT_EQ(NameEdit()->text().toStdString(), "Smith,Anna");
  EXPECT_EQ(InitialScore(), KyuScore(3));
  // Rowe is listed 3k, but his rating makes him 4k.
  NameEdit()->selectAll();
  Type(NameEdit(), "row");
  EXPECT_EQ(NameEdit()->text().toStdString(), "Rowe,Rita");
  EXPECT_EQ(grade->currentText().toStdString(), "4k");
  EXPECT_EQ(InitialScore(), KyuScore(4));
  Picture("edit-player-rated.png");

  Button("OKBtn")->click();
  GTourMaster aside;
  ASSERT_TRUE(aside.LoadAside(TheTourMaster.fileName));
  const GPlayer* saved = aside.PlayerAt(9);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->name, "Rowe,Rita");
  EXPECT_EQ(PlayerMaster::MEditPlayerTube::MMSValueText(saved->entryScore), KyuScore(4));
}

// The name box holds no more than the 47 characters of a name the file
// keeps, however the name comes in, so that the name saved is the one shown.
TEST_F(EditPlayerFormTest, TheNameBoxHoldsNoMoreThanTheFileKeeps) {
  Start();
  OpenNewPlayer();
  const QString hundred = QStringLiteral(
      "Quartermaine,Bartholomew Alexander Montgomery Fitzwilliam Reginald Augustus Cornelius Theophilus "
      "Amb");
  ASSERT_EQ(hundred.size(), 100);
  const std::string kept = hundred.left(GPlayer::NameWidth).toStdString();
  Type(NameEdit(), hundred.toLatin1().constData());
  EXPECT_EQ(NameEdit()->text().toStdString(), kept) << "typed";

  NameEdit()->clear();
  QApplication::clipboard()->setText(hundred);
  QTest::keyClick(NameEdit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(NameEdit()->text().toStdString(), kept) << "pasted";

  // A known player's name longer than the file keeps.
  NameEdit()->selectAll();
  Type(NameEdit(), "vand");
  const std::string shown = NameEdit()->text().toStdString();
  EXPECT_EQ(shown, "Vanderslootoosterhuis,Maximiliaan Christoffelus") << "completed";
  Picture("edit-player-longest-name.png");
  Button("OKBtn")->click();
  EXPECT_EQ(FileName(9), shown);
}

// The club, country and note boxes hold no more than the file keeps of
// them (a note in its record, a club or country name in the codes area), so
// that what is saved is what the box shows: never a note cut and marked,
// nor a name too long for the file to take.
TEST_F(EditPlayerFormTest, TheClubCountryAndNoteBoxesHoldNoMoreThanTheFileKeeps) {
  Start();
  OpenNewPlayer();
  GTourMaster aside;
  const struct {
    const char* box;
    std::string typed;  // two characters more than the box takes
    int kept;
    std::function<std::string(const GPlayer&)> saved;
  } cases[] = {
      {"ClubBox", "X" + std::string(TourFile::MaxClubName + 1, 'q'), TourFile::MaxClubName,
       [&aside](const GPlayer& player) { return aside.ClubName(player.club); }},
      {"LandBox", "X" + std::string(TourFile::MaxCountryName + 1, 'w'), TourFile::MaxCountryName,
       [&aside](const GPlayer& player) { return aside.LandName(player.country); }},
      {"NoteBox", "Ground floor rooms", GPlayer::NoteWidth,
       [](const GPlayer& player) { return player.note; }},
  };
  Type(NameEdit(), "Quinn,Ola");
  Type(Box("GradeBox")->lineEdit(), "5k");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    ASSERT_EQ(c.typed.size(), static_cast<std::size_t>(c.kept) + 2);
    Type(Box(c.box)->lineEdit(), c.typed.c_str());
    EXPECT_EQ(Box(c.box)->currentText().toStdString(), c.typed.substr(0, static_cast<std::size_t>(c.kept)));
  }
  Button("OKBtn")->click();
  EXPECT_TRUE(ui_.boxTexts().empty()) << testing::PrintToString(ui_.boxTexts());
  ASSERT_TRUE(aside.LoadAside(TheTourMaster.fileName));
  const GPlayer* saved = nullptr;
  for (std::uint32_t slot = 1; slot <= aside.playerCount; ++slot) {
    if (aside.PlayerAt(slot)->name == "Quinn,Ola") saved = aside.PlayerAt(slot);
  }
  ASSERT_NE(saved, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(c.saved(*saved), c.typed.substr(0, static_cast<std::size_t>(c.kept)));
  }
}

// A club and a country first typed for a new player are offered as soon as
// he is saved: by their boxes, which complete them, and by the lists the
// register shares, both sorted as they are when the tournament is opened.
TEST_F(EditPlayerFormTest, AClubAndCountryOfASavedPlayerAreOfferedAtOnce) {
  Start();
  OpenNewPlayer();
  Type(NameEdit(), "Quinn,Ola");
  Type(Box("GradeBox")->lineEdit(), "5k");
  Type(Box("ClubBox")->lineEdit(), "Aberdeen");
  Type(Box("LandBox")->lineEdit(), "Iceland");
  Button("OKBtn")->click();
  ASSERT_EQ(FileName(9), "Quinn,Ola");
  ASSERT_EQ(TheEditTube.State, PlayerMaster::TubeStates::NewPlayer) << "on to the next new player";

  const struct {
    const char* box;
    int slot;
    const char* typed;
    const char* text;
  } cases[] = {{"ClubBox", RegMaster::RegisterListSlots::Clubs, "abe", "Aberdeen"},
               {"LandBox", RegMaster::RegisterListSlots::Countries, "ice", "Iceland"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    QComboBox* box = Box(c.box);
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items.append(box->itemText(i));
    EXPECT_TRUE(items.contains(QString::fromLatin1(c.text)));
    QStringList sorted = items;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(items.join('|').toStdString(), sorted.join('|').toStdString());
    const QStringList* shared = RegMaster::TheRegisterLists[static_cast<std::size_t>(c.slot)];
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->join('|').toStdString(), items.join('|').toStdString());
    Type(box->lineEdit(), c.typed);
    EXPECT_EQ(box->currentText().toStdString(), c.text);
  }
}

TEST_F(EditPlayerFormTest, ARefusedFieldKeepsItsTextAndTheFocus) {
  Start();
  ClickCell(RegGUI::RegColumns::Grade, 2);
  ASSERT_TRUE(form_->isVisible());
  QApplication::setActiveWindow(form_);
  Box("GradeBox")->setFocus();
  Box("GradeBox")->lineEdit()->selectAll();
  QTest::keyClicks(Box("GradeBox")->lineEdit(), "xx");
  Box("ClubBox")->setFocus();
  QApplication::processEvents();
  Box("ClubBox")->lineEdit()->setFocus();
  QApplication::processEvents();
  ASSERT_FALSE(ui_.boxes().empty());
  EXPECT_NE(LastBox().find("Grade error"), std::string::npos);
  EXPECT_EQ(Box("GradeBox")->currentText().toStdString(), "xx");
  // The focus went back to the Grade box (which takes the error back).
  EXPECT_TRUE(Box("GradeBox")->hasFocus() || Box("GradeBox")->lineEdit()->hasFocus());
}

// With a grade the check refuses, leaving the Grade box by Tab says why at
// once and puts the cursor back in it; Enter says it too. Nothing typed
// next is lost: the club typed after the grade is put right is saved.
TEST_F(EditPlayerFormTest, AFieldInErrorSaysSoWhenLeftByKeys) {
  Start();
  ClickCell(RegGUI::RegColumns::Grade, 2);
  ASSERT_TRUE(form_->isVisible());
  QApplication::setActiveWindow(form_);
  QComboBox* grade = Box("GradeBox");
  grade->setFocus();
  grade->lineEdit()->selectAll();
  QTest::keyClicks(grade, "15x");
  ASSERT_EQ(grade->currentText().toStdString(), "15x");
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
    SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Enter");
    ui_.clear();
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
    ASSERT_EQ(ui_.boxes().size(), 1u);
    EXPECT_NE(LastBox().find("Grade error"), std::string::npos);
    EXPECT_EQ(QApplication::focusWidget(), grade);
    EXPECT_EQ(grade->currentText().toStdString(), "15x");
  }
  grade->lineEdit()->selectAll();
  QTest::keyClicks(grade, "3k");
  QTest::keyClick(grade, Qt::Key_Tab);
  QComboBox* club = Box("ClubBox");
  ASSERT_EQ(QApplication::focusWidget(), club);
  club->lineEdit()->selectAll();
  QTest::keyClicks(club, "Tarnow");
  QTest::keyClick(club, Qt::Key_Return);
  GTourMaster aside;
  ASSERT_TRUE(aside.LoadAside(TheTourMaster.fileName));
  EXPECT_EQ(aside.PlayerAt(2)->grade, -12);
  EXPECT_EQ(Tours::ClubText(aside, aside.PlayerAt(2)), "Tarnow");
}

// The number boxes take only what they show: the Number box digits; the
// initial score's spin, whose own quarter-point text is hidden, no typing
// at all (its arrows and keys move it by whole points).
TEST_F(EditPlayerFormTest, TheNumberBoxesTakeOnlyWhatTheyShow) {
  Start();
  ClickCell(RegGUI::RegColumns::Name, 2);
  QApplication::setActiveWindow(form_);
  QComboBox* number = Box("IdBox");
  number->setFocus();
  number->lineEdit()->selectAll();
  QTest::keyClicks(number, "0978Gr");
  EXPECT_EQ(number->currentText().toStdString(), "0978");

  auto* spin = Child<QSpinBox>("MMSpin");
  const int initial = spin->value();
  const std::string shown = InitialScore();
  spin->setFocus();
  spin->selectAll();
  QTest::keyClicks(spin, "15");
  EXPECT_EQ(spin->value(), initial);
  EXPECT_EQ(InitialScore(), shown);
  EXPECT_EQ(form_->ChangedFields & (1u << EditFields::InitialMms), 0u);
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->value(), initial + 4);
  EXPECT_EQ(InitialScore(), PlayerMaster::MEditPlayerTube::MMSValueText(initial + 4));
}

// A round-1 result changed after round 3 changes an opponent's score: the
// form shows the tie-breaks the rank list gives now, and working them out
// changes nothing in memory, which stays equal to the file.
TEST_F(EditPlayerFormTest, TheTieBreaksShownAreTheCurrentOnes) {
  WriteKnownPlayers();
  TestSupport::BuildRegister(8, 0, "swiss.kpf");
  TheTourMaster.rules.drawSystem = DrawSystems::Swiss;
  TheTourMaster.rules.tieBreak1 = TieBreaks::Sos;
  TheTourMaster.rules.tieBreak2 = TieBreaks::Sosos;
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(3));
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  QApplication::setActiveWindow(window_.get());
  auto* rounds = window_->findChild<QComboBox*>(QStringLiteral("RoundBox"));
  ASSERT_NE(rounds, nullptr);
  const auto viewRound = [rounds](int round) {
    rounds->setCurrentIndex(round - 1);
    emit rounds->activated(round - 1);
    QApplication::processEvents();
    ASSERT_EQ(TheTourMaster.currentRound, static_cast<std::uint32_t>(round));
  };

  // Round 1's first board turned round: White wins.
  ASSERT_NO_FATAL_FAILURE(viewRound(1));
  const auto loser = static_cast<std::uint32_t>(TheTourMaster.Boards.at(1).black);
  auto* results = window_->findChild<ResGUI::GResGrid*>(QStringLiteral("ResGrid"));
  ASSERT_NE(results, nullptr);
  const QRect cell = results->CellRect(ResGUI::ResultColumns::BlackResult, results->RowOfBoard(1));
  ASSERT_FALSE(cell.isEmpty());
  QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::keyClick(QApplication::focusWidget(), '0');
  ASSERT_EQ(TheTourMaster.PlayerAt(loser)->games.at(0).result, ResultCodes::Loss);
  ASSERT_NO_FATAL_FAILURE(viewRound(3));

  // What the rank list says now, worked out on a copy.
  GTour ranked = TheTourMaster;
  GTour* const sortTour = GTour::SortTour();
  Tours::RankSort(ranked);
  GTour::SetSortTour(sortTour);
  const GPlayer& expected = *ranked.PlayerAt(loser);
  const GPlayer& stored = *TheTourMaster.PlayerAt(loser);
  ASSERT_NE(expected.tieValue1, stored.tieValue1) << "the stored SoS is no longer the current one";
  const std::string file = TestSupport::FileBytes();
  ASSERT_EQ(TestSupport::MemoryBytes(), file);

  int row = 1;
  while (TheTourMaster.GetPlayer(row) != &stored) ++row;
  window_->EditPlayer(row);
  ASSERT_TRUE(form_->isVisible());
  EXPECT_EQ(Child<QLabel>("Tie1Text")->text(),
            Tools::ToAnsi(PlayerMaster::TieValueText(TieBreaks::Sos, expected.tieValue1)));
  EXPECT_EQ(Child<QLabel>("Tie2Text")->text(),
            Tools::ToAnsi(PlayerMaster::TieValueText(TieBreaks::Sosos, expected.tieValue2)));
  EXPECT_EQ(TestSupport::MemoryBytes(), file);
  EXPECT_EQ(TestSupport::FileBytes(), file);
}

TEST_F(EditPlayerFormTest, ADuplicateNamePutsTheSavedCopyBack) {
  Start();
  ClickCell(RegGUI::RegColumns::Name, 2);
  const QString before = NameEdit()->text();
  NameEdit()->setText(QStringLiteral("Abbot,Alan"));
  form_->SetChanged(EditFields::Name, true);
  Button("OKBtn")->click();
  EXPECT_NE(LastBox().find("duplicated"), std::string::npos);
  EXPECT_EQ(NameEdit()->text(), before);
  EXPECT_EQ(FileName(2), "Baker,Alan");
}

TEST_F(EditPlayerFormTest, MovingWithPendingChangesAsksFirst) {
  Start();
  ClickCell(RegGUI::RegColumns::Note, 2);
  Box("NoteBox")->setEditText(QStringLiteral("late"));
  form_->SetChanged(EditFields::Note, true);
  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  form_->GoToPlayer(3);
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageEditPendingBeforeMove));
  EXPECT_EQ(TheEditTube.RegisterRow, 2);
  EXPECT_EQ(Box("NoteBox")->currentText().toStdString(), "late");

  ui_.setNextAnswer(Platform::BoxResult::Ok);
  form_->GoToPlayer(3);
  EXPECT_EQ(TheEditTube.RegisterRow, 3);
  GTourMaster aside;
  ASSERT_TRUE(aside.LoadAside(TheTourMaster.fileName));
  EXPECT_EQ(aside.PlayerAt(2)->note.substr(0, 4), "late");
}

// Every control by its designed name: the Number box, Help, Close and the
// scroll bar always enabled; the player's fields while he may be changed
// and registration is open; the initial score, Restore and Save while he
// may be changed.
TEST_F(EditPlayerFormTest, EditingIsEnabledByState) {
  Start();
  ClickCell(RegGUI::RegColumns::Name, 2);
  const char* always[] = {"IdBox", "HelpBtn", "CloseBtn", "RegScrollBar"};
  const char* fields[] = {"AutoCompBox", "CloseBox", "TickBox",  "NameEdit", "NamePip", "GradeBox",
                          "ClubBox",     "LandBox",  "GroupBox", "NoteBox",  "GameGrid"};
  const char* saving[] = {"MMSpin", "RestoreBtn", "OKBtn"};
  const struct {
    const char* name;
    TourState state;
    bool editable;
    bool fieldsOn;
  } cases[] = {{"open", TourStates::Registering, true, true},
               {"registration closed", TourStates::RegistrationClosed, true, false},
               {"view only", TourStates::Registering, false, false}};
  for (const auto& c : cases) {
    TheTourMaster.state = c.state;
    form_->EnableEditing(c.editable);
    for (const char* name : always) EXPECT_TRUE(Child<QWidget>(name)->isEnabled()) << c.name << " " << name;
    for (const char* name : fields)
      EXPECT_EQ(Child<QWidget>(name)->isEnabled(), c.fieldsOn) << c.name << " " << name;
    for (const char* name : saving)
      EXPECT_EQ(Child<QWidget>(name)->isEnabled(), c.editable) << c.name << " " << name;
  }
}

TEST_F(EditPlayerFormTest, AFailedWriteKeepsTheTypedValuesAndSaysSo) {
  Start();
  ClickCell(RegGUI::RegColumns::Note, 2);
  Box("NoteBox")->setEditText(QStringLiteral("vegan"));
  form_->SetChanged(EditFields::Note, true);
  Tools::SetFileFaultHook([](Tools::FileStep step) { return step == Tools::FileStep::Write ? ENOSPC : 0; });
  Button("OKBtn")->click();
  Tools::SetFileFaultHook({});
  EXPECT_EQ(Box("NoteBox")->currentText().toStdString(), "vegan");
  EXPECT_NE(form_->ChangedFields, 0u);
  for (const std::string& text : ui_.boxTexts())
    EXPECT_EQ(text.find("Initial MMS adjusted"), std::string::npos);
  GTourMaster aside;
  ASSERT_TRUE(aside.LoadAside(TheTourMaster.fileName));
  EXPECT_EQ(aside.PlayerAt(2)->note.find("vegan"), std::string::npos);
}

TEST_F(EditPlayerFormTest, ClosingWithChangesAsksAndCancelKeepsThem) {
  Start();
  ClickCell(RegGUI::RegColumns::Note, 2);
  Box("NoteBox")->setEditText(QStringLiteral("late"));
  form_->SetChanged(EditFields::Note, true);
  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  form_->close();
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageEditWillBeLost));
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(Box("NoteBox")->currentText().toStdString(), "late");
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  form_->close();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(TheEditTube.State, PlayerMaster::TubeStates::Empty);
  EXPECT_EQ(RegisterGrid()->Mode, RegGUI::RegModes::Normal);
}

TEST_F(EditPlayerFormTest, AMissingCountryStopsTheSave) {
  Start();
  ClickCell(RegGUI::RegColumns::Country, 2);
  Box("LandBox")->setEditText(QString());
  form_->SetChanged(EditFields::Country, true);
  const std::string before = ReadFileBytes(TheTourMaster.fileName);
  Button("OKBtn")->click();
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageMissingCountry));
  EXPECT_EQ(ReadFileBytes(TheTourMaster.fileName), before);
  EXPECT_NE(form_->ChangedFields, 0u);
}

TEST_F(EditPlayerFormTest, TheNumberBoxMovesBetweenPlayers) {
  Start();
  ClickCell(RegGUI::RegColumns::Name, 2);
  QTest::keyClick(Box("IdBox"), Qt::Key_Down);
  EXPECT_EQ(TheEditTube.RegisterRow, 3);
  EXPECT_EQ(NameEdit()->text().toStdString(), "Carter,Alan");
  // Up on the first row does nothing.
  form_->GoToPlayer(1);
  QTest::keyClick(Box("IdBox"), Qt::Key_Up);
  EXPECT_EQ(TheEditTube.RegisterRow, 1);
  // A number above the next free one, then Enter: the Number box keeps its
  // own error quietly and the player stays.
  Box("IdBox")->setEditText(QStringLiteral("0077"));
  QTest::keyClick(Box("IdBox"), Qt::Key_Return);
  EXPECT_EQ(TheEditTube.RegisterRow, 1);
  // The number of another player, then Enter: that player.
  Box("IdBox")->setEditText(QStringLiteral("0005"));
  QTest::keyClick(Box("IdBox"), Qt::Key_Return);
  EXPECT_EQ(TheEditTube.RegisterRow, 5);
}

// One question, one answer. File > Exit with a changed player asks for the
// edit to be finished and does nothing more. The window's own close asks
// once; Cancel keeps the program running and the typed values in the form;
// OK ends the program, and the form goes with it without a question of its
// own.
TEST_F(EditPlayerFormTest, ExitWithAChangedPlayerAsksOnce) {
  Start();
  ClickCell(RegGUI::RegColumns::Note, 2);
  QApplication::setActiveWindow(form_);
  Type(Box("NoteBox")->lineEdit(), "late");
  ASSERT_NE(form_->ChangedFields, 0u);
  QAction* exit = window_->findChild<QAction*>(QStringLiteral("FileExit"));
  ASSERT_NE(exit, nullptr);

  ui_.setNextAnswer(Platform::BoxResult::Ok);
  exit->trigger();
  ASSERT_EQ(ui_.boxes().size(), 1u);
  EXPECT_NE(LastBox().find(Tools::LoadText(TextId::MessageEditingBeforeFileMenu)), std::string::npos);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(form_->isVisible());

  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  EXPECT_FALSE(window_->close());
  ASSERT_EQ(ui_.boxes().size(), 2u);
  EXPECT_NE(LastBox().find(Tools::LoadText(TextId::MessageExitLosesRegisterEdit)), std::string::npos);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(Box("NoteBox")->currentText().toStdString(), "late");

  // OK: the program's event loop ends, as the program does.
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  bool hung = false;
  TestSupport::TestTimers timers;
  timers.After(0, [this] { window_->close(); });
  timers.After(5000, [&hung] {
    hung = true;
    QCoreApplication::exit(1);
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(hung);
  EXPECT_EQ(ui_.boxes().size(), 3u) << "nothing asked after the exit check: " << LastBox();
  EXPECT_FALSE(window_->isVisible());
  EXPECT_FALSE(form_->isVisible());
  EXPECT_NE(ReadFileBytes(AppPath(FileNames::ErrorLogFile)).find("SHUTDOWN"), std::string::npos);
}

// Esc in a field puts back the shown player's value of that field; Esc
// where there is nothing to put back closes the form as Close does. So the
// first Esc undoes the field and the second one closes the form.
TEST_F(EditPlayerFormTest, EscPutsAFieldBackAndThenClosesTheForm) {
  const struct {
    const char* control;
    std::function<void(QWidget*)> change;
    std::function<std::string(QWidget*)> value;
  } cases[] = {
      {"NoteBox", [](QWidget* w) { Type(static_cast<QComboBox*>(w)->lineEdit(), "late"); },
       [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText().toStdString(); }},
      {"NameEdit", [](QWidget* w) { Type(w, "X"); },
       [](QWidget* w) { return static_cast<QLineEdit*>(w)->text().toStdString(); }},
      {"TickBox", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); },
       [](QWidget* w) { return std::to_string(static_cast<PlayerEditGUI::GTickBox*>(w)->Mark()); }},
      {"MMSpin", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Up); },
       [](QWidget* w) { return std::to_string(static_cast<QSpinBox*>(w)->value()); }},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    ClickCell(RegGUI::RegColumns::Name, 2);
    ASSERT_TRUE(form_->isVisible());
    QApplication::setActiveWindow(form_);
    QWidget* control = Child<QWidget>(c.control);
    control->setFocus();
    const std::string before = c.value(control);
    c.change(control);
    ASSERT_NE(c.value(control), before);
    ASSERT_NE(form_->ChangedFields, 0u);

    QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_EQ(c.value(control), before);
    EXPECT_EQ(form_->ChangedFields, 0u);
    EXPECT_TRUE(form_->isVisible());

    QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(TheEditTube.State, PlayerMaster::TubeStates::Empty);
    EXPECT_EQ(RegisterGrid()->Mode, RegGUI::RegModes::Normal);
  }
  EXPECT_TRUE(ui_.boxes().empty());
}

// Esc on a button, which has nothing to put back, closes the form through
// Close's own question when changes would be lost. On the scroll bar it
// loads the player again, every change dropped, and then closes the form.
TEST_F(EditPlayerFormTest, EscOnAButtonOrTheScrollBarClosesAsCloseDoes) {
  Start();
  ClickCell(RegGUI::RegColumns::Note, 2);
  QApplication::setActiveWindow(form_);
  Type(Box("NoteBox")->lineEdit(), "late");
  ui_.setNextAnswer(Platform::BoxResult::Cancel);
  QTest::keyClick(Button("HelpBtn"), Qt::Key_Escape);
  EXPECT_EQ(LastBox(), Tools::LoadText(TextId::MessageEditWillBeLost));
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(Box("NoteBox")->currentText().toStdString(), "late");
  ui_.setNextAnswer(Platform::BoxResult::Ok);
  QTest::keyClick(Button("RestoreBtn"), Qt::Key_Escape);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(TheEditTube.State, PlayerMaster::TubeStates::Empty);

  ClickCell(RegGUI::RegColumns::Note, 3);
  ASSERT_TRUE(form_->isVisible());
  QApplication::setActiveWindow(form_);
  const std::string note = Box("NoteBox")->currentText().toStdString();
  Type(Box("NoteBox")->lineEdit(), "late");
  QWidget* bar = Child<QWidget>("RegScrollBar");
  QTest::keyClick(bar, Qt::Key_Escape);
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(Box("NoteBox")->currentText().toStdString(), note);
  EXPECT_EQ(form_->ChangedFields, 0u);
  QTest::keyClick(bar, Qt::Key_Escape);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(ui_.boxes().size(), 2u) << "no question but the first two";
}

// F1 on every control of the form opens its own topic of the form's help,
// the name's drop-down list the name's.
TEST_F(EditPlayerFormTest, F1OpensTheTopicOfTheControl) {
  TestSupport::InstallHelpPage("EdPlayer.hlp");
  Start();
  ClickCell(RegGUI::RegColumns::Name, 2);
  QApplication::setActiveWindow(form_);
  Child<QPushButton>("NamePip")->click();
  ASSERT_TRUE(Child<QWidget>("NameList")->isVisible());
  const struct {
    const char* control;
    int topic;
  } controls[] = {
      {"CloseBtn", 19001},     {"HelpBtn", 19002},    {"AutoCompBox", 19003}, {"CloseBox", 19004},
      {"RegScrollBar", 19005}, {"RestoreBtn", 19010}, {"OKBtn", 19011},       {"IdBox", 19020},
      {"TickBox", 19021},      {"NameEdit", 19022},   {"NameList", 19022},    {"GradeBox", 19023},
      {"ClubBox", 19024},      {"LandBox", 19024},    {"GroupBox", 19026},    {"NoteBox", 19027},
      {"GameGrid", 19030},     {"MMSpin", 19040},     {"cMMSText", 19041},    {"BalPanel", 19050}};
  for (const auto& c : controls) {
    SCOPED_TRACE(c.control);
    QWidget* control = Child<QWidget>(c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(TestSupport::TopicOnF1(*control), c.topic);
  }
}

// At its smallest the form cuts no text, the name box's button stands
// inside the right end of its edit and the name list opens under the edit,
// wide enough for the longest country.
TEST_F(EditPlayerFormTest, AtItsSmallestNothingIsCutAndTheNameBoxFollowsItsEdit) {
  Start();
  ClickCell(RegGUI::RegColumns::Name, 2);
  ASSERT_TRUE(form_->isVisible());
  form_->resize(form_->minimumSize());
  ASSERT_TRUE(TestSupport::WindowsSettled());
  ASSERT_EQ(form_->size(), form_->minimumSize());
  TestSupport::ExpectNothingCut(*form_);
  EXPECT_GE(Child<QWidget>("GameGrid")->height(), 158) << "the designed height at the least";

  QLineEdit* edit = NameEdit();
  auto* pip = Child<QPushButton>("NamePip");
  const QRect inEdit(pip->mapTo(edit, QPoint(0, 0)), pip->size());
  EXPECT_TRUE(edit->rect().contains(inEdit));
  EXPECT_LE(edit->width() - 1 - inEdit.right(), 4);
  const QRect tick(Child<QWidget>("TickBox")->geometry());
  EXPECT_TRUE(Child<QWidget>("TickPanel")->rect().contains(tick));

  pip->click();
  auto* list = Child<QWidget>("NameList");
  ASSERT_TRUE(list->isVisible());
  const QPoint underEdit = edit->mapTo(list->parentWidget(), QPoint(0, edit->height() - 1));
  EXPECT_EQ(list->geometry().top(), underEdit.y());
  EXPECT_LE(list->geometry().left(), underEdit.x());
  EXPECT_GE(list->width(), edit->width());
  EXPECT_TRUE(list->parentWidget()->rect().contains(list->geometry()));
  // The longest country, in the last column, is not cut at the list's edge.
  auto* names = qobject_cast<PlayerEditGUI::GNameList*>(list);
  ASSERT_NE(names, nullptr);
  const int country = 232 + list->fontMetrics().horizontalAdvance(QStringLiteral("Scotland"));
  EXPECT_GT(names->viewport()->width(), country);
  const QImage picture = form_->grab().toImage();
  ASSERT_TRUE(
      picture.save(QString::fromStdString(TestSupport::ScreenshotFile("edit-player-smallest.png").string())));
}

TEST_F(EditPlayerFormTest, PictureOfAPlayerOfSixRounds) {
  WriteKnownPlayers();
  TestSupport::BuildRegister(10, 0, "six.kpf");
  TheTourMaster.rules.rounds = 6;
  for (GPlayer& player : TheTourMaster.players) player.games.resize(6);
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(2));
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  window_->EditPlayer(3);
  ASSERT_TRUE(TestSupport::WindowsSettled());
  const QImage picture = form_->grab().toImage();
  ASSERT_TRUE(picture.save(QString::fromStdString(TestSupport::ScreenshotFile("edit-player.png").string())));
  TestSupport::ExpectNothingCut(*form_);
}

// A laptop's 1366x768 screen less a task bar and the form's title bar: the
// form shows every round of the tournament, up to the longest, without
// scrolling. The picture shows the form over the main window on such a
// screen.
class EditPlayerFormOnALaptopTest : public EditPlayerFormTest, public testing::WithParamInterface<int> {};

TEST_P(EditPlayerFormOnALaptopTest, EveryRoundShowsWithoutScrolling) {
  const QSize screen(1366, 768);
  const int taskBar = 40;
  const int titleBar = 32;
  const int rounds = GetParam();
  TestSupport::BuildRegister(10, 0, "laptop.kpf");
  TheTourMaster.rules.rounds = rounds;
  for (GPlayer& player : TheTourMaster.players) player.games.resize(static_cast<std::size_t>(rounds));
  ASSERT_TRUE(TheTourMaster.SaveTournament());
  ASSERT_NO_FATAL_FAILURE(TestSupport::PlayRounds(2));
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  window_->resize(screen.width(), screen.height() - taskBar - titleBar);
  window_->EditPlayer(3);
  ASSERT_TRUE(TestSupport::WindowsSettled());

  auto* games = Child<PlayerEditGUI::GGameGrid>("GameGrid");
  EXPECT_FALSE(games->verticalScrollBar()->isVisible());
  EXPECT_EQ(games->TopRow(), 1);
  const QRect last = games->CellRect(PlayerMaster::GameColumns::Round, rounds);
  EXPECT_FALSE(last.isEmpty());
  EXPECT_TRUE(games->viewport()->rect().contains(last)) << "round " << rounds << " cut";
  EXPECT_LE(form_->frameGeometry().height(), screen.height() - taskBar - titleBar);
  TestSupport::ExpectNothingCut(*form_);

  QImage picture(screen, QImage::Format_RGB32);
  picture.fill(Qt::darkGray);
  QPainter painter(&picture);
  painter.drawPixmap(0, titleBar, window_->grab());
  const QPixmap form = form_->grab();
  painter.drawPixmap((screen.width() - form.width()) / 2,
                     titleBar + (screen.height() - taskBar - titleBar - form.height()) / 2, form);
  painter.end();
  const std::string name = "edit-player-1366x768-" + std::to_string(rounds) + "-rounds.png";
  ASSERT_TRUE(picture.save(QString::fromStdString(TestSupport::ScreenshotFile(name).string())));
}

INSTANTIATE_TEST_SUITE_P(Rounds, EditPlayerFormOnALaptopTest, testing::Values(7, 12),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::to_string(param.param);
                         });

// The reset between tests gives both of the program's tubes a new tube's
// content, so that no test sees a player another one left loaded.
TEST(EditTubesTest, TheResetEmptiesTheWorkingTubeAndItsSavedCopy) {
  TheEditTube.State = PlayerMaster::TubeStates::Existing;
  TheSavedTube.RegisterRow = 3;
  ResetEditTubes();
  EXPECT_EQ(TheEditTube.State, PlayerMaster::TubeStates::Empty);
  EXPECT_EQ(TheSavedTube.RegisterRow, -1);
}

}  // namespace
