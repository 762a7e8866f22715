#pragma once
// Reading a printout back from the PDF it was printed to: its text laid out
// as on the page, its page count, and pictures of its pages for a person to
// look at. The tools are poppler's (pdftotext, pdfinfo, pdftoppm,
// pdffonts).

#include "printing/PageTarget.h"

#include <QPageLayout>
#include <QString>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace PrintTest {

// A file name as Qt takes it.
inline QString Native(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

// A printout: a print file printed on a page target in a font family.
using Printout = void (*)(const std::filesystem::path& file, PageTarget& target, const QString& fontFamily);

// A family no machine has: the sheet prints in the machine's own font.
inline const QString NoSuchFamily = QStringLiteral("No Such Family Anywhere");

// Prints file with printout on an A4 PDF (or paper of the given size, in
// millimetres) in family; the text of the ETour it raised (checked to be an
// OPERATOR ERROR), empty when none was.
std::string PrintToPdf(Printout printout, const std::filesystem::path& file, const std::filesystem::path& pdf,
                       double paperWidth = 210, double paperHeight = 297,
                       const QString& family = NoSuchFamily);

// A text a printout drew: the page (from 0) and the rectangle it was drawn
// in, in points from the page's top left as pdftotext -bbox gives its
// words, the text it was given and the text as drawn (cut to fit).
struct DrawnField {
  int page = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
  std::string text;
  std::string shown;
};

// Prints file with printout on a PDF laid out as layout (paper, orientation
// and margins, as Setup Printer sets up a printer) in family; each text it
// draws goes to fields when given. The text of the ETour it raised
// (checked to be an OPERATOR ERROR), empty when none was.
std::string PrintOnLayout(Printout printout, const std::filesystem::path& file,
                          const std::filesystem::path& pdf, const QPageLayout& layout, const QString& family,
                          std::vector<DrawnField>* fields = nullptr);

// The face the printouts' layouts are measured for, and the standard
// printing font.
inline const QString Arial = QStringLiteral("Arial");

// True when the face with Arial's widths that scripts/install-deps.sh
// installs is here; a test that prints in Arial is skipped, with
// SkipWithoutArialWidths, where it is not.
bool HasArialWidthFace();
inline constexpr const char* SkipWithoutArialWidths =
    "Liberation Sans, a face with Arial's widths, is not installed (scripts/install-deps.sh installs "
    "fonts-liberation2)";

// A print file named name in the test folder holding lines, CR LF after each.
std::filesystem::path PrintFileOf(const std::string& name, const std::vector<std::string>& lines);

// The text of the PDF as pdftotext -layout gives it, pages separated by a
// form feed; empty when it cannot be read.
std::string PdfText(const std::filesystem::path& pdf);

// The text of each page.
std::vector<std::string> PdfPageTexts(const std::filesystem::path& pdf);

// The number of pages pdfinfo reports; -1 when it cannot be read.
int PdfPageCount(const std::filesystem::path& pdf);

// A word of a PDF page and its box, in points from the page's top left, as
// pdftotext -bbox gives it (the box of the font's ascent and descent).
struct PdfWord {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;

  bool operator==(const PdfWord&) const = default;
};

// The words of the first page, in pdftotext's order; none when it cannot be
// read.
std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf);

// The words of every page, page by page; none when it cannot be read.
std::vector<std::vector<PdfWord>> PdfPageWords(const std::filesystem::path& pdf);

// The first page's size as pdfinfo reports it ("595.276 x 841.89 pts
// (A4)"); empty when it cannot be read.
std::string PdfPageSize(const std::filesystem::path& pdf);

// The widths the PDF's pages give their lines, each once, in the units the
// printout draws in (its device's): what each line was stroked at. A line
// drawn with no width of its own given to the PDF is stroked at the PDF's
// hairline, or filled as a shape, and adds none.
std::set<double> PdfLineWidths(const std::filesystem::path& pdf);

// The PostScript names of the fonts the PDF uses, each once, without the
// tag that marks an embedded subset ("ABCDEF+DejaVuSans" is "DejaVuSans").
std::vector<std::string> PdfFontNames(const std::filesystem::path& pdf);

// The PostScript names of the installed faces of family (regular, bold,
// condensed and the rest), as the font configuration lists them; none for a
// name that is no family of its own.
std::vector<std::string> PostScriptNames(const QString& family);

// Renders every page at dotsPerInch to PNG files named name-1.png,
// name-2.png ... in the build folder's screenshots/; false when it fails.
bool PdfPictures(const std::filesystem::path& pdf, const std::string& name, int dotsPerInch = 60);

// The words of text in their order (runs of non-blank characters).
std::vector<std::string> Words(const std::string& text);

// The words of text one blank apart: the words of a printed line compared
// whatever room the layout left between them.
std::string Flat(const std::string& text);

// True when every one of words appears in text, each after the one before.
bool InOrder(const std::string& text, const std::vector<std::string>& words);

}  // namespace PrintTest
