#pragma once
// The Edit Player form: one player typed in or changed at a time, shown from
// the Edit Player model it is handed (the working tube), each field checked
// by the model as the director leaves it, and the player written by the
// model when he saves. Modeless, kept above the main window, made once at
// start-up and hidden when closed. It owns the drop-down lists of numbers,
// grades, clubs, countries, groups, notes and known players.
//
// Esc puts back the field it is pressed in while that field shows anything
// but the shown player's value (the scroll bar: his row, every change
// dropped); where it has nothing to put back, and on the buttons and check
// boxes, it closes the form as Close does, asking first when changes would
// be lost. So one Esc undoes a field and the next one leaves the form.
//
// Its parts, a file each: EditPlayerForm.cpp (making the form, which
// handler an event goes to, showing a player, what has changed),
// EditPlayerLayout.cpp (its controls and where they stand),
// EditPlayerLists.cpp (the drop-down lists), EditPlayerCombos.cpp (the
// combo boxes: typing, choosing, keys, restoring), EditPlayerChecks.cpp
// (the field checks and the pending field error), EditPlayerMoves.cpp
// (moving to another player) and EditPlayerSave.cpp (saving and closing).

#include "commands/CommandScope.h"
#include "playereditor/EditPlayerTube.h"
#include "playereditor/GameGrid.h"
#include "playereditor/NameBox.h"
#include "playereditor/PlayerViews.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;

// The form's field numbers: the combo boxes' tags, the change bits and the
// owners of pending field errors.
namespace EditFields = PlayerEditGUI::EditFields;

class TEditPlayerFrm final : public QDialog,
                             public PlayerEditGUI::GNameBoxOwner,
                             public PlayerEditGUI::GGameGridOwner {
  Q_OBJECT

 public:
  // The form over owner, showing and changing tube, keeping saved as the
  // copy a refused save goes back to, running its saves through commands
  // and showing what it changed through views.
  TEditPlayerFrm(QWidget* owner, PlayerMaster::MEditPlayerTube& tube, PlayerMaster::MEditPlayerTube& saved,
                 MainCommands::CommandHost& commands, PlayerEditGUI::PlayerViews& views);
  ~TEditPlayerFrm() override;
  TEditPlayerFrm(const TEditPlayerFrm&) = delete;
  TEditPlayerFrm& operator=(const TEditPlayerFrm&) = delete;

  // --- What the main window asks ---
  void LoadLists();
  void LoadFromTour();
  void PublishLists();
  // Every control from the model's working copy; changes and error cleared.
  void ShowPlayer();
  void EnableEditing(bool editable);
  void FocusField();
  bool IsEdited() const;
  bool ValidateActiveField();
  // True (the caller must not act) when the form holds an error or changes.
  bool CheckEditPending(int message);
  // True when the form is closed (after saving, when the director agrees).
  bool CloseEdit(int message);
  // The program ends and the director has agreed to lose the changes: the
  // form closes without asking again.
  void CloseDroppingChanges();
  // Esc that no control took (on a button or a check box): the form closes
  // as Close closes it, never merely hidden past the close's question.
  void reject() override;
  void GoToPlayer(int row);
  void GoToRow(int field, int row);
  // The Number box's items refilled, or item n - 1 chosen.
  void FillNumberList();
  void SelectNumberItem(int n);
  void RefreshTick();
  // The Save button, which the main window enables with the save command.
  QPushButton* OKBtn() const { return okBtn_; }

  // Set while the form may only be looked at.
  bool ViewOnly = false;
  // Bit k while field k differs from the model.
  unsigned ChangedFields = 0;

  // --- What the form's own controls use ---
  PlayerMaster::MEditPlayerTube& Tube() override { return tube_; }
  void SetChanged(int field, bool on) override;
  bool ShowPendingError(int kind) override;
  void SetLastEdited(QWidget* control) override { lastEdited_ = control; }
  // The pending field error (the model's check codes), 0 none.
  int FieldError() const override { return fieldError_; }
  void SetFieldError(int code) override { fieldError_ = code; }
  void ClickSave() override;
  void CloseOnEscape() override;
  bool AcceptName(const QString& text) override;
  void FillFromKnownPlayer(const QString& grade, const QString& club, const QString& country) override;
  void ShowRatedGrade(const QString& grade, const QString& note) override;
  void RestoreDefaults() override;
  void SetChangedFields(std::uint32_t mask) override;
  bool AutoCompletion() const override;
  void RecomputeMMS(int kind) override;

  // The lists (the Find form and the register logic read six of them).
  QStringList Numbers, Grades, Groups, KnownPlayers, Clubs, Countries, Notes;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The rows a page key or the scroll bar's page moves.
  static constexpr int PageRows = 20;

  // --- Making the form (EditPlayerForm.cpp, EditPlayerLayout.cpp) ---
  void BuildControls();
  void MakeFieldControls();
  void MakeScoreControls();
  void MakeButtons();
  QLayout* InitialScore();
  QLayout* SaveRow();
  QLayout* BottomRow();
  void LayOut();
  void SetHelpContexts();
  void OnHelpBtnClick();
  void ConnectControls();
  // The form's own handling of a watched control's event; true consumes it.
  bool FilterEvent(QObject* watched, QEvent* event);

  // --- The lists (EditPlayerLists.cpp) ---
  // The lists the players fill (numbers, known players, clubs, countries,
  // notes) into their boxes.
  void ShowPlayerLists();
  // The known players, clubs, countries and notes sorted, ignoring case, and
  // into the name list and their boxes: at open and after every save.
  void ShowNamedLists();

  // --- Showing and tracking (EditPlayerForm.cpp) ---
  void ShowCaption();
  void ShowMMS(int initial, int current);
  bool FieldDiffers(QComboBox* box) const;
  QString ModelText(int tag) const;

  // --- The combo boxes (EditPlayerCombos.cpp) ---
  static int TagOf(const QObject* control);
  QComboBox* ComboOfTag(int tag) const;
  static void SetComboText(QComboBox* box, const QString& text);
  static void SetComboIndex(QComboBox* box, int index);
  // Prefix match (exact: whole text) in the box's items, ignoring case.
  static void ShowInCombo(QComboBox* box, const QString& text, bool exact = false);
  void OnEnterCombo(QComboBox* box);
  void OnExitCombo(QComboBox* box);
  void OnChangeComboText(QComboBox* box);
  void OnClickCombo(QComboBox* box, int index);
  bool OnComboKeyDown(QComboBox* box, int key);
  void RestoreField(QComboBox* box);
  // The box shows another value than the model's, or its field's error is
  // pending: Esc has something to put back.
  bool HasValueToRestore(QComboBox* box) const;
  // Esc on the initial score's spin: the model's score back, or the form
  // closed when it shows that already.
  void EscapeSpin();

  // --- The field checks (EditPlayerChecks.cpp) ---
  // The field kind that owns a pending error of code; EditFields::None for
  // none.
  static int KindOfError(int code);
  bool CheckMandatory();
  // The check of the field of a combo box on its text; false for a box
  // without one.
  bool CheckComboField(QComboBox* box);
  bool AcceptNumber(const QString& typed);
  void AcceptGrade(const QString& typed);
  // The code of check on typed as the pending error; accepted, the box
  // shows the text in its normal form (whole-text match).
  bool AcceptExact(QComboBox* box, int (*check)(std::string&), const QString& typed);
  bool AcceptClub(const QString& text);
  bool AcceptCountry(const QString& text);
  void AcceptGroup(const QString& typed);
  bool AcceptNote(const QString& text);
  void ErrorFocus(int code);
  // The keyboard back to the form and into control after a message box.
  void FocusAfterBox(QWidget* control);

  // --- Moving to another player (EditPlayerMoves.cpp) ---
  bool HandleNumberKey(int key);
  // The scroll thumb dragged to position: its row's label and number shown.
  void ShowScrolledRow(int position);
  void TrackChange(int position);
  void TrackKey(int key);
  void SetScrollPosition(int position);

  // --- Saving and closing (EditPlayerSave.cpp) ---
  void OnOKBtnClick();
  void OnCancelBtnClick();
  void StoreFields();
  bool SavePlayer();
  // The controls stored into the model and the player saved as command 3;
  // true when he was written.
  bool SaveAsCommand();
  // The information after a save: the change code's text and the grade note.
  void ReportSaved();
  // Closing as the close handler does; false when the director keeps editing.
  bool CloseForm();

  // The controls, by their designed names (also their object names).
  QGroupBox* playerGroup_ = nullptr;
  QComboBox* idBox_ = nullptr;
  QFrame* tickPanel_ = nullptr;
  PlayerEditGUI::GTickBox* tickBox_ = nullptr;
  std::unique_ptr<PlayerEditGUI::GNameBox> nameBox_;
  QLineEdit* nameEdit_ = nullptr;  // the name box's edit
  QComboBox* gradeBox_ = nullptr;
  QComboBox* clubBox_ = nullptr;
  QComboBox* landBox_ = nullptr;
  QComboBox* groupBox_ = nullptr;
  QComboBox* noteBox_ = nullptr;
  QLabel* iMMSText_ = nullptr;
  QSpinBox* mmSpin_ = nullptr;
  QLabel* cMMSText_ = nullptr;
  QLabel* tie1Lbl_ = nullptr;
  QLabel* tie2Lbl_ = nullptr;
  QLabel* tie1Text_ = nullptr;
  QLabel* tie2Text_ = nullptr;
  PlayerEditGUI::GGameGrid* gameGrid_ = nullptr;
  QPushButton* restoreBtn_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QLabel* behaveLbl_ = nullptr;
  QFrame* balPanel_ = nullptr;
  QLabel* colBalLbl_ = nullptr;
  QLabel* udBalLbl_ = nullptr;
  QLabel* outBalLbl_ = nullptr;
  QCheckBox* autoCompBox_ = nullptr;
  QCheckBox* closeBox_ = nullptr;
  QPushButton* helpBtn_ = nullptr;
  QPushButton* closeBtn_ = nullptr;
  QScrollBar* regScrollBar_ = nullptr;

  QWidget* lastEdited_ = nullptr;
  QString gradeOnEnter_;
  QString groupOnEnter_;
  int fieldError_ = 0;
  int currentMms_ = 0;  // the current McMahon score shown
  bool noAutoComplete_ = false;
  bool quiet_ = false;  // the program sets a control: no change handling
  bool closing_ = false;
  PlayerMaster::MEditPlayerTube& tube_;
  PlayerMaster::MEditPlayerTube& saved_;
  MainCommands::CommandHost& commands_;
  PlayerEditGUI::PlayerViews& views_;
};
