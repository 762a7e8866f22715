#pragma once
// The printed page of every printout: built on a page target and the name of
// the printing font, it reads the page's metrics, sets the margins, makes
// the base font (11 points of the printing font) and offers what the
// printouts draw: fonts by height, width and style, one-line fields in a
// box with nine alignments and "..." shortening, rows of TAB-separated
// cells, blocks of rows, the count of blocks of five rows a page holds, and
// lines, ticks, boxes and crosses. Coordinates are device units of the
// printable area (origin top left, x right, y down). Texts are 1252 bytes.
//
// A printout makes one sheet for its print job:
//   PrSheet sheet(target, fontFamily);
//   sheet.StartDoc(name);
//   for each page: sheet.StartPage(); ...drawing...; sheet.EndPage();
//   sheet.EndDoc();
// Every failure raises ETour with module "PrinterAPI" (Printing::RaiseError).

#include "printing/PagePlan.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PageTarget;

class PrSheet {
 public:
  // Style bits of a font.
  static constexpr std::uint8_t Bold = 1;
  static constexpr std::uint8_t Italic = 2;
  static constexpr std::uint8_t Underline = 4;
  static constexpr std::uint8_t StrikeOut = 8;

  // The face, size and style of the font last made (the base font at first).
  struct FontShape {
    QString face;
    int height = 0;  // cell height, device units
    int width = 0;   // average character width, device units (0: the face's own)
    std::uint8_t style = 0;
  };

  // On target's current page with the printing font family (a family this
  // machine lacks is replaced by one it has). Raises "The printer driver is
  // corrupt" (OPERATOR ERROR) for a page smaller than its printable area.
  PrSheet(PageTarget& target, const QString& fontFamily);
  // Ends a job left unfinished; raises nothing.
  ~PrSheet();
  PrSheet(const PrSheet&) = delete;
  PrSheet& operator=(const PrSheet&) = delete;

  // --- The print job --------------------------------------------------------
  // Starts the document of that name; the first page is open for drawing.
  void StartDoc(const std::string& name);
  // Starts a page: the first after StartDoc, a new page after that.
  void StartPage();
  // Ends the page being drawn.
  void EndPage();
  // Ends the document.
  void EndDoc();

  // --- Fonts -----------------------------------------------------------------
  // Refreshes logFont from the font selected now.
  void GetPrinterFont();
  // Selects font (nothing when it is the one selected) and reads its metrics.
  void SelFont(const QFont& font);
  // Makes a font of the sheet's face of that cell height and average
  // character width with the style bits, selects it and reads its metrics.
  // Raises "Font Params" for a width outside 1 to the printable width or a
  // height outside 1 to the printable height.
  void NewFont(int height, int width, std::uint8_t style);
  // Reads the selected font's average width, line height and style.
  void SetFontMetrics();
  // The size of text in the selected font.
  QSize TextExtent(const std::string& text) const;
  // The width of a blank in the selected font.
  int Blank() const;
  // The average character width of a bold font of that height in which
  // the column heads of a table stand apart: width, narrowed a few times at
  // most while a head and a blank of the font are wider than its columns
  // (Printing::HeadsOverflow). columns gives the table's columns while the
  // font tried is selected, for columns sized by texts in that font. The
  // font returned is left selected, and columns was last called for it.
  int FitHeads(int height, int width, const std::vector<Printing::Head>& heads,
               const std::function<std::vector<PrCell>()>& columns);

  // --- Text ---------------------------------------------------------------------
  // One line of text in the rectangle with alignment 0 to 8 (3 x vertical +
  // horizontal), cut until it fits as measured in the selected font, with
  // "..." when more than three characters stay (Printing::ShortenedField),
  // and clipped to the rectangle. Returns the height of the text.
  int DrawField(int alignment, const std::string& text, int left, int top, int right, int bottom);
  // DrawField with the cell's alignment and rectangle.
  int DrawCell(const PrCell& cell, const std::string& text);
  // The TAB-separated cells of text, each top left in its column between
  // edges[i] and edges[i + 1]; cells beyond the columns are left out.
  void DrawRow(int rowHeight, int y, const std::string& text, const std::vector<int>& edges);
  // A table at y: rows[0] the heading in bold, then each further row in the
  // normal weight, a half row height more after every fifth; widths are the
  // columns in characters of a font charsPerLine of which fill the margins.
  // A final "h" of a row (not of the heading) prints as the one-half sign.
  // y ends below the table. Raises "Font too large for test - please choose
  // another" (OPERATOR ERROR) when the font is wider than the page for
  // charsPerLine characters (or the line too narrow for charsPerLine
  // characters a unit wide) or higher than the row. A table continued from
  // an earlier page passes the number its rows[1] has in the whole table
  // as firstRow, so that the gaps still follow every fifth row of it.
  void PrintBlock(const std::vector<std::string>& rows, const std::vector<int>& widths, int fontHeight,
                  int charsPerLine, int rowHeight, int& y, int firstRow = 1);
  // How many blocks of five rows of a/b line heights of the selected font,
  // with gaps of d/b line heights between them, fit between the margins
  // below a header of that height.
  int BlocksThatFit(int a, int b, int header, int d) const;
  // How many of those rows a page holds (Printing::RowsPerPage).
  int RowsPerPage(int a, int b, int header, int d) const;

  // --- Lines ----------------------------------------------------------------------
  void MoveTo(int x, int y);
  // A line from the pen's place to (x, y) with the selected pen.
  void LineTo(int x, int y);
  // Selects a solid black pen of that width; returns the width before.
  int SelectPen(int width);
  // A tick: from the middle of the left side down to the middle of the
  // bottom, then up to the top-right corner.
  void DrawTick(int left, int top, int right, int bottom);
  // The outline of the rectangle, one closed line from (left, top). Note
  // the order of the edges: left, top, bottom, right.
  void DrawBox(int left, int top, int bottom, int right);
  // A cross of arms arm long about (x, y).
  void DrawCross(int x, int y, int arm);
  // L marks in the corners of the printable area, crosses of arms
  // MarginCrossArm long on the corners of the margins and a box on the
  // middle of the bottom margin.
  void CornerMarks();
  static constexpr int MarginCrossArm = 40;

  // --- Metrics ----------------------------------------------------------------------
  const FontShape& logFont() const { return logFont_; }
  const QFont& sheetFont() const { return sheetFont_; }  // the base font
  const QFont& curFont() const { return curFont_; }      // the font selected now
  int defCharWidth() const { return defCharWidth_; }     // of the base font
  int defLineHeight() const { return defLineHeight_; }   // of the base font
  int charWidth() const { return charWidth_; }           // of the selected font
  int lineHeight() const { return lineHeight_; }         // of the selected font
  std::uint8_t fontStyle() const { return fontStyle_; }  // style bits of the selected font
  int pixelsPerInchX() const { return page_.pixelsPerInchX; }
  int pixelsPerInchY() const { return page_.pixelsPerInchY; }
  int physWidth() const { return page_.physWidth; }
  int physHeight() const { return page_.physHeight; }
  int physOffsetX() const { return page_.physOffsetX; }
  int physOffsetY() const { return page_.physOffsetY; }
  int printWidth() const { return page_.printWidth; }
  int printHeight() const { return page_.printHeight; }
  int topMargin() const { return margins_.top; }
  int bottomMargin() const { return margins_.bottom; }
  int leftMargin() const { return margins_.left; }
  int rightMargin() const { return margins_.right; }

  // The family the sheet prints in: the one that prints the family asked
  // for when the machine has one (FontFaces::InstalledFamily), else one
  // that it has.
  static QString AvailableFamily(const QString& family);

 private:
  // A font of the sheet's face as shape describes it, sized for the device.
  QFont MakeFont(const FontShape& shape) const;
  // The painter, raising when no document is being drawn.
  QPainter& Painter(std::int16_t function);
  // Puts the selected font and pen on the painter again.
  void ApplyTools();

  PageTarget& target_;
  Printing::PageMetrics page_;
  Printing::PageMargins margins_;
  FontShape logFont_;
  QFont sheetFont_;
  QFont curFont_;
  int defCharWidth_ = 0;
  int defLineHeight_ = 0;
  int charWidth_ = 0;
  int lineHeight_ = 0;
  std::uint8_t fontStyle_ = 0;
  int penWidth_ = 1;
  int penX_ = 0;  // where the pen stands
  int penY_ = 0;
  bool pageStarted_ = false;  // a page of this document has been started
  QPainter ownPainter_;
  // The painter of the document: ownPainter_, or the target's own.
  QPainter* painter_ = &ownPainter_;
};
