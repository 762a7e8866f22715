#pragma once
// The results grid: the boards of the viewed round, one row per board
// (number, Black's result and name, White's result and name), grouped by
// room, every room starting a new batch of five rows, so that the grid,
// five rows high, always shows one batch. The director types one key per
// board in either player's result column, in either case; the key gives
// both players' results, which are stored and written to the file at once,
// and the cursor moves on to the next board of the batch that still lacks a
// result. Delete gives the board back no result. The layout and key
// decisions are ResultLayout's.

#include "commands/CommandScope.h"
#include "mainwindow/ResultLayout.h"
#include "widgets/Grid.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ResGUI {

namespace ResultColumns = ResultLayout::ResultColumns;

// Values of GResGrid::Tag: whether the tournament's state lets results be
// typed now (set by the main window by state).
enum class ResultTags : std::uint8_t { Locked, Editable };

// What the results grid asks of the main window around it.
class ResultGridLink {
 public:
  virtual ~ResultGridLink() = default;

  // The statistics of the population box shown anew.
  virtual void ShowPopulation() = 0;
  // The Edit Player form shows its player again as the tournament now holds
  // him (his result changed).
  virtual void RefreshEditPlayer() = 0;
  // The draw panel's Cancel button captioned for the tournament's state.
  virtual void SetCancelCaption() = 0;
  // The Edit Player form holds unsaved changes (the message has been shown).
  virtual bool CheckEditPending(int message) = 0;

 protected:
  ResultGridLink() = default;
  ResultGridLink(const ResultGridLink&) = default;
  ResultGridLink& operator=(const ResultGridLink&) = default;
};

// The grid's links to the windows around it; a link left null is a window
// that is not there (every command runs, nothing to refresh).
struct ResGridLinks {
  MainCommands::CommandHost* commands = nullptr;
  ResultGridLink* window = nullptr;
};

class GResGrid;

// The one-letter edit box of a result field: it never keeps a typed
// character; a result key is entered at once, any other printable key is
// refused with a box.
class GResEdit final : public ToolsGUI::GEdit {
  Q_OBJECT

 public:
  GResEdit(ToolsGUI::GField* owner, GResGrid* grid);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // A typed character; true when consumed.
  bool KeyPress(char key);

  GResGrid* grid_;
};

// The in-cell editor of a result column (Black's or White's).
class GResult final : public ToolsGUI::GField {
 public:
  // Its edit box named "RESULTB" for column 1, "RESULTW" for column 3.
  GResult(GResGrid* grid, int column);
  ~GResult() override;
  GResult(const GResult&) = delete;
  GResult& operator=(const GResult&) = delete;

  void Show() override;
  void LoadEditor() override;
  void StoreCell() override;
  bool IsUnchanged() override;
  void KeyDown(int& key, Qt::KeyboardModifiers shift) override;

  // The edit box shows its saved text again, selected.
  void ShowSavedText();

 private:
  // Delete: the board given back no result.
  void DeleteResult();

  GResGrid* resGrid_;
};

class GResGrid final : public ToolsGUI::GGrid {
  Q_OBJECT

 public:
  // A grid of five columns in box, with its two result fields.
  GResGrid(QWidget* box, ToolsGUI::StatusLine* statusBar, const ResGridLinks& links);
  ~GResGrid() override;
  GResGrid(const GResGrid&) = delete;
  GResGrid& operator=(const GResGrid&) = delete;

  // Refills the whole grid for the viewed round; an edit under way ends
  // unstored (its row may be gone).
  void ShowRound();
  // Refills the row of board (number, names, results) and repaints it;
  // nothing when the board has no row.
  void ShowBoard(int board);
  // The current row becomes row, and black and white the slots of its
  // board; false and both 0 when the row shows no board.
  bool CurrentPair(int row, int& black, int& white);
  // Rows and columns sized to the client area: exactly five data rows.
  void Layout();
  // The rooms of the viewed round laid out (the tournament's room sizes
  // fitted to its boards first); returns the data rows they take.
  int RoomLayout();
  // The grid row of board; -1 when it has none.
  int RowOfBoard(int board) const;
  // The cursor's room, batch, board and row follow row.
  void SetCurrentRow(int row);

  // The key typed in the active result column, upper-cased, turned into both
  // players' texts and codes (kept in the grid); false for any other key,
  // which changes nothing.
  bool AcceptEnter(int key) override;

  // ResultTags::Editable while results may be typed (set by the main window
  // by state).
  ResultTags Tag = ResultTags::Locked;

 protected:
  void DrawCell(QPainter& painter, int column, int row, const QRect& rect,
                const ToolsGUI::CellState& state) override;
  bool SelectCell(int column, int row) override;
  void Click() override;
  void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
  void MouseDown(QMouseEvent* event) override;
  bool ColumnLeave(int reason) override;
  void OtherGridClicked() override;
  void PastLastRow() override;
  // The edited board's whole batch, as the director left it.
  void ScrollToField(ToolsGUI::GField& field) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class GResEdit;
  friend class GResult;

  // The texts and codes of the edit: from the row when an edit begins, from
  // a key accepted, and back from the row when a key could not be stored.
  void LoadRowTexts(int row);
  // A key that was not stored, or not wholly: the row shows the board as
  // the tournament holds it (a result the file did not take is back out of
  // memory), and so does the edit, without the typed key.
  void ShowStoredRow(int row);
  // A row showing a board, and whether its result is missing.
  bool IsBoardRow(int row) const;
  bool MissingAt(int row) const;
  // Some result of the round is still missing.
  static bool AnyMissing();
  // What the director does once an edit has ended: Enter for the next
  // batch of missing results, or nothing more when every result is in.
  static int NextStepMessage();
  // The batch of row shown from its first row, and the board that Enter
  // edits made current: row itself when its result is missing, else the
  // first missing one below it in the batch, else the next batch's (once
  // more from the top). False when no result is missing.
  bool SelectMissing(int row);
  // The next missing result from the batch after the cursor's (once more
  // from the top when needed) made current in the current column.
  bool NextMissing();
  // The next missing result below the cursor in its batch made current,
  // when the board just entered had none (wasMissing).
  bool NextMissingInBatch(bool wasMissing);
  // Stores the codes of the key just accepted for the board of field's row
  // inside the Results command: the file written, the row shown, the cursor
  // moved on to the next missing result of the batch. A result the file did
  // not take is reported, and the row and the edit stay as they were.
  void EnterResult(ToolsGUI::GField& field);
  // Runs store (true when the result of the board in row was stored and
  // shown) as the Results command. Refused while the Edit Player form holds
  // changes. A store that throws (a write the file would not take) is
  // reported once, with its own error; one that fails without throwing is
  // reported under function with message. Either way the row shows the
  // board as the tournament holds it.
  void StoreAsCommand(int row, std::int16_t function, std::int16_t message,
                      const std::function<bool()>& store);
  // The end of an edit by Enter in a result field.
  void EnterInField();
  // The Edit Player form holds unsaved changes (the director was told).
  bool EditPending();
  // Whether results may be typed now; refused with a box when not.
  bool MayEdit();
  // Loads one row from a board (0: a blank row).
  void FillRow(int row, int board);

  std::string blackText_ = ResultLayout::MissingText;
  std::string whiteText_ = ResultLayout::MissingText;
  ResultCode blackCode_ = ResultCodes::NoResult;
  ResultCode whiteCode_ = ResultCodes::NoResult;
  bool emptyRowSelected_ = false;
  ResultLayout::RoomTable rooms_;
  ResultLayout::Cursor cursor_;
  GResult* blackField_ = nullptr;
  GResult* whiteField_ = nullptr;
  MainCommands::CommandHost& commands_;
  ResultGridLink& window_;
};

}  // namespace ResGUI
