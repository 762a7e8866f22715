/*
 * Turns a printout's drawing calls into painting on a PageTarget. PrSheet borrows the target's
 * painter or begins its own, keeps the current font with its measured average width and line
 * height, and passes these and its margins to the Printing page arithmetic. Calls run StartDoc,
 * then StartPage for each page, then EndDoc. Drawing needs an active painter, and Painter raises a
 * Software error without one. Every font change measures the font again on the device, and later
 * sizes and page plans use those figures.
 */
#include "printing/PrSheet.h"

#include "printing/FontFaces.h"
#include "printing/PageTarget.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QFontDatabase>
#include <QPen>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using Printing::RaiseError;

// The points of the base font.
constexpr int BasePoints = 11;
constexpr int PointsPerInch = 72;
// The widest a font may be stretched, in per cent of its own width.
constexpr int MostStretch = 4000;
// How many times a font's pixel size is corrected towards the cell height.
constexpr int SizeCorrections = 4;
// How many times the column heads' font is narrowed at most to fit them.
constexpr int HeadNarrowings = 4;

// Qt's flags for the nine alignments, always one line.
int AlignmentFlags(int alignment) {
  static constexpr int Horizontal[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static constexpr int Vertical[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  // An alignment outside 0 to 8 falls back to 0, top left. Example: 5 gives Horizontal[2], right,
  // and Vertical[1], middle.
  if (alignment < 0 || alignment > 8) alignment = 0;
  return Qt::TextSingleLine | Horizontal[alignment % 3] | Vertical[alignment / 3];
}

[[noreturn]] void TooLargeForBlock() {
  RaiseError(ErrorClasses::Operator, TextId::FunctionPrintBlock, TextId::MessageFontTooLargeForTest);
}

// text up to its first NUL.
std::string UpToNul(const std::string& text) { return text.substr(0, text.find(Tools::CharConstants::Nul)); }

}  // namespace

PrSheet::PrSheet(PageTarget& target, const QString& fontFamily)
    : target_(target), page_(target.Metrics()), margins_(Printing::MarginsOf(page_)) {
  logFont_.face = AvailableFamily(fontFamily);
  // The base line height is 11 points at the vertical resolution: at 600 dpi, 600 * 11 / 72 = 91
  // units in integer division.
  logFont_.height = page_.pixelsPerInchY * BasePoints / PointsPerInch;
  if (logFont_.height < 1)
    RaiseError(ErrorClasses::Software, TextId::FunctionPrSheet, TextId::MessageMetrics);
  sheetFont_ = MakeFont(logFont_);
  curFont_ = sheetFont_;
  SetFontMetrics();
  defCharWidth_ = charWidth_;
  defLineHeight_ = lineHeight_;
}

PrSheet::~PrSheet() {
  // A target's own painter is the target's to end.
  if (ownPainter_.isActive()) ownPainter_.end();
}

// --- The print job ---------------------------------------------------------------

void PrSheet::StartDoc(const std::string& name) {
  // An active painter means a document is already open, so starting another is a software error.
  if (painter_->isActive() || !target_.BeginDocument(name)) {
    RaiseError(ErrorClasses::Software, TextId::FunctionStartDoc, TextId::MessagePrintApiFailed);
  }
  QPainter* shared = target_.DocumentPainter();
  painter_ = shared != nullptr ? shared : &ownPainter_;
  // A shared painter must already have been begun by the target; the sheet's own painter is begun
  // here on the target's device.
  if (shared != nullptr ? !shared->isActive() : !ownPainter_.begin(&target_.Device())) {
    RaiseError(ErrorClasses::Software, TextId::FunctionStartDoc, TextId::MessagePrintApiFailed);
  }
  // The first StartPage then paints on the page the document opened with, instead of asking for a
  // new one.
  pageStarted_ = false;
  ApplyTools();
}

void PrSheet::StartPage() {
  QPainter& painter = Painter(TextId::FunctionStartPage);
  // Only later pages are turned. NewPage may end and begin the painter again, which loses font and
  // pen, so ApplyTools follows.
  if (pageStarted_ && (!target_.NewPage(painter) || !painter.isActive())) {
    RaiseError(ErrorClasses::Software, TextId::FunctionStartPage, TextId::MessagePrintApiFailed);
  }
  pageStarted_ = true;
  ApplyTools();
}

// EndPage only checks for an active painter; the page is turned by the next StartPage.
void PrSheet::EndPage() { Painter(TextId::FunctionEndPage); }

void PrSheet::EndDoc() {
  if (!target_.EndDocument(Painter(TextId::FunctionEndDoc))) {
    RaiseError(ErrorClasses::Software, TextId::FunctionEndDoc, TextId::MessagePrintApiFailed);
  }
}

// --- Fonts ----------------------------------------------------------------------------

QString PrSheet::AvailableFamily(const QString& family) {
  // The family falls back from the installed face to the system's general font, then to the first
  // known family. When no family is listed, the general font's name is returned anyway.
  if (QString installed = FontFaces::InstalledFamily(family); !installed.isEmpty()) return installed;
  const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  if (QFontDatabase::hasFamily(general)) return general;
  const QStringList all = QFontDatabase::families();
  return all.isEmpty() ? general : all.front();
}

QFont PrSheet::MakeFont(const FontShape& shape) const {
  QPaintDevice* device = &target_.Device();
  QFont font(shape.face);
  font.setWeight((shape.style & Bold) != 0 ? QFont::Bold : QFont::Normal);
  font.setItalic((shape.style & Italic) != 0);
  font.setUnderline((shape.style & Underline) != 0);
  font.setStrikeOut((shape.style & StrikeOut) != 0);
  // The height asked for is that of the whole line (the cell), which is
  // more than Qt's pixel size of the letters: shrink until the line fits.
  int pixels = std::max(1, shape.height);
  font.setPixelSize(pixels);
  for (int i = 0; i < SizeCorrections; ++i) {
    const int line = QFontMetrics(font, device).height();
    if (line <= shape.height || pixels <= 1) break;
    pixels = std::max(1, std::min(pixels - 1, pixels * shape.height / line));
    font.setPixelSize(pixels);
  }
  if (shape.width > 0) {
    const int natural = QFontMetrics(font, device).averageCharWidth();
    if (natural > 0) {
      // Stretch is a percentage of the natural average width: wanting 30 where the font measures
      // 40 gives 75, kept within 1 to MostStretch.
      const long stretch = std::lround(100.0 * shape.width / natural);
      font.setStretch(static_cast<int>(std::clamp(stretch, 1L, static_cast<long>(MostStretch))));
    }
  }
  return font;
}

void PrSheet::GetPrinterFont() {
  // Records the current font's measured width and height, not the ones last asked for.
  logFont_.face = curFont_.family();
  logFont_.height = lineHeight_;
  logFont_.width = charWidth_;
  logFont_.style = fontStyle_;
}

void PrSheet::SelFont(const QFont& font) {
  if (font == curFont_) return;
  curFont_ = font;
  if (painter_->isActive()) painter_->setFont(curFont_);
  SetFontMetrics();
}

void PrSheet::NewFont(int height, int width, std::uint8_t style) {
  if (width < 1 || width > page_.printWidth || height < 1 || height > page_.printHeight) {
    RaiseError(ErrorClasses::Software, TextId::FunctionNewFont, TextId::MessageFontParams);
  }
  logFont_.height = height;
  logFont_.width = width;
  logFont_.style = style;
  curFont_ = MakeFont(logFont_);
  if (painter_->isActive()) painter_->setFont(curFont_);
  SetFontMetrics();
}

void PrSheet::SetFontMetrics() {
  const QFontMetrics metrics(curFont_, &target_.Device());
  if (metrics.height() < 1)
    RaiseError(ErrorClasses::Software, TextId::FunctionSetFontMetrics, TextId::MessageFontApi);
  charWidth_ = metrics.averageCharWidth();
  lineHeight_ = metrics.height();
  fontStyle_ = static_cast<std::uint8_t>(
      (curFont_.weight() >= QFont::Bold ? Bold : 0) | (curFont_.italic() ? Italic : 0) |
      (curFont_.underline() ? Underline : 0) | (curFont_.strikeOut() ? StrikeOut : 0));
}

QSize PrSheet::TextExtent(const std::string& text) const {
  const QFontMetrics metrics(curFont_, &target_.Device());
  // The width is the text's horizontal advance in the current font; the height is the font's line
  // height, whatever the text.
  return QSize(metrics.horizontalAdvance(Tools::ToAnsi(text)), metrics.height());
}

int PrSheet::Blank() const { return TextExtent(Tools::TextConstants::Blank).width(); }

int PrSheet::FitHeads(int height, int width, const std::vector<Printing::Head>& heads,
                      const std::function<std::vector<PrCell>()>& columns) {
  // Each try builds the bold font at the tried width and asks for the columns again before
  // measuring the heads. The font left in effect is that of the last try, which is for the width
  // returned.
  return Printing::NarrowToFit(width, HeadNarrowings, [&](int charWidth) {
    NewFont(height, charWidth, Bold);
    return Printing::HeadsOverflow(heads, columns(), Blank(),
                                   [this](const std::string& text) { return TextExtent(text).width(); });
  });
}

// --- Text ---------------------------------------------------------------------------------

int PrSheet::DrawField(int alignment, const std::string& text, int left, int top, int right, int bottom) {
  QPainter& painter = Painter(TextId::FunctionPrSheet);
  // The text is shortened by measuring it in the current font against the field's width, so what
  // is drawn fits.
  const std::string shown = Printing::ShortenedField(
      text, right - left, [this](const std::string& piece) { return TextExtent(piece).width(); });
  const QRect rectangle(left, top, right - left, bottom - top);
  QRect drawn;
  painter.drawText(rectangle, AlignmentFlags(alignment), Tools::ToAnsi(shown), &drawn);
  target_.FieldDrawn(rectangle, text, shown);
  return drawn.height();
}

int PrSheet::DrawCell(const PrCell& cell, const std::string& text) {
  return DrawField(cell.alignment, text, cell.left, cell.top, cell.right, cell.bottom);
}

void PrSheet::DrawRow(int rowHeight, int y, const std::string& text, const std::vector<int>& edges) {
  // edges holds one entry more than there are columns: each column's left and the last one's
  // right.
  const int columns = static_cast<int>(edges.size()) - 1;
  if (columns < 1) return;
  // Text after a NUL is dropped, and the rest is split at TABs into at most one field per column;
  // empty fields draw nothing.
  const std::vector<std::string> cells = Printing::LineFields(UpToNul(text), columns);
  for (int i = 0; i < columns; ++i) {
    if (cells[static_cast<std::size_t>(i)].empty()) continue;
    // Each field ends one unit before the next column's left edge and one unit above the next row.
    DrawField(0, cells[static_cast<std::size_t>(i)], edges[static_cast<std::size_t>(i)], y,
              edges[static_cast<std::size_t>(i) + 1] - 1, y + rowHeight - 1);
  }
}

void PrSheet::PrintBlock(const std::vector<std::string>& rows, const std::vector<int>& widths, int fontHeight,
                         int charsPerLine, int rowHeight, int& y, int firstRow) {
  if (charsPerLine < 1)
    RaiseError(ErrorClasses::Software, TextId::FunctionPrintBlock, TextId::MessageFontParams);
  // Example: margins at 300 and 4700 with 80 characters give (4700 - 300) / 80 = 55 units a
  // character.
  const int characterWidth = (margins_.right - margins_.left) / charsPerLine;
  // A line too narrow for a character a unit wide is the font's fault on
  // this page, as a font too wide is; not a fault of the program.
  if (characterWidth < 1) TooLargeForBlock();
  NewFont(fontHeight, characterWidth, Bold);
  // The checks use the width and line height measured for the font as built, which can differ from
  // those asked for.
  if (charWidth_ * charsPerLine > page_.printWidth || lineHeight_ > rowHeight) TooLargeForBlock();
  std::vector<int> edges{margins_.left};
  // Column edges step from the left margin by each width, in characters, times the measured
  // average width.
  for (int width : widths) edges.push_back(edges.back() + width * charWidth_);
  if (rows.empty()) return;
  // The first row is the heading and is drawn bold; the rows after it use the plain font.
  DrawRow(rowHeight, y, rows.front(), edges);
  y += rowHeight;
  NewFont(fontHeight, characterWidth, 0);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::string row = rows[i];
    // A trailing 'h' is printed as the half sign.
    if (!row.empty() && row.back() == 'h') row.back() = Tools::CharConstants::HalfSign;
    DrawRow(rowHeight, y, row, edges);
    y += rowHeight;
    // Half a row follows table rows 5, 10 and so on: with firstRow 1 after i = 5, 10; with
    // firstRow 3 after i = 3, 8.
    if ((firstRow - 1 + static_cast<int>(i)) % 5 == 0) y += rowHeight / 2;
  }
}

int PrSheet::BlocksThatFit(int a, int b, int header, int d) const {
  return Printing::BlocksThatFit(a, b, header, d, lineHeight_, margins_.top, margins_.bottom);
}

int PrSheet::RowsPerPage(int a, int b, int header, int d) const {
  return Printing::RowsPerPage(a, b, header, d, lineHeight_, margins_.top, margins_.bottom);
}

// --- Lines ------------------------------------------------------------------------------------

void PrSheet::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void PrSheet::LineTo(int x, int y) {
  Painter(TextId::FunctionPrSheet).drawLine(penX_, penY_, x, y);
  MoveTo(x, y);
}

int PrSheet::SelectPen(int width) {
  const int before = penWidth_;
  // Widths under 1 become 1. The pen reaches the painter now only while it is active; otherwise
  // StartDoc or StartPage applies it.
  penWidth_ = std::max(1, width);
  if (painter_->isActive()) ApplyTools();
  return before;
}

void PrSheet::DrawTick(int left, int top, int right, int bottom) {
  // The tick runs from the left middle down to the bottom centre, then up to the top right.
  MoveTo(left, (top + bottom) / 2);
  LineTo((left + right) / 2, bottom);
  LineTo(right, top);
}

void PrSheet::DrawBox(int left, int top, int bottom, int right) {
  MoveTo(left, top);
  LineTo(right, top);
  LineTo(right, bottom);
  LineTo(left, bottom);
  LineTo(left, top);
}

void PrSheet::DrawCross(int x, int y, int arm) {
  MoveTo(x - arm, y);
  LineTo(x + arm, y);
  MoveTo(x, y - arm);
  LineTo(x, y + arm);
}

void PrSheet::CornerMarks() {
  constexpr int Leg = 20;
  constexpr int Arm = MarginCrossArm;
  const int w = page_.printWidth;
  const int h = page_.printHeight;
  // Each corner mark is an L of Leg units along the printable area's edges, with the last pixel at
  // w - 1 and h - 1.
  const int corners[4][3][2] = {{{0, Leg}, {0, 0}, {Leg, 0}},
                                {{w - 1, Leg}, {w - 1, 0}, {w - Leg, 0}},
                                {{w - 1, h - Leg}, {w - 1, h - 1}, {w - Leg, h - 1}},
                                {{Leg, h - 1}, {0, h - 1}, {0, h - Leg}}};
  for (const auto& mark : corners) {
    MoveTo(mark[0][0], mark[0][1]);
    LineTo(mark[1][0], mark[1][1]);
    LineTo(mark[2][0], mark[2][1]);
  }
  // Crosses mark the four corners of the margins, and a box 2 * Arm wide marks the middle of the
  // bottom margin.
  DrawCross(margins_.left, margins_.top, Arm);
  DrawCross(margins_.right, margins_.top, Arm);
  DrawCross(margins_.left, margins_.bottom, Arm);
  DrawCross(margins_.right, margins_.bottom, Arm);
  const int mid = (margins_.left + margins_.right) / 2;
  DrawBox(mid - Arm, margins_.bottom - Arm, margins_.bottom + Arm, mid + Arm);
}

// --- Helpers ------------------------------------------------------------------------------------

QPainter& PrSheet::Painter(std::int16_t function) {
  // Every drawing call goes through here, so a call without an active painter raises a Software
  // error with the caller's function text.
  if (!painter_->isActive()) RaiseError(ErrorClasses::Software, function, TextId::MessageDc);
  return *painter_;
}

void PrSheet::ApplyTools() {
  painter_->setFont(curFont_);
  // A painter passes a pen on to its device only when it differs from the
  // pen the painter holds. A new painter holds the default pen, which the
  // pen of width 1 equals, and the device would draw its own hairline in
  // its place; no pen first makes every pen reach the device.
  painter_->setPen(Qt::NoPen);
  painter_->setPen(QPen(Qt::black, penWidth_, Qt::SolidLine));
  painter_->setBrush(Qt::NoBrush);
}
