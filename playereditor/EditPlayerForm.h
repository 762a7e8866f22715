#pragma once
// The Edit Player form: one player typed in or changed at a time, shown from
// the Edit Player model it is handed (the working tube), each field checked
// by the model as the director leaves it, and the player written by the
// model when he saves.
// Modeless, kept above the main window, made once at start-up and hidden
// when closed. It owns the drop-down lists of numbers, grades, clubs,
// countries, groups, notes and known players.

#include "commands/CommandScope.h"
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
  void GoToPlayer(int row);
  void GoToRow(int field, int row);
  // The Number box's items refilled, or item n - 1 chosen.
  void FillNumberList();
  void SelectNumberItem(int n);
  void RefreshTick();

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
  bool AcceptName(const QString& text) override;
  void FillFromKnownPlayer(const QString& grade, const QString& club, const QString& country) override;
  void ShowRatedGrade(const QString& grade, const QString& note) override;
  void RestoreDefaults() override;
  void SetChangedFields(std::uint32_t mask) override;
  bool AutoCompletion() const override;
  void RecomputeMMS(int kind) override;

  // The controls, by their designed names (tests and the main window).
  QComboBox* IdBox = nullptr;
  QComboBox* GradeBox = nullptr;
  QComboBox* ClubBox = nullptr;
  QComboBox* LandBox = nullptr;
  QComboBox* GroupBox = nullptr;
  QComboBox* NoteBox = nullptr;
  QSpinBox* MMSpin = nullptr;
  QPushButton* RestoreBtn = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QPushButton* CloseBtn = nullptr;
  QCheckBox* AutoCompBox = nullptr;
  QCheckBox* CloseBox = nullptr;
  QScrollBar* RegScrollBar = nullptr;
  std::unique_ptr<PlayerEditGUI::GNameBox> NameBox;
  PlayerEditGUI::GTickBox* TickBox = nullptr;
  PlayerEditGUI::GGameGrid* GameGrid = nullptr;
  QLineEdit* NameEdit() const;

  // The lists (the Find form and the register logic read six of them).
  QStringList Numbers, Grades, Groups, KnownPlayers, Clubs, Countries, Notes;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The form's own handling of a watched control's event; true consumes it.
  bool FilterEvent(QObject* watched, QEvent* event);

 private:
  void BuildControls();
  void ShowCaption();
  bool CheckMandatory();
  bool AcceptNumber(const QString& typed);
  void AcceptGrade(const QString& typed);
  // The check of the field of a combo box on its text; false for a box
  // without one.
  bool CheckComboField(QComboBox* box);
  // The code of check on typed as the pending error; accepted, the box
  // shows the text in its normal form (whole-text match).
  bool AcceptExact(QComboBox* box, int (*check)(std::string&), const QString& typed);
  bool AcceptClub(const QString& text);
  bool AcceptCountry(const QString& text);
  void AcceptGroup(const QString& typed);
  bool AcceptNote(const QString& text);
  void ShowMMS(int initial, int current);
  void RestoreField(QComboBox* box);
  bool FieldDiffers(QComboBox* box) const;
  void SetComboText(QComboBox* box, const QString& text);
  void SetComboIndex(QComboBox* box, int index);
  void ShowInCombo(QComboBox* box, const QString& text, bool exact = false);
  QComboBox* ComboOfTag(int tag) const;
  int TagOf(const QObject* control) const;
  QString ModelText(int tag) const;
  void ErrorFocus(int code);

  void OnEnterCombo(QComboBox* box);
  void OnExitCombo(QComboBox* box);
  void OnChangeComboText(QComboBox* box);
  void OnClickCombo(QComboBox* box, int index);
  bool OnComboKeyDown(QComboBox* box, int key);
  bool HandleNumberKey(int key);
  void OnOKBtnClick();
  void OnCancelBtnClick();
  void StoreFields();
  bool SavePlayer();
  // The controls stored into the model and the player saved as command 3;
  // true when he was written.
  bool SaveAsCommand();
  void TrackChange(int position);
  void TrackKey(int key);
  // Closing as the close handler does; false when the director keeps editing.
  bool CloseForm();

  // The name box's button and list follow its edit wherever the layout
  // puts it.
  void PlaceNameBox();
  QGroupBox* playerGroup_ = nullptr;
  QFrame* tickPanel_ = nullptr;
  QLabel* iMMSText_ = nullptr;
  QLabel* cMMSText_ = nullptr;
  QLabel* tie1Lbl_ = nullptr;
  QLabel* tie2Lbl_ = nullptr;
  QLabel* tie1Text_ = nullptr;
  QLabel* tie2Text_ = nullptr;
  QLabel* colBalLbl_ = nullptr;
  QLabel* udBalLbl_ = nullptr;
  QLabel* outBalLbl_ = nullptr;
  QLineEdit* nameEdit_ = nullptr;  // the name box's edit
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
