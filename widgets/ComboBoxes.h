#pragma once
// Two boxes the dialogs derive their own from: a combo box that completes
// what the director types from its list, and a list box whose items are
// TAB-separated fields drawn in fixed columns.

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QFontMetrics;
class QKeyEvent;
class QPainter;
class QStyleOptionViewItem;
class QWheelEvent;

namespace RegPanelGUI {

// An editable combo box with type-ahead: as the director types, the text is
// completed with the first item that begins with it, ignoring case, and the
// added tail is selected so that typing on replaces it. An edit that only
// removes characters (Backspace, Delete, Cut) is never completed again, so a
// completed name can be shortened. Nothing typed is ever added to the list.
class MComboBox : public QComboBox {
  Q_OBJECT

 public:
  // An empty combo box in owner (also its parent; may be null); the layout
  // of its form places it.
  explicit MComboBox(QWidget* owner);

  // Makes the first item whose text begins with text, ignoring case, the
  // current item and returns true; without one (always for an empty text)
  // the current index becomes -1 and the result is false. Like any change of
  // the current item, this shows that item's text (none for -1).
  virtual bool FindPrefix(const QString& text);

  // Appends an item given in 1252 bytes; the text in the box stays (where
  // QComboBox::addItem would show the first item added to an empty box).
  void AddText(const std::string& item);
  // The text in the box as 1252 bytes.
  std::string Text() const;

 protected:
  // Called after each edit the director makes (never for text set by the
  // program): runs the type-ahead. Overrides may call it for the type-ahead.
  virtual void TextChanged();
  // Called when the director chooses item index from the list (or with the
  // arrow keys): shows that item's text without running TextChanged.
  virtual void ItemSelected(int index);
  // Sets the text in the box without TextChanged running for it.
  void SetTextQuietly(const QString& text);

 private:
  class TypeAheadEdit;

  // The line edit's edit signal: notes what the edit did, then TextChanged.
  void OnTextEdited();
  // Shows typed as it is, caret at its end, nothing selected.
  void KeepTyped(const QString& typed);

  TypeAheadEdit* edit_;       // the line edit, owned by the combo box
  bool quiet_ = false;        // true while the text is set by the program
  bool removedOnly_ = false;  // the last edit removed characters and added none
};

// Where one field of a list-box item is drawn: x within the item, the x at
// which it is cut off (-1: the item's right edge), and its text.
struct ItemField {
  int x = 0;
  int right = -1;
  QString text;
};

// The fields of item text for the column positions (x of each column within
// the item): split at TABs into at most one field per column, each cut at
// its first CR LF, field i at positions[i] + 2 and cut where the next column
// begins. Without columns the whole text is one field at 2.
std::vector<ItemField> ItemFieldLayout(const QString& text, const std::vector<int>& positions);

// Column positions that show lines (TAB-separated fields, as
// ItemFieldLayout splits them) whole in a font: each column at its designed
// position, or further right where the widest field of the column before it
// needs the room (gap pixels to spare); and the item width that shows the
// widest field of the last column whole, at least the last position.
struct FittedColumns {
  std::vector<int> positions;
  int width = 0;
};
FittedColumns FitColumns(const std::vector<int>& designed, const QStringList& lines,
                         const QFontMetrics& metrics, int gap);

// Paints one list-box item: its background in the selection colours when it
// is selected, else the base colour, then the fields on it. No focus frame.
void PaintItemFields(QPainter* painter, const QStyleOptionViewItem& option,
                     const std::vector<ItemField>& fields);

// A list box whose items are lines of TAB-separated fields drawn at fixed
// column positions. Created hidden and unsorted, with a fixed item height;
// the selected item is drawn in the palette's selection colours and no item
// ever shows a focus frame. The mouse wheel never scrolls it. The box wants
// the arrows, Tab, Enter and Esc: they reach keyPressEvent and go no further
// (no focus change, no default or cancel button).
class MListBox : public QListWidget {
  Q_OBJECT

 public:
  // positions: the x of each column within an item, one per column, copied;
  // none draws each item's whole text. With columns the box is five items
  // high and as wide as the last position.
  MListBox(QWidget* owner, std::vector<int> positions);

  // Keeps the items sorted by their text, ignoring case, when true.
  void SetSorted(bool sorted);

  // Appends a line given in 1252 bytes (in its sorted place when sorted).
  void AddLine(const std::string& line);
  // The line of item row as 1252 bytes; empty for a row that does not exist.
  std::string Line(int row) const;

  // The height of every item in pixels.
  int ItemHeight() const;
  // The x of each column within an item, as given.
  const std::vector<int>& Columns() const { return positions_; }
  // Draws the items at new column positions from now on (a list whose
  // lines change may need its columns moved to show them whole).
  void SetColumns(std::vector<int> positions);

 protected:
  // The box's own key handling (list navigation; the special keys it wants
  // end here). Derived boxes that override keyPressEvent call it for the
  // keys they do not handle themselves.
  void KeyDown(QKeyEvent* event);

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<int> positions_;  // x of each column within an item
};

}  // namespace RegPanelGUI
