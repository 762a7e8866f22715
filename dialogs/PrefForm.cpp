/*
 * Builds and runs the Preferences dialog over an MPrefTube. The constructor creates every control
 * under an object name, loads the controls from the tube's Choice, wish lines and backup folder,
 * and connects each button through an error-reporting wrapper. It then lays out five tabs and
 * fills the font list. Edits live only in the controls and in colours_ until OK, which copies them
 * all into tube_.Choice and saves the wish list. Factory buttons reset only their own group's
 * controls.
 */
#include "dialogs/PrefForm.h"

#include "dialogs/PrefTube.h"
#include "tools/ErrorReport.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/Colours.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using PreferencesMaster::MPrefTube;
using PreferencesMaster::NoItem;
namespace Factory = PreferencesMaster::Factory;

// The laid-out sizes, in pixels; each is a minimum.
constexpr int PagesWidth = 400;
// Margin pads the whole form and is also added twice to the tab bar's width when the page width is
// computed.
constexpr int PagesHeight = 230;
constexpr int MemoWidth = 180;
constexpr int SwatchSize = 14;
constexpr int Margin = 8;
constexpr int Gap = 8;

// The name formats of both radio groups, in the order of the styles.
constexpr std::array<const char*, 3> NameItems = {"Name(MMS)", "Name(Grade)", "Name"};
// Indexed like NameItems, so the name of each radio button lines up with its style item.
constexpr std::array<const char*, 3> PrintNameNames = {"MMSRadio", "GradeRadio", "NameRadio"};
constexpr std::array<const char*, 3> ScreenNameNames = {"ScrMMSRadio", "ScrGradeRadio", "ScrNameRadio"};

// Follows the order of the Colour enum, so colourButtons_[Background] gets the "Background" text
// and so on.
constexpr std::array<const char*, TPrefFrm::ColourCount> ColourItems = {"Background", "Editor", "Sleep",
                                                                        "New Player"};
constexpr std::array<const char*, TPrefFrm::ColourCount> ColourNames = {"GridColBtn", "EditColBtn",
                                                                        "SleepColBtn", "EntryColBtn"};

// Returns the same pointer, so a control can be named inside the constructor's initializer list.
template <typename Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

QGroupBox* Group(const char* title, const char* name, QWidget* parent) {
  return Named(new QGroupBox(QString::fromLatin1(title), parent), name);
}

QPushButton* Button(const char* text, const char* name, QWidget* parent) {
  return Named(new QPushButton(QString::fromLatin1(text), parent), name);
}

// The position of each item is its index. The form stores that index directly as the club or
// country style, so the item order must match the style values.
QComboBox* ListBox(const char* name, std::initializer_list<const char*> items, QWidget* parent) {
  auto* box = Named(new QComboBox(parent), name);
  for (const char* item : items) box->addItem(QString::fromLatin1(item));
  return box;
}

// Three radio buttons of the name formats in group, their ids the styles.
QButtonGroup* NameRadios(QGroupBox* group, const std::array<const char*, 3>& names) {
  // Button ids are 0, 1 and 2, the positions in NameItems. The QVBoxLayout installed on the group
  // here is the layout PrintingPage later extends with DrawBox's Factory button.
  auto* radios = new QButtonGroup(group);
  auto* column = new QVBoxLayout(group);
  for (std::size_t item = 0; item < NameItems.size(); ++item) {
    auto* radio = Named(new QRadioButton(QString::fromLatin1(NameItems[item]), group), names[item]);
    radios->addButton(radio, static_cast<int>(item));
    column->addWidget(radio);
  }
  return radios;
}

// Checks the button of item; NoItem checks none.
void Check(QButtonGroup* radios, int item) {
  // An exclusive group refuses to uncheck its checked button, so exclusivity is switched off while
  // every button is cleared and switched back on afterwards.
  if (item == NoItem) {
    radios->setExclusive(false);
    for (QAbstractButton* radio : radios->buttons()) radio->setChecked(false);
    radios->setExclusive(true);
    return;
  }
  // button() gives null for an id it does not know, so an unknown item leaves the current check as
  // it is.
  if (QAbstractButton* radio = radios->button(item)) radio->setChecked(true);
}

// A square of the colour with a black outline.
QPixmap Swatch(const QColor& colour) {
  // A new QPixmap holds undefined pixels; filling it transparent first keeps the corners clean.
  QPixmap swatch(SwatchSize, SwatchSize);
  swatch.fill(Qt::transparent);
  QPainter painter(&swatch);
  painter.setPen(Qt::black);
  painter.setBrush(colour);
  // Width and height of SwatchSize - 1 keep the outline's right and bottom edges inside the
  // 14-pixel square.
  painter.drawRect(0, 0, SwatchSize - 1, SwatchSize - 1);
  return swatch;
}

// The plain colour of a screen colour, as the preferences store it.
std::uint32_t StoredColour(const QColor& colour) {
  // Red goes in the low byte, green in the next and blue in the third. Pure red (255,0,0) gives
  // 255, and silver (192,192,192) gives 0xC0C0C0.
  return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
         static_cast<std::uint32_t>(colour.blue()) << 16;
}

// A page of the tabs: its groups one under the other.
QWidget* Page(std::initializer_list<QWidget*> groups) {
  // The page has no parent here; addTab reparents it. The final stretch keeps the groups at the
  // top of the page.
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  for (QWidget* group : groups) column->addWidget(group);
  column->addStretch(1);
  return page;
}

// A group's Factory button at the bottom right of its content.
void AddFactory(QBoxLayout* layout, QPushButton* factory) {
  // The stretch before the button pushes it to the right edge.
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(factory);
  layout->addLayout(row);
}

}  // namespace

// Members are built in the header's declaration order, not the order of this list. That order
// creates each group box before the controls parented to it, and DrawBox before the radios that
// install its layout.
TPrefFrm::TPrefFrm(QWidget* owner, PreferencesMaster::MPrefTube& tube)
    : TDialogForm(owner, QStringLiteral("PREFERENCES")),
      tube_(tube),
      PrefPageControl(Named(new QTabWidget(this), "PrefPageControl")),
      FontGrp(Group("Printer Font", "FontGrp", this)),
      FontBox(Named(new QComboBox(FontGrp), "FontBox")),
      PrFactoryBtn(Button("Factory", "PrFactoryBtn", FontGrp)),
      DrawBox(Group("Draw Name Format", "DrawBox", this)),
      printNames_(NameRadios(DrawBox, PrintNameNames)),
      DrawFactBtn(Button("Factory", "DrawFactBtn", DrawBox)),
      RankBox(Group("Rank List", "RankBox", this)),
      ClubBox(ListBox("ClubBox", {"Empty", "Club Code", "Club Name"}, RankBox)),
      LandBox(ListBox("LandBox", {"Empty", "Country Code", "Country Name"}, RankBox)),
      RankFactoryBtn(Button("Factory", "RankFactoryBtn", RankBox)),
      DrawGrp(Group("Draw", "DrawGrp", this)),
      NameGrp(Group("Name Format", "NameGrp", DrawGrp)),
      screenNames_(NameRadios(NameGrp, ScreenNameNames)),
      CommentGrp(Group("Comments", "CommentGrp", DrawGrp)),
      FlagClubBox(Named(new QCheckBox(QStringLiteral("Same Club"), CommentGrp), "FlagClubBox")),
      FlagLandBox(Named(new QCheckBox(QStringLiteral("Same Country"), CommentGrp), "FlagLandBox")),
      ScrDrawFactBtn(Button("Factory", "ScrDrawFactBtn", DrawGrp)),
      ColourGrp(Group("Grid Colours", "ColourGrp", this)),
      ColourFactBtn(Button("Factory", "ColourFactBtn", ColourGrp)),
      BackupGrp(Group("Manual Backup Path", "BackupGrp", this)),
      BackupPathEdit(Named(new QLineEdit(BackupGrp), "BackupPathList")),
      BrowseBtn(Button("&Browse...", "BrowseBtn", BackupGrp)),
      BehaveGrp(Group("System Behaviour", "BehaveGrp", this)),
      ReuseWindowBox(Named(new QCheckBox(QStringLiteral("Start with previous window position"), BehaveGrp),
                           "ReuseWindowBox")),
      BehaveFactoryBtn(Button("Factory", "BehaveFactoryBtn", BehaveGrp)),
      WishMemo(Named(new QPlainTextEdit(this), "WishMemo")),
      OkBtn(DesignedButton("OK", "OkBtn", this)),
      CancelBtn(DesignedButton("Cancel", "CancelBtn", this)),
      HelpBtn(DesignedButton("Help", "HelpBtn", this)) {
  FontBox->setEditable(false);
  // Each colour button is created in ColourGrp and named from the two tables, in the order of the
  // Colour enum.
  for (int which = 0; which < ColourCount; ++which) {
    colourButtons_[static_cast<std::size_t>(which)] =
        Button(ColourItems[static_cast<std::size_t>(which)], ColourNames[static_cast<std::size_t>(which)],
               ColourGrp);
  }
  WishMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  WishMemo->setTabChangesFocus(true);
  // Only the memo's palette is changed: its typing area becomes silver.
  QPalette silver = WishMemo->palette();
  silver.setColor(QPalette::Base, QColor(192, 192, 192));
  WishMemo->setPalette(silver);

  SetHelp(PrefFormHelp::File, PrefFormHelp::Form);
  SetControlHelp(WishMemo, PrefFormHelp::WishMemo);
  SetControlHelp(FontBox, PrefFormHelp::FontBox);
  SetControlHelp(DrawBox, PrefFormHelp::DrawBox);
  SetControlHelp(RankBox, PrefFormHelp::RankBox);
  SetControlHelp(ColourGrp, PrefFormHelp::ColourGrp);
  SetControlHelp(BackupGrp, PrefFormHelp::BackupGrp);
  SetControlHelp(BehaveGrp, PrefFormHelp::BehaveGrp);

  // The controls from the tube's values.
  QStringList wishes;
  // Lines are joined with LF here, and OkBtnClick splits on the same LF, so a line round-trips
  // unchanged.
  for (const std::string& line : tube_.WishLines()) wishes << Tools::ToAnsi(line);
  WishMemo->setPlainText(wishes.join(QLatin1Char('\n')));
  BackupPathEdit->setText(QString::fromStdString(tube_.OpeningBackupFolder().string()));
  const SettingsMaster::PrefsChoice& choice = tube_.Choice;
  // Working copies of the colours, so that Cancel leaves Choice as it was.
  colours_ = {choice.PaneColor, choice.EditColor, choice.SleepColor, choice.EntryColor};
  for (int which = 0; which < ColourCount; ++which) ShowColour(which);
  // The screen format always checks a button, while PrintNameItem can return NoItem and leave the
  // printed format with none checked.
  Check(screenNames_, MPrefTube::ScreenNameItem(choice.ScreenNameStyle));
  FlagLandBox->setChecked(choice.ScreenFlagLand);
  FlagClubBox->setChecked(choice.ScreenFlagClub);
  Check(printNames_, MPrefTube::PrintNameItem(choice.NameStyle));
  ClubBox->setCurrentIndex(choice.ClubStyle);
  LandBox->setCurrentIndex(choice.LandStyle);
  ReuseWindowBox->setChecked(choice.ReuseWindow);

  // Sets the module and function under which the Guarded handlers below report their failures.
  ReportFailuresAs(TextId::ModuleSettingsMUI, TextId::FunctionShowPreferences);
  connect(OkBtn, &QPushButton::clicked, this, Guarded(&TPrefFrm::OkBtnClick));
  // Cancel goes straight to reject without a guard; it writes nothing.
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, Guarded(&TPrefFrm::HelpBtnClick));
  connect(PrFactoryBtn, &QPushButton::clicked, this, Guarded(&TPrefFrm::PrFactoryBtnClick));
  connect(DrawFactBtn, &QPushButton::clicked, this, Guarded(&TPrefFrm::DrawFactBtnClick));
  connect(RankFactoryBtn, &QPushButton::clicked, this, Guarded(&TPrefFrm::RankFactBtnClick));
  connect(ScrDrawFactBtn, &QPushButton::clicked, this, Guarded(&TPrefFrm::ScrDrawFactBtnClick));
  connect(ColourFactBtn, &QPushButton::clicked, this, Guarded(&TPrefFrm::ColourFactBtnClick));
  connect(BehaveFactoryBtn, &QPushButton::clicked, this, Guarded(&TPrefFrm::BehaveFactoryBtnClick));
  connect(BrowseBtn, &QPushButton::clicked, this, Guarded(&TPrefFrm::BrowseBtnClick));
  for (int which = 0; which < ColourCount; ++which) {
    // Guarded takes a member pointer without the colour index, so each colour button wraps
    // ColourBtnClick in ReportFailures with the same ids instead.
    connect(colourButtons_[static_cast<std::size_t>(which)], &QPushButton::clicked, this, [this, which] {
      ToolsGUI::ReportFailures(TextId::ModuleSettingsMUI, TextId::FunctionShowPreferences,
                               [this, which] { ColourBtnClick(which); });
    });
  }

  // LayOut needs DrawBox's layout, which NameRadios installed during member initialization.
  // FillFonts can show its message box before the form itself is shown.
  LayOut();
  FillFonts();
  OkBtn->setDefault(true);
  // The dialog always opens on the Printing Format tab.
  PrefPageControl->setCurrentIndex(0);
}

QWidget* TPrefFrm::PrintingPage() {
  auto* font = new QVBoxLayout(FontGrp);
  font->addWidget(FontBox);
  AddFactory(font, PrFactoryBtn);
  // The cast works because NameRadios installs a QVBoxLayout; any other kind of layout would make
  // the cast give null.
  AddFactory(qobject_cast<QBoxLayout*>(DrawBox->layout()), DrawFactBtn);
  auto* rank = new QVBoxLayout(RankBox);
  auto* boxes = new QFormLayout;
  auto* club = new QLabel(QStringLiteral("&Club"), RankBox);
  // The buddy makes the label's & mnemonic move focus to the combo box.
  club->setBuddy(ClubBox);
  auto* country = new QLabel(QStringLiteral("C&ountry"), RankBox);
  country->setBuddy(LandBox);
  boxes->addRow(club, ClubBox);
  boxes->addRow(country, LandBox);
  rank->addLayout(boxes);
  AddFactory(rank, RankFactoryBtn);
  // The font across the top; the two formats side by side below it.
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->addWidget(FontGrp);
  auto* formats = new QHBoxLayout;
  // Equal stretch factors give the two format groups half the row each.
  formats->addWidget(DrawBox, 1);
  formats->addWidget(RankBox, 1);
  column->addLayout(formats);
  column->addStretch(1);
  return page;
}

QWidget* TPrefFrm::DisplayPage() {
  auto* comments = new QVBoxLayout(CommentGrp);
  comments->addWidget(FlagClubBox);
  comments->addWidget(FlagLandBox);
  comments->addStretch(1);
  auto* draw = new QVBoxLayout(DrawGrp);
  auto* groups = new QHBoxLayout;
  groups->addWidget(NameGrp, 1);
  groups->addWidget(CommentGrp, 1);
  draw->addLayout(groups);
  AddFactory(draw, ScrDrawFactBtn);
  return Page({DrawGrp});
}

QWidget* TPrefFrm::ColoursPage() {
  auto* colours = new QVBoxLayout(ColourGrp);
  auto* buttons = new QGridLayout;
  for (std::size_t which = 0; which < colourButtons_.size(); ++which)
    buttons->addWidget(colourButtons_[which], static_cast<int>(which / 2), static_cast<int>(which % 2));
  colours->addLayout(buttons);
  AddFactory(colours, ColourFactBtn);
  return Page({ColourGrp});
}

QWidget* TPrefFrm::BackupPage() {
  // A folder is typed or chosen with Browse...; there are no drives to
  // choose on this system, every folder lies under one root.
  auto* backup = new QHBoxLayout(BackupGrp);
  backup->addWidget(BackupPathEdit, 1);
  backup->addWidget(BrowseBtn);
  return Page({BackupGrp});
}

QWidget* TPrefFrm::BehaviourPage() {
  auto* behave = new QVBoxLayout(BehaveGrp);
  behave->addWidget(ReuseWindowBox);
  AddFactory(behave, BehaveFactoryBtn);
  return Page({BehaveGrp});
}

void TPrefFrm::LayOut() {
  PrefPageControl->addTab(PrintingPage(), QStringLiteral("&Printing Format"));
  PrefPageControl->addTab(DisplayPage(), QStringLiteral("&Display Format"));
  PrefPageControl->addTab(ColoursPage(), QStringLiteral("&Grid Colours"));
  PrefPageControl->addTab(BackupPage(), QStringLiteral("Backup &Location"));
  PrefPageControl->addTab(BehaviourPage(), QStringLiteral("S&ystem Behaviour"));
  // Every tab's name whole: the pages are at least as wide as the row of
  // tabs.
  PrefPageControl->tabBar()->setUsesScrollButtons(false);
  PrefPageControl->setMinimumSize(
      std::max(PagesWidth, PrefPageControl->tabBar()->sizeHint().width() + 2 * Margin), PagesHeight);

  auto* wishLabel = DesignedLabel("Type to add your wish ", "WishLabel", this);
  wishLabel->setBuddy(WishMemo);
  WishMemo->setMinimumWidth(MemoWidth);
  auto* wishes = new QVBoxLayout;
  wishes->addWidget(wishLabel);
  wishes->addWidget(WishMemo, 1);

  auto* top = new QHBoxLayout;
  top->setSpacing(Gap);
  // Stretch 2 to 1: the tabs get two thirds of the spare width and the wish memo one third.
  top->addWidget(PrefPageControl, 2);
  top->addLayout(wishes, 1);

  auto* body = new QVBoxLayout(this);
  body->setContentsMargins(Margin, Margin, Margin, Margin);
  body->setSpacing(Gap);
  body->addLayout(top, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addLayout(ButtonRow({OkBtn, CancelBtn, HelpBtn}, Gap));
  body->addLayout(buttons);
}

void TPrefFrm::FillFonts() {
  // The tube has already sorted the families, and emptied them when fonts are unavailable, so
  // combo indices equal the indices FontAt takes.
  for (const std::string& face : tube_.Fonts().families) FontBox->addItem(Tools::ToAnsi(face));
  const PreferencesMaster::FontPick pick = tube_.OpeningFont();
  // NoItem (-1) leaves the combo with no selection; OK then stores FontAt(-1), an empty face.
  FontBox->setCurrentIndex(pick.index);
  FontBox->setEnabled(tube_.Fonts().available);
  PrFactoryBtn->setEnabled(tube_.Fonts().available);
  // A message of 0 means there is nothing to report about the chosen font.
  if (pick.message != 0) ToolsGUI::OperatorBox(pick.message);
}

void TPrefFrm::ShowColour(int which) {
  // The stored colour is turned into a screen colour before the swatch is drawn.
  colourButtons_[static_cast<std::size_t>(which)]->setIcon(
      Swatch(ToolsGUI::ScreenColour(EditedColour(which))));
}

// Returns a reference, so ColourBtnClick can write the chosen colour back in place.
std::int32_t& TPrefFrm::EditedColour(int which) { return colours_[static_cast<std::size_t>(which)]; }

void TPrefFrm::OkBtnClick() {
  // The memo is written back only when the wish list file existed when the tube was built.
  if (tube_.HasWishList()) {
    std::vector<std::string> lines;
    // Splitting on LF mirrors the join in the constructor; text ending in a newline gives a final
    // empty line.
    for (const QString& line : WishMemo->toPlainText().split(QLatin1Char('\n')))
      lines.push_back(Tools::ToStd(line));
    tube_.SaveWishList(lines);
  }
  SettingsMaster::PrefsChoice& choice = tube_.Choice;
  choice.PrintFont = tube_.FontAt(FontBox->currentIndex());
  choice.ClubStyle = ClubBox->currentIndex();
  choice.LandStyle = LandBox->currentIndex();
  // checkedId is -1 when no button is checked, which equals NoItem, so the stored style stays
  // unchanged.
  choice.NameStyle = MPrefTube::StyleOfItem(printNames_->checkedId(), choice.NameStyle);
  choice.ScreenFlagClub = FlagClubBox->isChecked();
  choice.ScreenFlagLand = FlagLandBox->isChecked();
  choice.ScreenNameStyle = MPrefTube::StyleOfItem(screenNames_->checkedId(), choice.ScreenNameStyle);
  choice.PaneColor = colours_[Background];
  choice.EditColor = colours_[Editor];
  choice.SleepColor = colours_[Sleep];
  choice.EntryColor = colours_[NewPlayer];
  // Surrounding blanks typed around the path are dropped before it is stored.
  choice.BackupPath = BackupPathEdit->text().trimmed().toStdString();
  choice.ReuseWindow = ReuseWindowBox->isChecked();
  // Every control has been copied into tube_.Choice by this point; accept only closes the dialog.
  accept();
}

void TPrefFrm::PrFactoryBtnClick() {
  // When no standard font is in the list, the refusal is shown and the selection stays.
  if (Refusals::ShowIfRefused(tube_.StandardFontRefusal())) return;
  FontBox->setCurrentIndex(tube_.StandardFontIndex());
}

void TPrefFrm::DrawFactBtnClick() { Check(printNames_, Factory::NameStyle); }

void TPrefFrm::RankFactBtnClick() {
  ClubBox->setCurrentIndex(Factory::ClubStyle);
  LandBox->setCurrentIndex(Factory::LandStyle);
}

void TPrefFrm::ScrDrawFactBtnClick() { Check(screenNames_, Factory::ScreenNameStyle); }

void TPrefFrm::ColourFactBtnClick() {
  // A throwaway choice used only to receive the four factory colours.
  SettingsMaster::PrefsChoice standard;
  Factory::Colours(standard);
  colours_ = {standard.PaneColor, standard.EditColor, standard.SleepColor, standard.EntryColor};
  for (int which = 0; which < ColourCount; ++which) ShowColour(which);
}

void TPrefFrm::BehaveFactoryBtnClick() { ReuseWindowBox->setChecked(Factory::ReuseWindow); }

void TPrefFrm::ColourBtnClick(int which) {
  // The chooser starts at the button's current colour in stored form. When chooseColour returns
  // false, nothing is changed.
  std::uint32_t colour = StoredColour(ToolsGUI::ScreenColour(EditedColour(which)));
  if (!Platform::CurrentUi().chooseColour(colour)) return;
  // The packed value goes back into the signed array type the preferences use.
  EditedColour(which) = static_cast<std::int32_t>(colour);
  ShowColour(which);
}

void TPrefFrm::BrowseBtnClick() {
  const std::filesystem::path chosen =
      Platform::CurrentUi().folderName("BACKUP FOLDER", BackupPathEdit->text().toStdString());
  // An empty path means no folder was chosen, so the typed text stays.
  if (!chosen.empty()) BackupPathEdit->setText(QString::fromStdString(chosen.string()));
}

void TPrefFrm::HelpBtnClick() { ShowMainHelp(); }
