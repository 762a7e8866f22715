#pragma once
// The Preferences dialog: the printing font and formats, the draw grid's
// name format and flags, the four grid colours, the backup folder and the
// window's start place, on five tabs, each group with a Factory button
// that puts back its standard values; beside them the wish list. The form
// writes only to its tube and the wish list, and only on OK; Cancel writes
// nothing.

#include "dialogs/DialogForm.h"

#include <array>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace PreferencesMaster {
class MPrefTube;
}

namespace PrefFormHelp {
inline constexpr const char* File = "Preferences.hlp";
inline constexpr int Form = 17500;
inline constexpr int WishMemo = 17501;
inline constexpr int FontBox = 17510;
inline constexpr int DrawBox = 17511;
inline constexpr int RankBox = 17512;
inline constexpr int ColourGrp = 17520;
inline constexpr int BackupGrp = 17530;
inline constexpr int BehaveGrp = 17540;
}  // namespace PrefFormHelp

class TPrefFrm final : public TDialogForm {
  Q_OBJECT

 public:
  // The form on tube, which must outlive it. The font chosen at opening is
  // explained in an OPERATOR ERROR box when it is not the stored one. exec()
  // gives QDialog::Accepted after OK, Rejected after Cancel, Esc or a close.
  TPrefFrm(QWidget* owner, PreferencesMaster::MPrefTube& tube);

  // Writes the wish list (when it exists) and every control into the tube,
  // then closes.
  void OkBtnClick();
  void PrFactoryBtnClick();
  void DrawFactBtnClick();
  void RankFactBtnClick();
  void ScrDrawFactBtnClick();
  void ColourFactBtnClick();
  void BehaveFactoryBtnClick();
  // A colour button: the colour chooser starts at its colour.
  void ColourBtnClick(int which);
  // Browse...: the folder chooser starts at the folder shown.
  void BrowseBtnClick();
  void HelpBtnClick();

  // The four colours in the order of the buttons.
  enum Colour { Background, Editor, Sleep, NewPlayer, ColourCount };

 private:
  QWidget* PrintingPage();
  QWidget* DisplayPage();
  QWidget* ColoursPage();
  QWidget* BackupPage();
  QWidget* BehaviourPage();
  void LayOut();
  void FillFonts();
  void ShowColour(int which);
  std::int32_t& EditedColour(int which);

  PreferencesMaster::MPrefTube& tube_;
  // The four colours being edited, as the preferences store them.
  std::array<std::int32_t, ColourCount> colours_{};

  QTabWidget* PrefPageControl;
  QGroupBox* FontGrp;
  QComboBox* FontBox;
  QPushButton* PrFactoryBtn;
  QGroupBox* DrawBox;
  QButtonGroup* printNames_;
  QPushButton* DrawFactBtn;
  QGroupBox* RankBox;
  QComboBox* ClubBox;
  QComboBox* LandBox;
  QPushButton* RankFactoryBtn;
  QGroupBox* DrawGrp;
  QGroupBox* NameGrp;
  QButtonGroup* screenNames_;
  QGroupBox* CommentGrp;
  QCheckBox* FlagClubBox;
  QCheckBox* FlagLandBox;
  QPushButton* ScrDrawFactBtn;
  QGroupBox* ColourGrp;
  std::array<QPushButton*, ColourCount> colourButtons_{};
  QPushButton* ColourFactBtn;
  QGroupBox* BackupGrp;
  QLineEdit* BackupPathEdit;
  QPushButton* BrowseBtn;
  QGroupBox* BehaveGrp;
  QCheckBox* ReuseWindowBox;
  QPushButton* BehaveFactoryBtn;
  QPlainTextEdit* WishMemo;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;
};
