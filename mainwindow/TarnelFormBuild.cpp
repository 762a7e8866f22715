// How the main window is built and taken down: its menus, its two sides
// with their panels, grids and boxes, its help contexts and its commands'
// controls.

#include "mainwindow/TarnelForm.h"

#include "dialogs/SeekForm.h"
#include "mainwindow/DropDownBox.h"
#include "mainwindow/EditTubes.h"
#include "mainwindow/MainHelp.h"
#include "mainwindow/PairGrid.h"
#include "mainwindow/PairPane.h"
#include "mainwindow/UpsetList.h"
#include "playereditor/EditPlayerForm.h"
#include "prefs/Paths.h"
#include "printing/PrinterAPI.h"
#include "register/RegFind.h"
#include "tools/CharClasses.h"
#include "tools/ErrorLog.h"
#include "tools/ErrorReport.h"
#include "tools/SystemServices.h"
#include "tools/TextIds.h"
#include "widgets/Grid.h"
#include "widgets/HelpViewer.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/StatusLine.h"

#include <QAction>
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

#include <utility>

namespace {

// The designed client size.
constexpr int DesignWidth = 792;
constexpr int DesignHeight = 522;

// The area between the menu bar and the status line. Its smallest size is
// the designed one, or more where the texts in it need more (another font,
// a longer caption), so that the window never shrinks to cut them.
class ClientArea final : public QWidget {
 public:
  using QWidget::QWidget;

  // The smallest size is the larger of what the contents need and 776 by 492 (the designed 792 by
  // 522 less 16 and 30), taken per side. A content hint of 700 by 600 becomes 776 by 600, so the
  // window can never be shrunk to crop its texts.
  QSize minimumSizeHint() const override {
    return QWidget::minimumSizeHint().expandedTo(QSize(DesignWidth - 16, DesignHeight - 30));
  }
};
// Gives a control or menu item its designed name, by which it is found.
template <typename Object>
Object* Named(Object* object, const char* name) {
  // The same pointer is returned with its own type, so a `new` expression can be named and stored
  // in one statement.
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

// A disabled button's caption half way between the caption's colour and the
// face: the style's own disabled grey is so close to the face that a
// disabled button, most plainly a tall one, reads as a blank slab.
void ReadableWhenDisabled(QPushButton* button) {
  // Only the Disabled group's caption colour is replaced; active and inactive captions are left as
  // they were. The face is read from the Disabled group but the caption from the Active group.
  QPalette colours = button->palette();
  const QColor face = colours.color(QPalette::Disabled, QPalette::Button);
  const QColor text = colours.color(QPalette::Active, QPalette::ButtonText);
  // Each channel is averaged with integer division. A face of (240,240,240) and black text give
  // (120,120,120); odd sums round down.
  const auto half = [](int a, int b) { return (a + b) / 2; };
  colours.setColor(
      QPalette::Disabled, QPalette::ButtonText,
      QColor(half(face.red(), text.red()), half(face.green(), text.green()), half(face.blue(), text.blue())));
  button->setPalette(colours);
}

// The palette is adjusted on the button itself before it is placed. Expanding both ways lets a
// button fill a cell that spans two or three grid rows. The minimum height of one caption's hint
// stops it being squeezed below its text.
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
  // The braces zero the four pointers before each is filled. The panel's Fixed vertical policy
  // keeps its height at that of its rows of buttons; the caller adds grids to the column after it.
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
  // Every value label starts at 0. Its minimum width fits "99999" in its own font, so a count of
  // up to five digits does not widen the column and move its neighbours.
  auto* label = new QLabel(QStringLiteral("0"), parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("99999")));
  return label;
}

}  // namespace

// --- Creation and destruction --------------------------------------------------

TTarnelFrm::TTarnelFrm() {
  // The help file and the error log are set before anything is built, so a failure below can
  // already be logged.
  setWindowTitle(QString::fromLatin1(FileNames::ProgramCaption));
  ToolsGUI::SetHelpFile(this, HelpPath(FileNames::MainHelpFile));
  ToolsGUI::GlobalErrorLog().Start(FileNames::VersionText, FileNames::ErrorLogFile);
  Tools::InitCharClasses();
  // Any exception while the controls are built is caught and passed to ThrowTour as an operator
  // error of this module, worded as a lack of memory.
  try {
    // The status line comes first: both sides hand it to their grids as they are built.
    statusBar_ = Named(new ToolsGUI::StatusLine(this), "StatusBar");
    setStatusBar(statusBar_);
    // The menus must exist before BuildCommandControls, which stores the kept menu actions.
    BuildMenus();
    auto* centre = new ClientArea(this);
    auto* sides = new QHBoxLayout(centre);
    sides->setContentsMargins(8, 0, 8, 0);
    sides->setSpacing(8);
    // The two sides keep their designed proportions as the window grows.
    sides->addWidget(BuildRegisterSide(), 489);
    sides->addWidget(BuildDrawSide(), 279);
    setCentralWidget(centre);
    // Built after both sides; BuildCommandControls below reads this form's OK button.
    editPlayerFrm_ = new TEditPlayerFrm(this, TheEditTube, TheSavedTube, *this, *this);
    // Needs regGrid_, which exists only once BuildRegisterSide has run.
    seekFrm_ = Named(new TSeekFrm(this, &RegMaster::TheRegisterLists, regGrid_), "SeekFrm");
    regPopup_ = new TourMUI::MRegPopup(*regGrid_, *this, *this);
    // Needs pairPane_, pairGrid_ and resGrid_ from BuildDrawSide.
    pairPopup_ = new TourMUI::MPairPopup(this, *pairPane_, *pairGrid_, *resGrid_, *this, *this);
    ToolsGUI::GField::ClearActive();
  } catch (...) {
    ToolsGUI::ThrowTour(ErrorClasses::Operator, TextId::ModuleTarnelForm, TextId::FunctionNewPaneFields,
                        TextId::MessageNotEnoughMemory);
  }
  // These three run outside the try and after it, because each reads widgets built inside it.
  SetHelpContexts();
  BuildCommandControls();
  StartToursDirectory();
  // A small work area: the window starts maximized. Else it starts centred
  // on its screen, a place known before it shows: a box of the deferred
  // start-up, which may come before a window manager has placed a window
  // left to it, is then centred over where the window stands.
  int top = 0, left = 0, bottom = 0, right = 0;
  Tools::GetWorkArea(top, left, bottom, right);
  // Both sides must be strictly larger: a work area of 1024 by 768 centres the window, and one of
  // exactly 800 by 600 maximizes it.
  if (!(right - left > 800 && bottom - top > 600)) {
    setWindowState(Qt::WindowMaximized);
  } else {
    ToolsGUI::CentreOnScreen(*this);
  }
  // The rest once the window is on screen and the event loop runs.
  QMetaObject::invokeMethod(
      this, [this] { DeferredStartup(); }, Qt::QueuedConnection);
}

// The body clears layoutEnabled_ first, then releases the printer. The child widgets are deleted
// afterwards by the QWidget base destructor.
TTarnelFrm::~TTarnelFrm() {
  layoutEnabled_ = false;
  PrinterAPI::DestroyPrinter();
}

// A pointer is kept only for an item that is needed later. The New, Open, Close and Import items
// go into the command table; Groups, Simulate and Clear are set as the Tools menu opens.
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
  // A submenu of File; its three items lead to the export handlers.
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
  // The member to call is captured by value, so each Print Shop item calls its own handler.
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
  // The topic number is captured by value, so each Help item opens the main help file at its own
  // context.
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
  // The panel is kept as a member; the draw side keeps its own panel only as a local.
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
  // On dropping down, the box calls ComboBoxDropDown. That call returns true when a pending edit
  // refuses, and the choice is later spotted by TakeRefusedChoice.
  roundBox_ =
      Named(new RegPanelGUI::DropDownBox(roundPan_, [this] { return ComboBoxDropDown(); }), "RoundBox");
  // Wide enough for two characters, a round number up to 99.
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
  // The stretch factors are 3:4:5:2:4:4:4 over 26 parts. In quarters of a unit that is Find 3/4,
  // the pairs 1 and 5/4, the gap 1/2, and 1 each for Print, Re Open and the round box.
  const std::array<int, 7> stretch = {3, 4, 5, 2, 4, 4, 4};
  for (int c = 0; c < static_cast<int>(stretch.size()); ++c) panel->setColumnStretch(c, stretch[c]);

  // Needs fastRegBtn_ and statusBar_, so the panel's buttons are made first.
  regGrid_ = Named(new RegGUI::GRegGrid(regGroup, fastRegBtn_, statusBar_, {this, this, this}), "RegGrid");
  // Stretch 1 against the panel's fixed height gives the grid all the height the window gains.
  column->addWidget(regGrid_, 1);
  regGrid_->show();

  auto* lower = new QHBoxLayout;
  barGroup_ = Named(new QGroupBox(QStringLiteral("Bars"), regGroup), "BarGroup");
  auto* bars = new QGridLayout(barGroup_);
  // Index b runs McMahon, Handicap, Novice. This is the same order as barBoxes_, the help contexts
  // and barCommands in BuildCommandControls.
  const std::array<const char*, 3> barNames = {"McMahon", "Handicap", "Novice"};
  const std::array<const char*, 3> boxNames = {"MacBox", "KomiBox", "NoviceBox"};
  for (int b = 0; b < 3; ++b) {
    bars->addWidget(new QLabel(QString::fromLatin1(barNames[static_cast<std::size_t>(b)]), barGroup_), b, 0);
    barPopLabels_[static_cast<std::size_t>(b)] = ValueLabel(barGroup_);
    bars->addWidget(barPopLabels_[static_cast<std::size_t>(b)], b, 1);
    auto* box = Named(new RegPanelGUI::DropDownBox(barGroup_, [this] { return ComboBoxDropDown(); }),
                      boxNames[static_cast<std::size_t>(b)]);
    // The Tag property holds 1, 2 or 3 for the McMahon, Handicap and Novice boxes.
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
    // Two label/value pairs per row. For i = 5 ("Playing NEXT"): row 2, pair 2, so the label goes
    // in column 4 and the value in column 5. Even i uses columns 0 and 1.
    const int row = i / 2;
    const int pair = (i % 2) * 2;
    pop->addWidget(new QLabel(QString::fromLatin1(popNames[static_cast<std::size_t>(i)]), popGroup_), row,
                   pair * 2);
    popLabels_[static_cast<std::size_t>(i)] = ValueLabel(popGroup_);
    pop->addWidget(popLabels_[static_cast<std::size_t>(i)], row, pair * 2 + 1);
  }
  // Column 2 holds nothing; its stretch pushes the right-hand pairs away from the left ones as the
  // box widens.
  pop->setColumnStretch(2, 1);
  // The bars and the counts share the width 180 to 285.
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
  // Draw spans all three rows. Manual and Cancel span the two middle columns; Edit and Save share
  // the row between them.
  panel->addWidget(pairBtn_, 0, 0, 3, 1);
  panel->addWidget(manualBtn_, 0, 1, 1, 2);
  panel->addWidget(editBtn_, 1, 1);
  panel->addWidget(saveBtn_, 1, 2);
  panel->addWidget(cancelBtn_, 2, 1, 1, 2);
  panel->addWidget(prDrawBtn_, 0, 3);
  panel->addWidget(prRankBtn_, 1, 3);
  panel->addWidget(prPrizesBtn_, 2, 3);
  // Stretch 2,1,1,2: the Draw column and the print column are each as wide as the two middle
  // columns together.
  for (int c : {0, 3}) panel->setColumnStretch(c, 2);
  for (int c : {1, 2}) panel->setColumnStretch(c, 1);
  pairGrid_ = Named(new PairGUI::GPairGrid(pairGroup, statusBar_), "PairGrid");
  pairGrid_->show();
  resGrid_ = Named(new ResGUI::GResGrid(pairGroup, statusBar_, {this, this}), "ResGrid");
  resGrid_->show();
  // The draw grid and the result grid share the side's extra height 258 to 113. The panel above
  // them keeps its fixed height.
  column->addWidget(pairGrid_, 258);
  column->addWidget(resGrid_, 113);
  // The upset list is a child of the group but is not added to the column; it is handed to the
  // pair pane with the two grids.
  upsetList_ = Named(new UpsetGUI::GUpsetList(pairGroup), "UpsetList");
  // The window owns the pane through unique_ptr. The pane is deleted with the window, after the
  // destructor body.
  pairPane_ = std::make_unique<PaneGUI::GPairPane>(pairGrid_, resGrid_, upsetList_);
  return pairGroup;
}

void TTarnelFrm::SetHelpContexts() {
  namespace H = MainHelp;
  // 21 pairs: the window itself with the main-screen topic, and each panel button and drop-down
  // box with its own. All of them must already exist when this runs.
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
    // Each command's row holds a widget or a menu action, with the other left null. CommandWidget
    // and CommandAction read this table.
    commandControls_[static_cast<std::size_t>(MainCommands::Number(command))] = {widget, action};
  };
  control(C::FileNew, nullptr, fileNew_);
  // The Save Player command is tied to the player editor's OK button, so editPlayerFrm_ must exist
  // before this runs.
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
  // QComboBox::activated fires only on the user's choice. When the code sets the index, this
  // handler does not run.
  connect(roundBox_, &QComboBox::activated, this, [this] { RoundBoxClick(); });
  connect(closeBtn_, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
  connect(pairBtn_, &QPushButton::clicked, this, [this] { PairBtnClick(); });
  connect(manualBtn_, &QPushButton::clicked, this, [this] { ManualBtnClick(); });
  connect(editBtn_, &QPushButton::clicked, this, [this] { EditDrawClick(); });
  connect(saveBtn_, &QPushButton::clicked, this, [this] { SaveDrawClick(); });
  connect(cancelBtn_, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(reOpenBtn_, &QPushButton::clicked, this, [this] { ReOpenBtnClick(); });
  connect(restoreBtn_, &QPushButton::clicked, this, [this] { RestoreBtnClick(); });
  // Both buttons share one handler: +1 registers all players and -1 unregisters them, each under
  // its own command.
  connect(regAllBtn_, &QPushButton::clicked, this, [this] { RegAllBtnClick(MainCommands::RegAll, 1); });
  connect(unRegAllBtn_, &QPushButton::clicked, this, [this] { RegAllBtnClick(MainCommands::UnRegAll, -1); });
  const std::array<MainCommands::Command, 3> barCommands = {
      MainCommands::McMahonBar, MainCommands::HandicapBar, MainCommands::NoviceBar};
  for (std::size_t b = 0; b < barBoxes_.size(); ++b) {
    // b and its command are captured by value. Each box passes its own command and itself to
    // BarClick.
    connect(barBoxes_[b], &QComboBox::activated, this,
            [this, b, command = barCommands[b]] { BarClick(command, barBoxes_[b]); });
  }
}

QWidget* TTarnelFrm::CommandWidget(MainCommands::Command command) const {
  // A number at or beyond MainCommands::Count gives null. Otherwise the row's widget is returned,
  // which is null for commands stored with only a menu action, such as FileNew.
  const int row = MainCommands::Number(command);
  if (row >= MainCommands::Count) return nullptr;
  return commandControls_[static_cast<std::size_t>(row)].widget;
}

QAction* TTarnelFrm::CommandAction(MainCommands::Command command) const {
  // Like CommandWidget but for the menu action. For example, FileOpen gives fileOpen_, while Find
  // gives null because it has only a button.
  const int row = MainCommands::Number(command);
  if (row >= MainCommands::Count) return nullptr;
  return commandControls_[static_cast<std::size_t>(row)].action;
}
