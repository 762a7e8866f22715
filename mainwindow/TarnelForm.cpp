#include "mainwindow/TarnelForm.h"

#include "commands/FileMaster.h"

#include "commands/Commands.h"
#include "dialogs/AboutForm.h"
#include "dialogs/AboutTube.h"
#include "dialogs/SeekForm.h"
#include "dialogs/TourMUI.h"
#include "dialogs/TrainMUI.h"
#include "mainwindow/DropDownBox.h"
#include "mainwindow/EditTubes.h"
#include "mainwindow/ExportMenu.h"
#include "mainwindow/FileMenu.h"
#include "mainwindow/MainHelp.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/PairPane.h"
#include "mainwindow/PairPanel.h"
#include "mainwindow/PairingReport.h"
#include "mainwindow/PrintMUI.h"
#include "mainwindow/RegGrid.h"
#include "mainwindow/RegPanel.h"
#include "mainwindow/ResultGrid.h"
#include "mainwindow/SettingsMUI.h"
#include "mainwindow/UpsetList.h"
#include "model/BoardList.h"
#include "model/ByteStream.h"
#include "model/TourMaster.h"
#include "model/Values.h"
#include "playereditor/EditPlayerForm.h"
#include "playereditor/EditPlayerTube.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "printing/PrinterAPI.h"
#include "register/RegFind.h"
#include "textfiles/PrintFiles.h"
#include "tools/CharClasses.h"
#include "tools/Cp1252.h"
#include "tools/ErrorLog.h"
#include "tools/ErrorReport.h"
#include "tools/Random.h"
#include "tools/SystemServices.h"
#include "tools/Text.h"
#include "tools/TextIds.h"
#include "tools/UiServices.h"
#include "widgets/Colours.h"
#include "widgets/Grid.h"
#include "widgets/HelpViewer.h"
#include "widgets/StatusLine.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>
#include <utility>

namespace {

QString Text(int id) { return Tools::ToAnsi(Tools::LoadText(id)); }

// The designed client size.
constexpr int DesignWidth = 792;
constexpr int DesignHeight = 522;

// The area between the menu bar and the status line. Its smallest size is
// the designed one, or more where the texts in it need more (another font,
// a longer caption), so that the window never shrinks to cut them.
class ClientArea final : public QWidget {
 public:
  using QWidget::QWidget;

  QSize minimumSizeHint() const override {
    return QWidget::minimumSizeHint().expandedTo(QSize(DesignWidth - 16, DesignHeight - 30));
  }
};

// The pending-status numbers at or below this one are never shown by
// ShowPendingStatus: Tools::NoText, and 1, which names no text either.
constexpr int HighestSilentStatus = 1;

// The grades the bar boxes offer: 9 pro down to 99 kyu.
constexpr int HighestBar = 60;
constexpr int LowestBar = -396;

// Gives a control or menu item its designed name, by which it is found.
template <typename Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

// A disabled button's caption half way between the caption's colour and the
// face: the style's own disabled grey is so close to the face that a
// disabled button, most plainly a tall one, reads as a blank slab.
void ReadableWhenDisabled(QPushButton* button) {
  QPalette colours = button->palette();
  const QColor face = colours.color(QPalette::Disabled, QPalette::Button);
  const QColor text = colours.color(QPalette::Active, QPalette::ButtonText);
  const auto half = [](int a, int b) { return (a + b) / 2; };
  colours.setColor(
      QPalette::Disabled, QPalette::ButtonText,
      QColor(half(face.red(), text.red()), half(face.green(), text.green()), half(face.blue(), text.blue())));
  button->setPalette(colours);
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = Named(new QPushButton(QString::fromLatin1(caption), parent), name);
  ReadableWhenDisabled(button);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  button->setMinimumHeight(button->sizeHint().height());
  return button;
}

// One side of the window: a group box holding a column, whose first part is
// a sunken panel of buttons. The panel keeps the height of its rows of
// buttons; the grids below it take what the window gains.
struct Side {
  QGroupBox* group;
  QVBoxLayout* column;
  QFrame* panel;
  QGridLayout* buttons;
};

Side MakeSide(QWidget* parent, const char* groupName, const char* panelName) {
  Side side{};
  side.group = Named(new QGroupBox(parent), groupName);
  side.column = new QVBoxLayout(side.group);
  side.panel = Named(new QFrame(side.group), panelName);
  side.panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  side.panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  side.buttons = new QGridLayout(side.panel);
  side.column->addWidget(side.panel);
  return side;
}

QLabel* ValueLabel(QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("0"), parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("99999")));
  return label;
}

}  // namespace

// --- Creation ------------------------------------------------------------------

TTarnelFrm::TTarnelFrm() {
  setWindowTitle(QString::fromLatin1(FileNames::ProgramCaption));
  ToolsGUI::SetHelpFile(this, HelpPath(FileNames::MainHelpFile));
  ToolsGUI::GlobalErrorLog().Start(FileNames::VersionText, FileNames::ErrorLogFile);
  Tools::InitCharClasses();
  try {
    statusBar_ = Named(new ToolsGUI::StatusLine(this), "StatusBar");
    setStatusBar(statusBar_);
    BuildMenus();
    auto* centre = new ClientArea(this);
    auto* sides = new QHBoxLayout(centre);
    sides->setContentsMargins(8, 0, 8, 0);
    sides->setSpacing(8);
    // The two sides keep their designed proportions as the window grows.
    sides->addWidget(BuildRegisterSide(), 489);
    sides->addWidget(BuildDrawSide(), 279);
    setCentralWidget(centre);
    editPlayerFrm_ = new TEditPlayerFrm(this, TheEditTube, TheSavedTube, *this, *this);
    seekFrm_ = Named(new TSeekFrm(this, &RegMaster::TheRegisterLists, regGrid_), "SeekFrm");
    regPopup_ = new TourMUI::MRegPopup(*regGrid_, *this, *this);
    pairPopup_ = new TourMUI::MPairPopup(this, *pairPane_, *pairGrid_, *resGrid_, *this, *this);
    ToolsGUI::GField::ClearActive();
  } catch (...) {
    ToolsGUI::ThrowTour(ErrorClasses::Operator, TextId::ModuleTarnelForm, TextId::FunctionNewPaneFields,
                        TextId::MessageNotEnoughMemory);
  }
  SetHelpContexts();
  BuildCommandControls();
  StartToursDirectory();
  // A small work area: the window starts maximized.
  int top = 0, left = 0, bottom = 0, right = 0;
  Tools::GetWorkArea(top, left, bottom, right);
  if (!(right - left > 800 && bottom - top > 600)) setWindowState(Qt::WindowMaximized);
  // The rest once the window is on screen and the event loop runs.
  QMetaObject::invokeMethod(
      this, [this] { DeferredStartup(); }, Qt::QueuedConnection);
}

TTarnelFrm::~TTarnelFrm() {
  layoutEnabled_ = false;
  PrinterAPI::DestroyPrinter();
}

void TTarnelFrm::BuildMenus() {
  // Every item has a letter of its own within its menu, underlined, that
  // chooses it once the menu is open. No item has a shortcut key.
  QMenu* file = Named(menuBar()->addMenu(QStringLiteral("&File")), "FileMu");
  fileNew_ = Named(file->addAction(QStringLiteral("&New ..."), this, [this] { FileNewClick(); }), "FileNew");
  fileOpen_ =
      Named(file->addAction(QStringLiteral("&Open ..."), this, [this] { FileOpenClick(); }), "FileOpen");
  fileClose_ =
      Named(file->addAction(QStringLiteral("&Close"), this, [this] { FileCloseClick(); }), "FileClose");
  file->addSeparator();
  Named(file->addAction(QStringLiteral("&Save Copy As ..."), this, [this] { SaveCopyAsClick(); }),
        "FileSaveCopyAs");
  Named(file->addAction(QStringLiteral("&Backup"), this, [this] { FileBackupClick(); }), "FileBackup");
  file->addSeparator();
  fileImport_ =
      Named(file->addAction(QStringLiteral("&Import register ..."), this, [this] { FileImportClick(); }),
            "FileImport");
  QMenu* exports = Named(file->addMenu(QStringLiteral("&Export")), "FileExport");
  Named(exports->addAction(QStringLiteral("&Rank List ..."), this, [this] { FileRankListClick(); }),
        "FileRankListMi");
  Named(exports->addAction(QStringLiteral("&Web Results ..."), this, [this] { FileWebResultsClick(); }),
        "FileWebResultsMi");
  Named(exports->addAction(QStringLiteral("R&atings ..."), this, [this] { FileRatingsClick(); }),
        "FileRatingFileMi");
  file->addSeparator();
  Named(file->addAction(QStringLiteral("E&xit"), this, [this] { FileExitClick(); }), "FileExit");

  QMenu* settings = Named(menuBar()->addMenu(QStringLiteral("&Settings")), "SettingsMu");
  Named(settings->addAction(QStringLiteral("&Rules ..."), this, [this] { SettingsRulesClick(); }),
        "SettingsRules");
  Named(settings->addAction(QStringLiteral("&Training"), this, [this] { SettingsTrainClick(); }),
        "SettingsTraining");
  Named(settings->addAction(QStringLiteral("&Preferences ..."), this, [this] { SettingsPreferencesClick(); }),
        "SettingsPreferences");
  QMenu* printShop = Named(menuBar()->addMenu(QStringLiteral("&Print Shop")), "PrintShop");
  const auto printItem = [this, printShop](const char* caption, const char* name,
                                           void (TTarnelFrm::*click)()) {
    Named(printShop->addAction(QString::fromLatin1(caption), this, [this, click] { (this->*click)(); }),
          name);
  };
  printItem("&Setup Printer ...", "PrShopSetup", &TTarnelFrm::PrShopSetupClick);
  printShop->addSeparator();
  printItem("Print &Register", "PrShopReg", &TTarnelFrm::PrShopRegClick);
  printItem("Print &Draw", "PrShopDraw", &TTarnelFrm::PrShopDrawClick);
  printItem("Print R&esults", "PrShopResults", &TTarnelFrm::PrShopResultsClick);
  printItem("Print Ran&klist", "PrShopRankList", &TTarnelFrm::PrShopRankListClick);
  printItem("Print &Prizelist", "PrShopPrizes", &TTarnelFrm::PrShopPrizesClick);
  printItem("Print &Cards ...", "PrShopCards", &TTarnelFrm::PrShopCardsClick);
  printShop->addSeparator();
  printItem("&Test Printer", "PrShopTest", &TTarnelFrm::PrShopTestClick);
  QMenu* tools = Named(menuBar()->addMenu(QStringLiteral("&Tools")), "ToolsMu");
  toolsGroups_ =
      Named(tools->addAction(QStringLiteral("&Groups"), this, [this] { ToolsGroupsClick(); }), "ToolsGroups");
  tools->addSeparator();
  Named(tools->addAction(QStringLiteral("View &Rank List"), this, [this] { ToolsRankClick(); }),
        "ToolsViewRank");
  Named(tools->addAction(QStringLiteral("View &Prize List"), this, [this] { ToolsPrizesClick(); }),
        "ToolsViewPrizes");
  tools->addSeparator();
  toolsSimulate_ =
      Named(tools->addAction(QStringLiteral("&Simulate Results"), this, [this] { ToolsSimClick(); }),
            "ToolsSimulate");
  toolsClear_ = Named(tools->addAction(QStringLiteral("&Clear Results"), this, [this] { ToolsClearClick(); }),
                      "ToolsClear");
  tools->addSeparator();
  Named(tools->addAction(QStringLiteral("P&airing Report"), this, [this] { ToolsMonitorClick(); }),
        "ToolsPerformance");
  // Set each time the menu opens, from the training mode and the state.
  toolsSimulate_->setEnabled(false);
  toolsClear_->setEnabled(false);
  connect(tools, &QMenu::aboutToShow, this, [this] { ToolsMuClick(); });

  QMenu* help = Named(menuBar()->addMenu(QStringLiteral("&Help")), "HelpMu");
  const auto addTopic = [this, help](const char* caption, const char* name, int topic) {
    Named(help->addAction(QString::fromLatin1(caption), this, [this, topic] { HelpItem(topic); }), name);
  };
  addTopic("&Overview", "HelpOverview", MainHelp::Overview);
  addTopic("&Menus", "HelpMenus", MainHelp::Menus);
  addTopic("Main &Screen", "HelpIndex", MainHelp::MainScreen);
  addTopic("&Register Edits", "HelpRegEd", MainHelp::RegisterEdits);
  help->addSeparator();
  addTopic("&Error Messages", "HelpErr", MainHelp::ErrorMessages);
  help->addSeparator();
  Named(help->addAction(QStringLiteral("&About ..."), this, [this] { HelpAboutClick(); }), "HelpAbout");
}

QWidget* TTarnelFrm::BuildRegisterSide() {
  const Side side = MakeSide(this, "RegGroup", "RegPanel");
  QGroupBox* regGroup = side.group;
  QVBoxLayout* column = side.column;
  regPanel_ = side.panel;
  QGridLayout* panel = side.buttons;
  findBtn_ = Button("Find", "FindBtn", regPanel_);
  regAllBtn_ = Button("Reg All", "RegAllBtn", regPanel_);
  unRegAllBtn_ = Button("Un-Reg All", "UnRegAllBtn", regPanel_);
  fastRegBtn_ = Button("Fast Reg", "FastRegBtn", regPanel_);
  closeBtn_ = Button("Close", "CloseBtn", regPanel_);
  reOpenBtn_ = Button("Re Open", "ReOpenBtn", regPanel_);
  restoreBtn_ = Button("Restore", "RestoreBtn", regPanel_);
  prRegBtn_ = Button("Print", "PrRegBtn", regPanel_);
  prRegBtn_->setToolTip(QStringLiteral("Print the register"));
  roundPan_ = Named(new QWidget(regPanel_), "RoundPan");
  auto* roundColumn = new QVBoxLayout(roundPan_);
  roundColumn->setContentsMargins(0, 0, 0, 0);
  auto* roundLbl = new QLabel(QStringLiteral("Round"), roundPan_);
  roundLbl->setAlignment(Qt::AlignCenter);
  roundBox_ =
      Named(new RegPanelGUI::DropDownBox(roundPan_, [this] { return ComboBoxDropDown(); }), "RoundBox");
  roundBox_->setMinimumContentsLength(2);
  roundColumn->addWidget(roundLbl);
  roundColumn->addWidget(roundBox_);
  // Columns in the designed proportions: Find 3/4, the pairs 1 and 5/4, a
  // gap, then Print, Re Open and the round box 1 each.
  panel->addWidget(findBtn_, 0, 0, 2, 1);
  panel->addWidget(regAllBtn_, 0, 1);
  panel->addWidget(unRegAllBtn_, 1, 1);
  panel->addWidget(fastRegBtn_, 0, 2);
  panel->addWidget(closeBtn_, 1, 2);
  panel->addWidget(prRegBtn_, 0, 4, 2, 1);
  panel->addWidget(reOpenBtn_, 0, 5);
  panel->addWidget(restoreBtn_, 1, 5);
  panel->addWidget(roundPan_, 0, 6, 2, 1);
  const std::array<int, 7> stretch = {3, 4, 5, 2, 4, 4, 4};
  for (int c = 0; c < static_cast<int>(stretch.size()); ++c) panel->setColumnStretch(c, stretch[c]);

  regGrid_ = Named(new RegGUI::GRegGrid(regGroup, fastRegBtn_, statusBar_, {this, this, this}), "RegGrid");
  column->addWidget(regGrid_, 1);
  regGrid_->show();

  auto* lower = new QHBoxLayout;
  barGroup_ = Named(new QGroupBox(QStringLiteral("Bars"), regGroup), "BarGroup");
  auto* bars = new QGridLayout(barGroup_);
  const std::array<const char*, 3> barNames = {"McMahon", "Handicap", "Novice"};
  const std::array<const char*, 3> boxNames = {"MacBox", "KomiBox", "NoviceBox"};
  for (int b = 0; b < 3; ++b) {
    bars->addWidget(new QLabel(QString::fromLatin1(barNames[static_cast<std::size_t>(b)]), barGroup_), b, 0);
    barPopLabels_[static_cast<std::size_t>(b)] = ValueLabel(barGroup_);
    bars->addWidget(barPopLabels_[static_cast<std::size_t>(b)], b, 1);
    auto* box = Named(new RegPanelGUI::DropDownBox(barGroup_, [this] { return ComboBoxDropDown(); }),
                      boxNames[static_cast<std::size_t>(b)]);
    box->setProperty("Tag", b + 1);
    barBoxes_[static_cast<std::size_t>(b)] = box;
    bars->addWidget(box, b, 2);
  }
  popGroup_ = Named(new QGroupBox(regGroup), "PopGroup");
  auto* pop = new QGridLayout(popGroup_);
  const std::array<const char*, 8> popNames = {"Registered",      "Total Players",  "Countries",
                                               "Clubs",           "Playing NOW",    "Playing NEXT",
                                               "Waiting Results", "Expected Prizes"};
  for (int i = 0; i < 8; ++i) {
    const int row = i / 2;
    const int pair = (i % 2) * 2;
    pop->addWidget(new QLabel(QString::fromLatin1(popNames[static_cast<std::size_t>(i)]), popGroup_), row,
                   pair * 2);
    popLabels_[static_cast<std::size_t>(i)] = ValueLabel(popGroup_);
    pop->addWidget(popLabels_[static_cast<std::size_t>(i)], row, pair * 2 + 1);
  }
  pop->setColumnStretch(2, 1);
  lower->addWidget(barGroup_, 180);
  lower->addWidget(popGroup_, 285);
  column->addLayout(lower);
  return regGroup;
}

QWidget* TTarnelFrm::BuildDrawSide() {
  const Side side = MakeSide(this, "PairGroup", "PairPanel");
  QGroupBox* pairGroup = side.group;
  QVBoxLayout* column = side.column;
  QFrame* pairPanel = side.panel;
  QGridLayout* panel = side.buttons;
  pairBtn_ = Button("Draw", "PairBtn", pairPanel);
  manualBtn_ = Button("Manual", "ManualBtn", pairPanel);
  editBtn_ = Button("Edit", "EditBtn", pairPanel);
  saveBtn_ = Button("Save", "SaveBtn", pairPanel);
  cancelBtn_ = Button("Cancel", "CancelBtn", pairPanel);
  // The print buttons say so in words (a printer picture alone would not),
  // so that the draw's Draw and the printout's are told apart at a glance.
  prDrawBtn_ = Button("Print Draw", "PrDrawBtn", pairPanel);
  prRankBtn_ = Button("Print Rank", "PrRankBtn", pairPanel);
  prPrizesBtn_ = Button("Print Prizes", "PrPrizesBtn", pairPanel);
  panel->addWidget(pairBtn_, 0, 0, 3, 1);
  panel->addWidget(manualBtn_, 0, 1, 1, 2);
  panel->addWidget(editBtn_, 1, 1);
  panel->addWidget(saveBtn_, 1, 2);
  panel->addWidget(cancelBtn_, 2, 1, 1, 2);
  panel->addWidget(prDrawBtn_, 0, 3);
  panel->addWidget(prRankBtn_, 1, 3);
  panel->addWidget(prPrizesBtn_, 2, 3);
  for (int c : {0, 3}) panel->setColumnStretch(c, 2);
  for (int c : {1, 2}) panel->setColumnStretch(c, 1);
  pairGrid_ = Named(new PairGUI::GPairGrid(pairGroup, statusBar_), "PairGrid");
  pairGrid_->show();
  resGrid_ = Named(new ResGUI::GResGrid(pairGroup, statusBar_, {this, this}), "ResGrid");
  resGrid_->show();
  column->addWidget(pairGrid_, 258);
  column->addWidget(resGrid_, 113);
  upsetList_ = Named(new UpsetGUI::GUpsetList(pairGroup), "UpsetList");
  pairPane_ = std::make_unique<PaneGUI::GPairPane>(pairGrid_, resGrid_, upsetList_);
  return pairGroup;
}

void TTarnelFrm::SetHelpContexts() {
  namespace H = MainHelp;
  const std::array<std::pair<QWidget*, int>, 21> contexts = {{
      {this, H::MainScreen},          {findBtn_, H::FindBtn},       {regAllBtn_, H::RegAllBtn},
      {unRegAllBtn_, H::UnRegAllBtn}, {fastRegBtn_, H::FastRegBtn}, {closeBtn_, H::CloseBtn},
      {prRegBtn_, H::PrRegBtn},       {reOpenBtn_, H::ReOpenBtn},   {restoreBtn_, H::RestoreBtn},
      {roundBox_, H::RoundBox},       {pairBtn_, H::PairBtn},       {manualBtn_, H::ManualBtn},
      {editBtn_, H::EditBtn},         {saveBtn_, H::SaveBtn},       {cancelBtn_, H::CancelBtn},
      {prDrawBtn_, H::PrDrawBtn},     {prRankBtn_, H::PrRankBtn},   {prPrizesBtn_, H::PrPrizesBtn},
      {barBoxes_[0], H::MacBox},      {barBoxes_[1], H::KomiBox},   {barBoxes_[2], H::NoviceBox},
  }};
  for (const auto& [widget, context] : contexts) ToolsGUI::SetHelpContext(widget, context);
}

void TTarnelFrm::BuildCommandControls() {
  namespace C = MainCommands;
  const auto control = [this](MainCommands::Command command, QWidget* widget, QAction* action) {
    commandControls_[static_cast<std::size_t>(MainCommands::Number(command))] = {widget, action};
  };
  control(C::FileNew, nullptr, fileNew_);
  control(C::SavePlayer, editPlayerFrm_->OKBtn(), nullptr);
  control(C::FileOpen, nullptr, fileOpen_);
  control(C::FileClose, nullptr, fileClose_);
  control(C::CloseRegister, closeBtn_, nullptr);
  control(C::ReOpen, reOpenBtn_, nullptr);
  control(C::Restore, restoreBtn_, nullptr);
  control(C::ViewRound, roundBox_, nullptr);
  control(C::Draw, pairBtn_, nullptr);
  control(C::Manual, manualBtn_, nullptr);
  control(C::EditDraw, editBtn_, nullptr);
  control(C::SaveDraw, saveBtn_, nullptr);
  control(C::CancelDraw, cancelBtn_, nullptr);
  control(C::Find, findBtn_, nullptr);
  control(C::RegAll, regAllBtn_, nullptr);
  control(C::UnRegAll, unRegAllBtn_, nullptr);
  control(C::FastReg, fastRegBtn_, nullptr);
  control(C::McMahonBar, barBoxes_[0], nullptr);
  control(C::HandicapBar, barBoxes_[1], nullptr);
  control(C::NoviceBar, barBoxes_[2], nullptr);
  control(C::FileImport, nullptr, fileImport_);
  connect(prRegBtn_, &QPushButton::clicked, this, [this] { PrRegBtnClick(); });
  connect(prDrawBtn_, &QPushButton::clicked, this, [this] { PrDrawBtnClick(); });
  connect(prRankBtn_, &QPushButton::clicked, this, [this] { PrRankBtnClick(); });
  connect(prPrizesBtn_, &QPushButton::clicked, this, [this] { PrPrizesBtnClick(); });
  connect(findBtn_, &QPushButton::clicked, this, [this] { FindBtnClick(); });
  connect(fastRegBtn_, &QPushButton::clicked, this, [this] { FastRegBtnClick(); });
  connect(roundBox_, &QComboBox::activated, this, [this] { RoundBoxClick(); });
  connect(closeBtn_, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
  connect(pairBtn_, &QPushButton::clicked, this, [this] { PairBtnClick(); });
  connect(manualBtn_, &QPushButton::clicked, this, [this] { ManualBtnClick(); });
  connect(editBtn_, &QPushButton::clicked, this, [this] { EditDrawClick(); });
  connect(saveBtn_, &QPushButton::clicked, this, [this] { SaveDrawClick(); });
  connect(cancelBtn_, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(reOpenBtn_, &QPushButton::clicked, this, [this] { ReOpenBtnClick(); });
  connect(restoreBtn_, &QPushButton::clicked, this, [this] { RestoreBtnClick(); });
  connect(regAllBtn_, &QPushButton::clicked, this, [this] { RegAllBtnClick(MainCommands::RegAll, 1); });
  connect(unRegAllBtn_, &QPushButton::clicked, this, [this] { RegAllBtnClick(MainCommands::UnRegAll, -1); });
  const std::array<MainCommands::Command, 3> barCommands = {
      MainCommands::McMahonBar, MainCommands::HandicapBar, MainCommands::NoviceBar};
  for (std::size_t b = 0; b < barBoxes_.size(); ++b) {
    connect(barBoxes_[b], &QComboBox::activated, this,
            [this, b, command = barCommands[b]] { BarClick(command, barBoxes_[b]); });
  }
}

QWidget* TTarnelFrm::CommandWidget(MainCommands::Command command) const {
  const int row = MainCommands::Number(command);
  if (row >= MainCommands::Count) return nullptr;
  return commandControls_[static_cast<std::size_t>(row)].widget;
}

QAction* TTarnelFrm::CommandAction(MainCommands::Command command) const {
  const int row = MainCommands::Number(command);
  if (row >= MainCommands::Count) return nullptr;
  return commandControls_[static_cast<std::size_t>(row)].action;
}

// --- The deferred start-up -----------------------------------------------------

void TTarnelFrm::DeferredStartup() {
  // The start-up runs in no command, yet it saves (the preferences, the
  // converted file of a legacy start-up file): it tells its own doubts.
  const Tools::UnconfirmedWrites unconfirmed;
  bool failed = true;
  fastRegBtn_->setText(Text(TextId::CaptionStartFastReg));
  try {
    ThePrefs.Load();
    ThePrefs.StartFolder = TheStartFolder();
    ThePrefs.BackupPath = SettledBackupFolder(ThePrefs.BackupPath).string();
    // After the preferences are read, so that the printing font saved last
    // time is the one the printer starts with.
    StartPrinter();
    const std::string autostart = ThePrefs.AutostartFile;
    const int kind = autostart.empty() ? Tours::FileKinds::Other : Tours::FileKind(autostart);
    if (!autostart.empty() && kind == Tours::FileKinds::Other) {
      // Only a tournament file is opened at start; any other name is dropped.
      ToolsGUI::MessageBox(ErrorClasses::Operator, Tools::LoadText(TextId::MessageStartFileNotTournament) +
                                                       "\r\n" + Cp1252::FromUtf8(autostart));
      ThePrefs.AutostartFile.clear();
    }
    reopened_ = !ThePrefs.AutostartFile.empty() && FileMaster::OpenTournament(*this, ThePrefs.AutostartFile);
    if (!reopened_) {
      if (TheTourMaster.fileName.empty()) {
        TheTourMaster.New(TourStates::NoTournament);
        TheTourMaster.Recount();
        FileMaster::ResetViews(*this);
        TheTourMaster.PendingStatus = TextId::MessageReady;
      }
    }
    editPlayerFrm_->PublishLists();
    LoadEditLists();
    // The bar boxes: every grade from 9 pro to 99 kyu, the bars selected.
    for (QComboBox* box : barBoxes_) {
      box->clear();
      for (int grade = HighestBar; grade >= LowestBar; grade -= 4)
        box->addItem(Tools::ToAnsi(Tours::GradeShortText(static_cast<GradeCode>(grade))));
    }
    UpdateCaption();
    SetGridColours();
    Tools::TheRandom().SeedFromClock();
    EnableCommands();
    layoutEnabled_ = true;
    PlaceWindow();
    ThePrefs.Save();
    regGrid_->GoToCell(RegGUI::RegColumns::Name, regGrid_->RowCount() - 1);
    regGrid_->ScrollToCurrent();
    // The keys work on the register at once, unless the Find button took
    // them as the window showed.
    if (!findBtn_->hasFocus()) regGrid_->setFocus();
    failed = false;
  } catch (...) {
    ToolsGUI::HandleException(std::current_exception(), TextId::ModuleTarnelForm, TextId::FunctionFormCreate);
  }
  layoutEnabled_ = true;
  ShowStatus();
  // The director sees at once which tournament he is working on.
  if (reopened_) {
    statusBar_->SetPanelText(0, statusBar_->PanelText(0) + Tools::LoadText(TextId::MessageReopened) +
                                    Cp1252::FromUtf8(TheTourMaster.fileName));
    // Shown; a later repaint of the status line must not take it away.
    TheTourMaster.PendingStatus = Tools::NoText;
  }
  MainCommands::ReportUnconfirmedWrites(unconfirmed, failed);
}

void TTarnelFrm::StartPrinter() {
  // A printer that cannot be started is reported; the program runs on and
  // the printing font stays as the preferences have it.
  ToolsGUI::ReportFailures(TextId::ModuleTarnelGUI, TextId::FunctionStartPrinterStep, [] {
    PrinterAPI::CreatePrinter(ThePrefs.PrintFont);
    ThePrefs.PrintFont = PrinterAPI::PrinterFontName();
  });
}

void TTarnelFrm::SetGridColours() {
  const QColor pane = ToolsGUI::ScreenColour(ThePrefs.PaneColor);
  regGrid_->SetPaneColour(pane);
  pairGrid_->SetPaneColour(pane);
  resGrid_->SetPaneColour(pane);
}

void TTarnelFrm::PlaceWindow() {
  if (ThePrefs.ReuseWindow && ThePrefs.WindowRectValid()) {
    const auto& rect = ThePrefs.WindowRect;
    setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
  } else if (ThePrefs.ReuseWindow) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  StoreWindowRect();
}

void TTarnelFrm::StoreWindowRect() { ThePrefs.WindowRect = CurrentBounds(); }

PrefsMaster::WindowBounds TTarnelFrm::CurrentBounds() const {
  if (isMaximized()) return PrefsMaster::MaximizedBounds;
  const QRect bounds = geometry();
  return {bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height()};
}

void TTarnelFrm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (findBtn_->isEnabled()) findBtn_->setFocus();
}

void TTarnelFrm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (pairPane_ != nullptr) pairPane_->Layout();
  // Before the start-up has placed the window nothing is remembered.
  if (!layoutEnabled_) return;
  prefsSave_.Place(CurrentBounds());
  ShowStatus();
}

void TTarnelFrm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!layoutEnabled_) return;
  prefsSave_.Place(CurrentBounds());
}

void TTarnelFrm::closeEvent(QCloseEvent* event) {
  StoreWindowRect();
  const bool edited = TheEditTube.State != PlayerMaster::TubeStates::Empty && editPlayerFrm_->IsEdited();
  if (!FileMaster::ExitCheck(edited)) {
    event->ignore();
    return;
  }
  // The exit check asked for the player's changes as well: the form goes
  // with the program without a question of its own.
  editPlayerFrm_->CloseDroppingChanges();
  // The last save of the run waits here for another copy's write to let go
  // (for a few seconds at most): the window is going, and a save left to a
  // timer would never come.
  prefsSave_.Cancel();
  if (TheTourMaster.state == TourStates::TournamentCompleted) {
    ThePrefs.ClearAutostart();
  } else {
    ThePrefs.Save();
  }
  layoutEnabled_ = false;
  ToolsGUI::CloseHelpViewer();
  ToolsGUI::GlobalErrorLog().Log(Tools::LoadText(TextId::Shutdown));
  event->accept();
}

// --- The command protocol --------------------------------------------------------

void TTarnelFrm::ClearStatus() {
  TheTourMaster.PendingStatus = Tools::NoText;
  statusBar_->SetPanelText(0, {});
}

void TTarnelFrm::ShowPendingStatus() {
  if (TheTourMaster.PendingStatus > HighestSilentStatus)
    statusBar_->SetPanelText(0, Tools::LoadText(TheTourMaster.PendingStatus));
}

void TTarnelFrm::ShowStatus() {
  if (TheTourMaster.PendingStatus != Tools::NoText)
    statusBar_->SetPanelText(0, Tools::LoadText(TheTourMaster.PendingStatus));
  statusBar_->SetPanelText(
      1, Tools::LoadText(TextId::TourStateTexts + static_cast<int>(ToByte(TheTourMaster.state))));
}

void TTarnelFrm::SaveCommandContext() {
  ClearStatus();
  commandState_ = TheTourMaster.state;
  TheTourMaster.SavedSortColumn = TheTourMaster.sortColumn;
  TheTourMaster.SavedSortDirection = TheTourMaster.sortDirection;
}

bool TTarnelFrm::BeginCommand(MainCommands::Command command) {
  SaveCommandContext();
  if (!MainCommands::HasStateRow(command)) {
    // A command the table does not know is the program's fault: logged and
    // shown as one, and not run.
    ToolsGUI::ReportSoftwareError(TextId::ModuleTarnelForm, TextId::FunctionBeginCommand,
                                  TextId::MessageBadCommand);
    return false;
  }
  if (CommandAllowed(command, TheTourMaster.state)) return true;
  // Not every way to a command can be disabled (a key in a grid): the
  // director is told what the state waits for, not of a fault.
  ToolsGUI::MessageBox(ErrorClasses::Operator, RefusalText(TheTourMaster.state));
  return false;
}

void TTarnelFrm::EndCommand(MainCommands::Command command, bool keepOrder) {
  if (command != MainCommands::None && TheTourMaster.state != commandState_) EnableCommands();
  if (TheTourMaster.sortColumn != TheTourMaster.SavedSortColumn ||
      TheTourMaster.sortDirection != TheTourMaster.SavedSortDirection) {
    if (!keepOrder) regGrid_->SortByColumn(TheTourMaster.SavedSortColumn, TheTourMaster.SavedSortDirection);
    regGrid_->viewport()->update();
  }
  editPlayerFrm_->EnableEditing(!editPlayerFrm_->ViewOnly);
  if (editPlayerFrm_->isVisible()) editPlayerFrm_->update();
  UpdateCaption();
  ShowStatus();
}

bool TTarnelFrm::StartCommand(MainCommands::Command command) {
  const CommandRun& run = HowCommandRuns(command);
  switch (run.check) {
    case EditCheck::None:
      break;
    case EditCheck::Refuse:
      if (CheckEditPending(run.message)) return false;
      break;
    case EditCheck::Release:
      if (!ReleasePlayerEdit(run.message)) return false;
      break;
    case EditCheck::Close:
      if (!CloseEdit(run.message)) return false;
      break;
  }
  switch (run.shape) {
    case CommandShape::Full:
      return BeginCommand(run.permission);
    case CommandShape::Context:
      SaveCommandContext();
      return true;
    case CommandShape::Status:
      ClearStatus();
      return true;
  }
  return false;
}

void TTarnelFrm::FinishCommand(MainCommands::Command command) {
  const CommandRun& run = HowCommandRuns(command);
  switch (run.shape) {
    case CommandShape::Full:
      EndCommand(run.permission, run.keepOrder);
      break;
    case CommandShape::Context:
      // Run in any state, such a command may still move the state on.
      if (TheTourMaster.state != commandState_) EnableCommands();
      EndCommand(MainCommands::None, run.keepOrder);
      break;
    case CommandShape::Status:
      ShowStatus();
      break;
  }
}

bool TTarnelFrm::ReleasePlayerEdit(int message) {
  if (editPlayerFrm_ == nullptr || !editPlayerFrm_->isVisible()) return true;
  if (editPlayerFrm_->CheckEditPending(message)) return false;
  editPlayerFrm_->close();
  return !editPlayerFrm_->isVisible();
}

bool TTarnelFrm::CheckEditPending(int message) {
  return editPlayerFrm_ != nullptr && editPlayerFrm_->CheckEditPending(message);
}

void TTarnelFrm::UpdateCaption() {
  // With no tournament the program's name stands alone, not followed by a
  // dash that leads to nothing.
  QString caption = QString::fromLatin1(FileNames::ProgramCaption);
  if (TheTourMaster.state != TourStates::NoTournament) {
    caption = QString::fromLatin1(FileNames::CaptionPrefix) + QStringLiteral(" ") +
              Tools::ToAnsi(Tools::Trim(TheTourMaster.name)) + QStringLiteral("-") +
              QString::number(TheTourMaster.year) + QStringLiteral(" ");
    caption += QStringLiteral(" (") + QString::fromStdString(TheTourMaster.fileName) + QStringLiteral(")");
  }
  setWindowTitle(caption);
  if (TheTourMaster.currentRound == 0) {
    roundBox_->clear();
  } else {
    roundBox_->setCurrentIndex(static_cast<int>(TheTourMaster.currentRound) - 1);
  }
  ShowPopulation();
  ShowBarLabels();
}

void TTarnelFrm::EnableCommands() {
  const TourState state = TheTourMaster.state;
  for (int row = 0; row < MainCommands::Count; ++row) {
    const CommandControl& entry = commandControls_[static_cast<std::size_t>(row)];
    const bool enabled = CommandAllowed(MainCommands::Numbered(row), state);
    if (entry.widget != nullptr) entry.widget->setEnabled(enabled);
    if (entry.action != nullptr) entry.action->setEnabled(enabled);
  }
  cancelBtn_->setEnabled(CommandAllowed(MainCommands::CancelDraw, state) ||
                         CommandAllowed(MainCommands::CancelEdit, state));
  // The draw panel's captions follow the state, whichever command moved it.
  SetCancelCaption();
  const bool pairing = state == TourStates::EditingDraw || state == TourStates::ManualDraw;
  regGrid_->Tag = !pairing && CommandAllowed(MainCommands::SavePlayer, state) ? RegGUI::RegTags::Editable
                                                                              : RegGUI::RegTags::Locked;
  editPlayerFrm_->ViewOnly = pairing || !CommandAllowed(MainCommands::SavePlayer, state);
  pairGrid_->Tag = pairing ? PairGUI::PairTags::Editable : PairGUI::PairTags::Locked;
  // Results are typed in the states in which a player may be saved.
  resGrid_->Tag =
      regGrid_->Tag == RegGUI::RegTags::Editable ? ResGUI::ResultTags::Editable : ResGUI::ResultTags::Locked;
}

// --- What the grids ask -----------------------------------------------------------

bool TTarnelFrm::CloseEdit(int message) {
  return editPlayerFrm_ == nullptr || editPlayerFrm_->CloseEdit(message);
}

bool TTarnelFrm::ValidateEditField() {
  return editPlayerFrm_ == nullptr || editPlayerFrm_->ValidateActiveField();
}

void TTarnelFrm::EditPlayer(int row) {
  if (editPlayerFrm_ == nullptr) {
    ToolsGUI::MessageBox(ErrorClasses::Software, Tools::LoadText(TextId::MessageEditFormUnavailable));
    return;
  }
  if (row < 1 || row > static_cast<int>(TheTourMaster.playerCount) + 1) {
    ToolsGUI::MessageBox(ErrorClasses::Software, Tools::LoadText(TextId::MessagePlayerNumberCorrupt));
    return;
  }
  regGrid_->InvalidateRow(TheEditTube.RegisterRow);
  TheEditTube.SelectPlayer(row);
  editPlayerFrm_->ShowPlayer();
  editPlayerFrm_->EnableEditing(!editPlayerFrm_->ViewOnly);
  if (editPlayerFrm_->isVisible()) {
    editPlayerFrm_->update();
  } else {
    editPlayerFrm_->show();
  }
  regGrid_->Mode = editPlayerFrm_->ViewOnly ? RegGUI::RegModes::Normal : RegGUI::RegModes::Editing;
  const int column = TheEditTube.CurrentField >= 0 && TheEditTube.CurrentField < RegGUI::RegColumns::Count
                         ? TheEditTube.CurrentField
                         : RegGUI::RegColumns::Id;
  regGrid_->GoToCell(std::max(column, 1), TheEditTube.RegisterRow);
  regGrid_->InvalidateRow(TheEditTube.RegisterRow);
  regGrid_->viewport()->update();
}

void TTarnelFrm::EditPlayerFocus(int row) {
  EditPlayer(row);
  if (editPlayerFrm_ != nullptr) editPlayerFrm_->FocusField();
}

void TTarnelFrm::ShowEditForm() {
  if (editPlayerFrm_ == nullptr) return;
  editPlayerFrm_->show();
  editPlayerFrm_->raise();
  editPlayerFrm_->FocusField();
}

void TTarnelFrm::EditCurrentRow() {
  if (editPlayerFrm_ == nullptr) return;
  regGrid_->GoToCell(regGrid_->Col(), regGrid_->Row());
  regGrid_->InvalidateRow(TheEditTube.RegisterRow);
  regGrid_->InvalidateRow(regGrid_->Row());
  editPlayerFrm_->show();
  editPlayerFrm_->GoToPlayer(regGrid_->Row());
  regGrid_->InvalidateRow(regGrid_->Row());
  regGrid_->Mode = editPlayerFrm_->ViewOnly ? RegGUI::RegModes::Normal : RegGUI::RegModes::Editing;
  regGrid_->InvalidateRow(TheEditTube.RegisterRow);
  editPlayerFrm_->FocusField();
}

void TTarnelFrm::FillEditIdList() {
  if (editPlayerFrm_ != nullptr) editPlayerFrm_->FillNumberList();
}

void TTarnelFrm::FollowEditedPlayer(int row) {
  TheEditTube.RegisterRow = row;
  if (editPlayerFrm_ != nullptr) editPlayerFrm_->SelectNumberItem(row);
}

void TTarnelFrm::SetEditField(int column) { TheEditTube.CurrentField = column; }

int TTarnelFrm::EditedRow() const {
  return TheEditTube.State != PlayerMaster::TubeStates::Empty ? TheEditTube.RegisterRow : -1;
}

void TTarnelFrm::ShowPlayerRow(const GPlayer& player, int row) { regGrid_->LoadRow(&player, row); }

void TTarnelFrm::EndRegRowEdit(bool addRow) {
  regGrid_->InvalidateRow(regGrid_->Row());
  regGrid_->EndEdit(addRow);
}

void TTarnelFrm::EndPlayerEdit() {
  regGrid_->Mode = RegGUI::RegModes::Normal;
  regGrid_->InvalidateRow(regGrid_->Row());
}

std::string TTarnelFrm::RegRowLabel(int row) { return regGrid_->RowLabel(row); }

// The edited player's board shown anew in both grids, and their selections
// cleared.
void TTarnelFrm::RefreshPlayerBoard() {
  const int board = DrawMaster::FindBoard(TheTourMaster, TheTourMaster.Boards, TheEditTube.Player.number);
  if (board < 0) return;
  pairGrid_->RefreshRow(board);
  resGrid_->ShowBoard(board);
}

void TTarnelFrm::ClearDrawSelection() {
  pairGrid_->ClearSelection();
  resGrid_->ClearSelection();
}

void TTarnelFrm::EditPairedPlayer(int colour, int row) {
  TheEditTube.CurrentField = PlayerMaster::FocusFields::Name;
  EditPlayer(row);
  if (editPlayerFrm_ == nullptr) return;
  editPlayerFrm_->ViewOnly = true;
  editPlayerFrm_->EnableEditing(false);
  const std::string caption = colour < 0   ? Tools::LoadText(TextId::CaptionBlackPlayer)
                              : colour > 0 ? Tools::LoadText(TextId::CaptionWhitePlayer)
                                           : std::string();
  editPlayerFrm_->setWindowTitle(Tools::ToAnsi(caption + TheEditTube.NameText));
}

void TTarnelFrm::LoadEditLists() {
  if (editPlayerFrm_ == nullptr) return;
  TheEditTube.Players = static_cast<int>(TheTourMaster.playerCount);
  TheEditTube.UpdateRounds();
  editPlayerFrm_->LoadLists();
  editPlayerFrm_->LoadFromTour();
}

void TTarnelFrm::RefreshEditPlayer() {
  if (editPlayerFrm_ == nullptr || TheEditTube.State == PlayerMaster::TubeStates::Empty) return;
  TheEditTube.SelectPlayer(TheEditTube.RegisterRow);
  editPlayerFrm_->ShowPlayer();
  editPlayerFrm_->EnableEditing(!editPlayerFrm_->ViewOnly);
}

void TTarnelFrm::ReloadRegisterGrid() {
  // Fast registration belongs to the register it was started on.
  if (regGrid_->Mode == RegGUI::RegModes::FastReg) regGrid_->EndFastReg();
  regGrid_->ResetSort();
  regGrid_->Reload();
  // The reload takes the cursor away; it waits on the new-player row's
  // Name, as after start-up, so that the keys work on the new register.
  regGrid_->GoToCell(RegGUI::RegColumns::Name, regGrid_->RowCount() - 1);
  regGrid_->ScrollToCurrent();
  regGrid_->viewport()->update();
}

void TTarnelFrm::ShowRegisterMessage(int message) { regGrid_->ShowMessage(message); }

void TTarnelFrm::ShowRegisterText(const std::string& text) {
  regGrid_->ClearMessage();
  regGrid_->ShowText(text);
}

void TTarnelFrm::FillDrawGrid() { pairGrid_->FillDraw(); }

void TTarnelFrm::FillRoundBox() { RegPanelGUI::FillRoundBox(roundBox_); }

void TTarnelFrm::RefreshResultGrid() { resGrid_->ShowRound(); }

void TTarnelFrm::SetCancelCaption() {
  PairPanelGUI::SetDrawCaption(pairBtn_);
  PairPanelGUI::SetCancelCaption(cancelBtn_);
}

void TTarnelFrm::DisableRegPanel() {
  for (QWidget* control : {static_cast<QWidget*>(findBtn_), static_cast<QWidget*>(regAllBtn_),
                           static_cast<QWidget*>(unRegAllBtn_), static_cast<QWidget*>(fastRegBtn_),
                           static_cast<QWidget*>(closeBtn_), static_cast<QWidget*>(reOpenBtn_),
                           static_cast<QWidget*>(restoreBtn_), static_cast<QWidget*>(prRegBtn_), roundPan_})
    control->setEnabled(false);
}

void TTarnelFrm::EnableRegPanel() {
  // Every control of the panel back, then those the state forbids taken
  // away again: the print button has no command row and must not be missed.
  for (QWidget* control : regPanel_->findChildren<QWidget*>()) control->setEnabled(true);
  EnableCommands();
}

void TTarnelFrm::ShowPopulation() {
  const GTourMaster& tour = TheTourMaster;
  const std::array<int, 8> values = {tour.Registered,
                                     static_cast<int>(tour.playerCount),
                                     tour.CountriesInUse,
                                     tour.ClubsInUse,
                                     tour.PlayingNow,
                                     tour.PlayingNext,
                                     (tour.ResultsMissing + 1) / 2,
                                     tour.PrizeEstimate};
  for (std::size_t i = 0; i < values.size(); ++i) popLabels_[i]->setText(QString::number(values[i]));
}

void TTarnelFrm::ShowBarLabels() {
  const GTourMaster& tour = TheTourMaster;
  barPopLabels_[0]->setText(QString::number(tour.McMahonBarPopulation));
  barPopLabels_[1]->setText(QString::number(tour.HandicapBarPopulation));
  barPopLabels_[2]->setText(QString::number(tour.NoviceBarPopulation));
  const std::array<GradeCode, 3> bars = {tour.rules.mcmahonBar, tour.rules.handicapBar, tour.rules.noviceBar};
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const QSignalBlocker quiet(barBoxes_[b]);
    barBoxes_[b]->setCurrentIndex(barBoxes_[b]->findText(Tools::ToAnsi(Tours::GradeShortText(bars[b]))));
  }
}

// --- Handlers -----------------------------------------------------------------------

template <typename Work>
bool TTarnelFrm::RunCommand(MainCommands::Command command, Work work) {
  return MainCommands::RunCommand(*this, command, work);
}

void TTarnelFrm::FileNewClick() {
  RunCommand(MainCommands::FileNew, [this] { FileMaster::FileNewCommand(*this); });
}

void TTarnelFrm::FileOpenClick() {
  RunCommand(MainCommands::FileOpen, [this] { FileMaster::FileOpenCommand(*this); });
}

void TTarnelFrm::FileCloseClick() {
  RunCommand(MainCommands::FileClose, [this] { FileMaster::FileCloseCommand(*this); });
}

void TTarnelFrm::FileExitClick() {
  // A changed player stops the exit here, with the File menu's word alone;
  // the exit's own question then only asks about the draw.
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand, [this] {
    if (ReleasePlayerEdit(TextId::MessageEditingBeforeFileMenu)) close();
  });
}

void TTarnelFrm::FileBackupClick() {
  RunCommand(MainCommands::FileBackup, [this] {
    const Platform::WaitCursor wait;
    const std::filesystem::path folder = ThePrefs.BackupPath;
    if (const int refusal = FileMaster::BackupRefusal(TheTourMaster.state, folder); refusal != 0) {
      ToolsGUI::OperatorBox(refusal);
      return;
    }
    // The director sees that the copying has begun before it ends.
    statusBar_->SetPanelText(0, Tools::LoadText(TextId::MessageBackingUp));
    statusBar_->repaint();
    ShowCopyOutcome(FileMaster::BackupTo(folder));
  });
}

void TTarnelFrm::SaveCopyAsClick() {
  RunCommand(MainCommands::FileSaveCopyAs, [this] {
    const std::filesystem::path tourFile = TheTourMaster.fileName;
    const std::filesystem::path proposed = FileMaster::ProposedCopyName(copyNames_, tourFile);
    std::filesystem::path chosen = Platform::CurrentUi().saveFileName(
        "SAVE COPY AS", "Tournament(*.kpf);;Any(*.*)", proposed.parent_path(),
        Cp1252::FromUtf8(proposed.filename().string()));
    if (chosen.empty()) return;
    // A name typed without an extension is a tournament file.
    if (!chosen.has_extension()) chosen += ".kpf";
    copyNames_ = {tourFile, chosen};
    const Platform::WaitCursor wait;
    ShowCopyOutcome(FileMaster::SaveCopyTo(chosen));
  });
}

void TTarnelFrm::FileRankListClick() {
  RunCommand(MainCommands::FileExport, [this] { ExportMenu::RankExport(exportDlg_); });
}

void TTarnelFrm::FileWebResultsClick() {
  RunCommand(MainCommands::FileExport, [this] { ExportMenu::WebExport(exportDlg_); });
}

void TTarnelFrm::FileRatingsClick() {
  RunCommand(MainCommands::FileExport, [this] { ExportMenu::RatingsExport(this, exportDlg_); });
}

void TTarnelFrm::SettingsTrainClick() {
  RunCommand(MainCommands::Settings, [this] { SettingsMUI::Train(this); });
}

void TTarnelFrm::ToolsMuClick() {
  // Groups are pairing groups and supergroups of the McMahon-like systems.
  toolsGroups_->setEnabled(Tours::UsesEntryScores(TheTourMaster.rules.drawSystem));
  // Runs as the menu opens: what the check throws is reported, and the two
  // items stay as they were.
  ToolsGUI::ReportFailures(TextId::ModuleTourMUI, TextId::FunctionSimulaResCmd, [this] {
    const bool allowed = TourMUI::SimulateAllowed();
    toolsSimulate_->setEnabled(allowed);
    toolsClear_->setEnabled(allowed);
  });
}

void TTarnelFrm::ToolsGroupsClick() {
  RunCommand(MainCommands::ToolsGroups, [this] { TourMUI::GroupsCmd(this, *regGrid_, *this, 0); });
}

void TTarnelFrm::ToolsRankClick() {
  RunCommand(MainCommands::ToolsView, [this] { TourMUI::RankForm(this); });
}

void TTarnelFrm::ToolsPrizesClick() {
  RunCommand(MainCommands::ToolsView, [this] { TourMUI::PrizeForm(this); });
}

void TTarnelFrm::ToolsSimClick() {
  RunCommand(MainCommands::ToolsResults, [this] { TourMUI::SimulateResults(*resGrid_, *this); });
}

void TTarnelFrm::ToolsClearClick() {
  RunCommand(MainCommands::ToolsResults, [this] { TourMUI::ClearResults(*resGrid_, *this); });
}

void TTarnelFrm::ToolsMonitorClick() {
  // Only a view: no command, but what it throws is reported here.
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand,
                           [this] { PairPanelGUI::PairingReport(this); });
}

void TTarnelFrm::FileImportClick() {
  RunCommand(MainCommands::FileImport, [this] { FileMaster::FileImportCommand(*this); });
}

void TTarnelFrm::ShowCopyOutcome(const FileMaster::CopyOutcome& outcome) {
  if (outcome.message != 0) ToolsGUI::OperatorBox(outcome.message);
  // Shown when the command ends, and left there until the next one.
  if (outcome.status != 0) TheTourMaster.SetPendingStatus(outcome.status);
}

void TTarnelFrm::FindBtnClick() {
  RunCommand(MainCommands::Find, [this] { RegPanelGUI::ShowFind(seekFrm_); });
}

void TTarnelFrm::FastRegBtnClick() {
  RunCommand(MainCommands::FastReg, [this] { regGrid_->ToggleFastReg(); });
}

bool TTarnelFrm::ComboBoxDropDown() {
  bool refused = false;
  ToolsGUI::ReportFailures(TextId::ModuleTarnelForm, TextId::FunctionRunCommand, [this, &refused] {
    refused = CheckEditPending(TextId::MessageEditPendingBeforeCommand);
  });
  return refused;
}

void TTarnelFrm::RoundBoxClick() {
  // A round chosen from a list refused as it dropped down is ignored: the
  // director has been told why.
  if (roundBox_->TakeRefusedChoice()) {
    FillRoundBox();
    return;
  }
  // A refused command leaves the box showing the round viewed.
  if (!RunCommand(MainCommands::ViewRound, [this] {
        RegPanelGUI::ListBoards(roundBox_, regGrid_, pairGrid_, resGrid_);
        RefreshEditPlayer();
      }))
    FillRoundBox();
}

void TTarnelFrm::CloseBtnClick() {
  RunCommand(MainCommands::CloseRegister, [this] {
    RegPanelGUI::CloseReg(this, barBoxes_[0], regGrid_);
    pairGrid_->FillDraw();
    RefreshResultGrid();
  });
}

PairPanelGUI::DrawPanel TTarnelFrm::DrawPanel() {
  return {this, pairBtn_, cancelBtn_, pairPane_.get(), pairGrid_};
}

void TTarnelFrm::PairBtnClick() {
  RunCommand(MainCommands::Draw, [this] {
    const bool endingManual = TheTourMaster.state == TourStates::ManualDraw;
    PairPanelGUI::PairCmd(DrawPanel());
    if (endingManual && TheTourMaster.state != TourStates::ManualDraw) {
      // End Manual: the command's end puts the register back in the order
      // it had before the manual pairing began, not in one it took on the
      // way. A pairing that goes on keeps the order it has.
      TheTourMaster.SavedSortColumn = manualSort_.column;
      TheTourMaster.SavedSortDirection = manualSort_.direction;
    }
    RefreshEditPlayer();
  });
  FillRoundBox();
}

void TTarnelFrm::ManualBtnClick() {
  RunCommand(MainCommands::Manual, [this] {
    manualSort_ = {TheTourMaster.SavedSortColumn, TheTourMaster.SavedSortDirection};
    PairPanelGUI::ForcedCmd(DrawPanel());
    // The round being paired by hand is chosen in the box, before it is
    // the latest round drawn.
    if (TheTourMaster.state != TourStates::ManualDraw) return;
    const QSignalBlocker quiet(roundBox_);
    roundBox_->addItem(QString::number(TheTourMaster.currentRound));
    roundBox_->setCurrentIndex(roundBox_->count() - 1);
  });
}

void TTarnelFrm::EditDrawClick() {
  RunCommand(MainCommands::EditDraw, [this] { PairPanelGUI::EditCmd(DrawPanel()); });
}

void TTarnelFrm::SaveDrawClick() {
  RunCommand(MainCommands::SaveDraw, [this] {
    PairPanelGUI::SaveCmd(DrawPanel());
    RefreshEditPlayer();
    if (TheTourMaster.DrawEditsApplied != 0) RegPanelGUI::ResetMarks(regGrid_);
  });
}

void TTarnelFrm::CancelBtnClick() {
  const TourState state = TheTourMaster.state;
  if (state == TourStates::DrawCompleted || state == TourStates::IncompleteDraw) {
    RunCommand(MainCommands::CancelDraw, [this] {
      PairPanelGUI::CancelDraw(DrawPanel());
      // The Reg marks and the new-player row follow the round now viewed:
      // a player added now plays the cancelled round.
      regGrid_->Reload();
      RefreshEditPlayer();
    });
  } else {
    RunCommand(MainCommands::CancelEdit, [this] {
      PairPanelGUI::CancelCmd(DrawPanel());
      // A cancelled manual pairing takes its round back as well.
      regGrid_->Reload();
    });
  }
  FillRoundBox();
}

void TTarnelFrm::ReOpenBtnClick() {
  RunCommand(MainCommands::ReOpen, [] { RegPanelGUI::ReOpen(); });
}

void TTarnelFrm::RestoreBtnClick() {
  RunCommand(MainCommands::Restore, [this] {
    RegPanelGUI::RestoreCmd(regGrid_);
    pairGrid_->FillDraw();
    // A player back on his board has his result back.
    RefreshResultGrid();
    RefreshEditPlayer();
  });
}

void TTarnelFrm::RegAllBtnClick(MainCommands::Command command, int direction) {
  RunCommand(command, [this, direction] {
    RegPanelGUI::RegAllCmd(regGrid_, direction);
    RefreshEditPlayer();
  });
}

void TTarnelFrm::BarClick(MainCommands::Command command, RegPanelGUI::DropDownBox* box) {
  if (box->TakeRefusedChoice()) {
    ShowBarLabels();
    return;
  }
  bool taken = false;
  RunCommand(command, [this, box, &taken] { taken = RegPanelGUI::ChangeBar(box, statusBar_, regGrid_); });
  // The status line ends with what happened to the bar; the advice shown
  // in a box stays until the director closed it. A refused bar changed
  // nothing and is not reported as changed.
  if (taken) RunCommand(command, [] { TheTourMaster.SetPendingStatus(TextId::MessageBarChanged); });
}

void TTarnelFrm::SettingsRulesClick() {
  RunCommand(MainCommands::Settings, [this] {
    if (SettingsMUI::Rules(this, *regGrid_, CancelResultEdit())) RefreshDrawSide();
  });
}

void TTarnelFrm::SettingsPreferencesClick() {
  RunCommand(MainCommands::Settings, [this] {
    const SettingsMaster::PrefsOutcome outcome = SettingsMUI::Preferences(this, CurrentBounds());
    if (!outcome.saved) return;
    SetGridColours();
    // The names and the same-club and same-country marks of the draw.
    if (outcome.drawViewChanged) pairGrid_->FillDraw();
  });
}

bool TTarnelFrm::CancelResultEdit() {
  // A result half typed is dropped, not stored, and the rules are then only
  // shown: the director finishes the result before he changes the rules.
  ToolsGUI::GField* active = ToolsGUI::GField::ActiveField;
  if (active == nullptr || active->Grid != resGrid_) return false;
  active->CancelEdit();
  return true;
}

void TTarnelFrm::RefreshDrawSide() {
  // The rounds, the bars or the stones and komi of the round may have moved.
  pairGrid_->FillDraw();
  resGrid_->ShowRound();
}

void TTarnelFrm::HelpAboutClick() {
  // The box asks for nothing of the tournament; a failure to build or show
  // it is most likely a lack of memory, and is said so.
  ToolsGUI::ReportFailures(TextId::ModuleHelpMUI, TextId::MessageNotEnoughMemory, [this] {
    const AboutMaster::MAboutTube tube;
    TAboutFrm box(this, tube);
    box.exec();
  });
}

void TTarnelFrm::PrShopSetupClick() {
  RunCommand(MainCommands::PrinterItems, [] { PrintMUI::PrinterSetupCmd(); });
}

void TTarnelFrm::PrShopRegClick() { PrintRegister(true); }

void TTarnelFrm::PrShopDrawClick() { PrintDraw(DrawResPriFile::DrawKind, true); }

void TTarnelFrm::PrShopResultsClick() { PrintDraw(DrawResPriFile::ResultsKind, true); }

void TTarnelFrm::PrShopRankListClick() { PrintRank(true); }

void TTarnelFrm::PrShopPrizesClick() { PrintPrizes(true); }

void TTarnelFrm::PrShopCardsClick() {
  RunCommand(MainCommands::PrintShop, [this] { PrintMUI::PrintCardsCmd(this, true); });
}

void TTarnelFrm::PrShopTestClick() {
  RunCommand(MainCommands::PrinterItems, [] { PrintMUI::IDM_PrintTestCmd(); });
}

// The print buttons print at once on the current printer.
void TTarnelFrm::PrRegBtnClick() { PrintRegister(false); }

void TTarnelFrm::PrDrawBtnClick() { PrintDraw(DrawResPriFile::DrawKind, false); }

void TTarnelFrm::PrRankBtnClick() { PrintRank(false); }

void TTarnelFrm::PrPrizesBtnClick() { PrintPrizes(false); }

void TTarnelFrm::PrintRegister(bool dialog) {
  RunCommand(MainCommands::PrintRegister, [this, dialog] { PrintMUI::PrintRegisterCmd(*regGrid_, dialog); });
}

void TTarnelFrm::PrintDraw(int kind, bool dialog) {
  RunCommand(MainCommands::PrintShop, [kind, dialog] { PrintMUI::PrintDrawCmd(kind, dialog); });
}

void TTarnelFrm::PrintRank(bool dialog) {
  RunCommand(MainCommands::PrintShop, [dialog] { PrintMUI::PrintRankCmd(dialog); });
}

void TTarnelFrm::PrintPrizes(bool dialog) {
  RunCommand(MainCommands::PrintShop, [dialog] { PrintMUI::PrintPrizeCmd(dialog); });
}

void TTarnelFrm::HelpItem(int context) {
  ToolsGUI::ShowHelpTopic(HelpPath(FileNames::MainHelpFile), context);
}
