#pragma once
// The name field of the Edit Player form: an edit box for the name, a
// drop-down button inside its right end and a drop-down list of known
// players, one TAB-separated line each (name, grade, club, country and,
// from the known-players file, a rating), drawn in columns. While the
// director types, the name is completed from the first line that begins
// with the typed text, ignoring case, the added part selected so that the
// next key replaces it; for a new player the grade, club and country of
// that line are filled into the form, and a rating gives a grade and a note
// of its own. The arrow and page keys in the edit move through the list
// without opening it. A deletion that reaches the end of the text is never
// completed again at once, so a completed name can be shortened. The edit
// holds no more characters than the tournament file keeps of a name.

#include "playereditor/FieldOwner.h"
#include "widgets/ComboBoxes.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace PlayerEditGUI {

class GNameBox;

// What the name box asks of the form besides the common part.
class GNameBoxOwner : public virtual GFieldOwner {
 public:
  // Checks the name the director leaves the edit with; when accepted the
  // name box shows it in its normal form (GNameBox::SetName) and the result
  // is true, else the name error is left pending.
  virtual bool AcceptName(const QString& text) = 0;
  // The grade, club and country of a known player chosen for a new player
  // into their boxes (prefix match in each box's list), the group and note
  // emptied, then the grade checked, shown in its normal form and the
  // scores recomputed for it (also when the box showed that grade before).
  virtual void FillFromKnownPlayer(const QString& grade, const QString& club, const QString& country) = 0;
  // The grade a known player's rating gives into the grade box (prefix
  // match) and note ("[12.3k] <11k>") into the note box; the scores shown
  // are those of that grade.
  virtual void ShowRatedGrade(const QString& grade, const QString& note) = 0;
  // A new player's typed name begins no known line: the model's grade,
  // club, country, group and note back into their boxes and 0 shown as both
  // scores.
  virtual void RestoreDefaults() = 0;
  // Sets the form's changed fields to exactly mask (bit k: EditFields k).
  virtual void SetChangedFields(std::uint32_t mask) = 0;
  // The form's Auto Completion box is checked.
  virtual bool AutoCompletion() const = 0;
};

// The name edit.
class GNameEd final : public QLineEdit {
  Q_OBJECT

 public:
  // Hidden, empty, with a tab stop, in parent.
  GNameEd(GNameBox* box, QWidget* parent);

  // Sets the text without EdChange running for it.
  void SetTextQuiet(const QString& text);
  // Selects length characters from start; negative values count as 0.
  void SelectText(int start, int length);
  // Esc: the model's name back, caret at its end, the name's changed bit
  // and any pending field error cleared.
  void RestoreName();

  // The selection start and length as the director sees them: with nothing
  // selected the caret and 0.
  int SelStart() const;
  int SelLength() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Every key first: list moves, Enter, Esc; the rest to the edit.
  void EdKeyDown(QKeyEvent* event);
  // A click into the edit: the list follows the text; the first click after
  // entering selects the whole name.
  void EdClick();
  // The director changed the text: the change bit, then the completion.
  void EdChange();
  void EdEnter();
  // Leaving the edit: the form checks the name.
  void EdExit();
  // The edit's own handling of a key.
  void PlainKeyDown(QKeyEvent* event);
  // The edit shows another name than the model's, or the name error is
  // pending: Esc has a name to put back (else it closes the form).
  bool HasNameToRestore() const;

  GNameBox* box_;
  bool selectAllOnClick_ = false;  // the next click selects the whole text
  bool deleting_ = false;          // the key being handled deletes up to the end
  GFocusTrack focusTrack_;
};

// The drop-down list of known players.
class GNameList final : public RegPanelGUI::MListBox {
  Q_OBJECT

 public:
  // Hidden, unsorted, a fixed item height; columns: the x of the name,
  // grade, club and country within a line.
  GNameList(GNameBox* box, QWidget* parent, const std::vector<int>& columns);

  // Hides the list and gives the focus to the edit.
  void HideList();
  void CloseList();
  // The chosen line into the edit and, for a new player, into the form.
  void ApplyChosen();
  // Selects the first line that begins with text, ignoring case, keeping
  // the selected line when it does: true. False, no line selected, when
  // none does; an empty text gives false and keeps the selection.
  bool FindPrefix(const QString& text);
  // Moves the selection by delta lines, clamped; with none selected a
  // negative delta selects the first line and a positive one the last.
  void MoveSelection(int delta);
  // Moves the selection a page up (direction < 0) or down (> 0).
  void MovePage(int direction);
  // A line was chosen (a click, Tab or Enter in the list, or the edit's
  // arrow and page keys): the list hidden, the line applied, the name
  // shown in its normal form and selected.
  void ListClick();
  void SetSortedList(bool on);

  // The lines in list order.
  QStringList Lines() const;
  void SetLines(const QStringList& lines);
  // The width that shows the last column of every line whole, scroll bar
  // and frame included.
  int WidthForLines() const;
  // Whole lines in view at a time.
  int VisibleLines() const { return visibleLines_; }
  void SetVisibleLines(int lines) { visibleLines_ = lines; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The list's keys: Tab and Enter choose, Esc closes, the rest move.
  void ListKeyDown(QKeyEvent* event);

  GNameBox* box_;
  int visibleLines_ = 1;
  int lastColumn_;  // the x of the country column within a line
};

// The drop-down button: a small downward triangle, no caption, no tab stop.
class GNamePip final : public QPushButton {
  Q_OBJECT

 public:
  GNamePip(GNameBox* box, QWidget* parent);

  // The triangle as the button's icon, sized to the button.
  void DrawGlyph();
  // Opens the list on the selected line, or closes an open one.
  void PipClick();

 protected:
  // The triangle follows the button's size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  GNameBox* box_;
};

// The composite (see the top of this file). It owns its three controls:
// the edit and the list are children of the widget it was given, the
// button a child of the edit, inside its right end. The owner's layout
// places the edit; the list opens under it.
class GNameBox final {
 public:
  // In parent: the edit at least as wide as designed, the button inside
  // it, the list seven lines high. columns: see GNameList. Enabled, hidden.
  GNameBox(QWidget* parent, GNameBoxOwner* owner, const std::vector<int>& columns);
  ~GNameBox();
  GNameBox(const GNameBox&) = delete;
  GNameBox& operator=(const GNameBox&) = delete;

  // Enables or disables edit, button and list.
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  // Edit and button shown, list hidden.
  void ShowBox();
  // The list under the edit, its top on the edit's bottom line, at least as
  // wide as the edit, kept inside its parent.
  void PlaceList();
  // The edit's text without completion; the list's selection the first
  // line that begins with it (none for an empty text, the first line when
  // no line begins with it).
  void SetName(const QString& text);
  QString Name() const;

  GNameEd* Edit() const { return edit_; }
  GNameList* List() const { return list_; }
  GNamePip* Pip() const { return pip_; }
  GNameBoxOwner* Owner() const { return owner_; }

 private:
  GNameBoxOwner* owner_;
  bool enabled_ = false;
  QPointer<GNamePip> pip_;
  QPointer<GNameList> list_;
  QPointer<GNameEd> edit_;
};

}  // namespace PlayerEditGUI
