/*
 * Runs test printouts onto PDF files and reads those files back, mostly through the poppler tools
 * pdftotext, pdfinfo, pdffonts and pdftoppm, and for line widths by scanning the file's compressed
 * streams directly. PrintToPdf and PrintOnLayout build a PdfPageTarget, PrintOnLayout optionally
 * wraps it in FieldsTarget to record where each text was drawn, and both pass it to Raised, which
 * turns a raised ETour into its text. The readers work on the written file afterwards. Each one
 * that goes through Run gets an empty string when the tool fails, and turns that into an empty
 * result or -1. Words, Flat and InOrder compare extracted text while ignoring spacing.
 */
#include "PdfReadBack.h"

#include "common/TestFolder.h"
#include "guisupport/Screenshots.h"
#include "tools/ETour.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <sstream>

namespace PrintTest {

namespace {

// The standard output of a program run to its end; empty when it fails.
QString Run(const QString& program, const QStringList& arguments) {
  // Waits at most 60 seconds. A timeout, a crash and a nonzero exit all give the same empty
  // string, so callers cannot tell a failure from a tool that printed nothing.
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return QString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of the pages that pdftotext -bbox reads with arguments, page by
// page.
std::vector<std::vector<PdfWord>> WordsOfPages(const std::filesystem::path& pdf, QStringList arguments) {
  // The alternation matches either a page start, which opens a new page, or a word element, whose
  // four coordinates and text are captured. The text is taken raw, with no entity decoding.
  static const QRegularExpression item(
      QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  std::vector<std::vector<PdfWord>> pages;
  // -bbox goes first so the caller's page-range arguments follow it, then the file, then "-" to
  // write to standard output.
  arguments.prepend(QStringLiteral("-bbox"));
  arguments << Native(pdf) << QStringLiteral("-");
  const QString boxes = Run(QStringLiteral("pdftotext"), arguments);
  for (auto match = item.globalMatch(boxes); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    if (found.captured(0).startsWith(QStringLiteral("<page"))) {
      pages.emplace_back();
    } else if (!pages.empty()) {
      pages.back().push_back({found.captured(5).toStdString(), found.captured(1).toDouble(),
                              found.captured(2).toDouble(), found.captured(3).toDouble(),
                              found.captured(4).toDouble()});
    }
  }
  return pages;
}

// Pages of a PDF, and every text drawn on them kept as a DrawnField.
class FieldsTarget final : public PageTarget {
 public:
  FieldsTarget(PdfPageTarget& pdf, std::vector<DrawnField>* fields) : pdf_(pdf), fields_(fields) {}

  QPaintDevice& Device() override { return pdf_.Device(); }
  Printing::PageMetrics Metrics() const override { return pdf_.Metrics(); }
  bool BeginDocument(const std::string& name) override {
    // page_ counts the NewPage calls since BeginDocument, so a field drawn before the first
    // NewPage is recorded on page 0.
    page_ = 0;
    return pdf_.BeginDocument(name);
  }
  bool NewPage(QPainter& painter) override {
    ++page_;
    return pdf_.NewPage(painter);
  }
  bool EndDocument(QPainter& painter) override { return pdf_.EndDocument(painter); }
  void FieldDrawn(const QRect& rectangle, const std::string& text, const std::string& shown) override {
    // With no vector, nothing is recorded, but every other call is still forwarded to the PDF
    // target.
    if (fields_ == nullptr) return;
    // Device units of the printable area, which starts the offset into the
    // paper, to points from the paper's corner.
    const Printing::PageMetrics page = pdf_.Metrics();
    // For example, with physOffsetX 50, a field x of 100 and 600 dots per inch, the result is (50
    // + 100) * 72 / 600 = 18 points.
    const auto x = [&](int units) { return (page.physOffsetX + units) * 72.0 / page.pixelsPerInchX; };
    const auto y = [&](int units) { return (page.physOffsetY + units) * 72.0 / page.pixelsPerInchY; };
    fields_->push_back({page_, x(rectangle.x()), y(rectangle.y()), x(rectangle.x() + rectangle.width()),
                        y(rectangle.y() + rectangle.height()), text, shown});
  }

 private:
  PdfPageTarget& pdf_;
  std::vector<DrawnField>* fields_;
  int page_ = 0;
};

// Runs printout on target; the text of the ETour it raised (checked to be
// an OPERATOR ERROR), empty when none was.
std::string Raised(Printout printout, const std::filesystem::path& file, PageTarget& target,
                   const QString& family) {
  try {
    printout(file, target, family);
  } catch (const ToolsGUI::ETour& e) {
    // An error of another class fails the test, but its text is still returned.
    EXPECT_EQ(e.errorClass(), ErrorClasses::Operator);
    return e.what();
  }
  return std::string();
}

}  // namespace

std::string PrintToPdf(Printout printout, const std::filesystem::path& file, const std::filesystem::path& pdf,
                       double paperWidth, double paperHeight, const QString& family) {
  PdfPageTarget target(Native(pdf));
  target.SetPaperSize(paperWidth, paperHeight);
  return Raised(printout, file, target, family);
}

std::string PrintOnLayout(Printout printout, const std::filesystem::path& file,
                          const std::filesystem::path& pdf, const QPageLayout& layout, const QString& family,
                          std::vector<DrawnField>* fields) {
  // The vector is cleared before the layout can be refused, so no entries from an earlier run
  // survive.
  if (fields != nullptr) fields->clear();
  PdfPageTarget pdfTarget(Native(pdf));
  // A refused layout is returned as text, like a raised error, so callers check it the same way.
  if (!pdfTarget.SetPageLayout(layout)) return "the PDF writer does not take the page layout";
  FieldsTarget target(pdfTarget, fields);
  return Raised(printout, file, target, family);
}

bool HasArialWidthFace() {
  // Only checks whether a family of that name is installed, ignoring case.
  return QFontDatabase::families().contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive);
}

std::filesystem::path PrintFileOf(const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  // Every line ends in CR LF, the last one included.
  for (const std::string& line : lines) bytes += line + "\r\n";
  const std::filesystem::path file = TestSupport::TestFolder() / name;
  TestSupport::WriteFileBytes(file, bytes);
  return file;
}

std::string PdfText(const std::filesystem::path& pdf) {
  return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Native(pdf), QStringLiteral("-")})
      .toStdString();
}

std::vector<std::string> PdfPageTexts(const std::filesystem::path& pdf) {
  std::vector<std::string> pages;
  std::istringstream text(PdfText(pdf));
  std::string page;
  while (std::getline(text, page, '\f')) pages.push_back(page);
  // pdftotext ends the last page with a form feed too.
  if (!pages.empty() && pages.back().find_first_not_of("\r\n ") == std::string::npos) pages.pop_back();
  // A PDF with no text, or a failed pdftotext, gives an empty vector.
  return pages;
}

int PdfPageCount(const std::filesystem::path& pdf) {
  const QString info = Run(QStringLiteral("pdfinfo"), {Native(pdf)});
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(info);
  // -1 means pdfinfo failed or printed no Pages line, which keeps it apart from a real count of 0.
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
  std::vector<std::vector<PdfWord>> first = WordsOfPages(
      pdf, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1")});
  // Only page 1 is asked for. If pdftotext fails there is no page at all, and the result is empty.
  return first.empty() ? std::vector<PdfWord>() : std::move(first.front());
}

std::vector<std::vector<PdfWord>> PdfPageWords(const std::filesystem::path& pdf) {
  return WordsOfPages(pdf, {});
}

std::string PdfPageSize(const std::filesystem::path& pdf) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^Page size:\\s+(.*)$"), QRegularExpression::MultilineOption)
          .match(Run(QStringLiteral("pdfinfo"), {Native(pdf)}));
  // The size text as pdfinfo prints it, trimmed, or empty on failure.
  return match.hasMatch() ? match.captured(1).trimmed().toStdString() : std::string();
}

std::set<double> PdfLineWidths(const std::filesystem::path& pdf) {
  QFile file(Native(pdf));
  // An unreadable file gives the same empty set as a PDF that sets no width.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  std::set<double> widths;
  // Each stream, its content compressed as Qt writes it; a stream that is
  // not (a font's, an image's) is passed over.
  static const QRegularExpression streams(QStringLiteral("stream\\r?\\n(.*?)endstream"),
                                          QRegularExpression::DotMatchesEverythingOption);
  // Captures the number before the w operator. The word boundary stops a longer operator that
  // starts with w from matching. For example, "0.5 w" adds 0.5, and a repeated width is kept only
  // once in the set.
  static const QRegularExpression lineWidth(QStringLiteral("(?:^|\\s)(\\d+(?:\\.\\d+)?) w\\b"));
  // Latin-1 maps each byte to one character, so toLatin1 below gets back exactly the stream's
  // bytes.
  const QString latin = QString::fromLatin1(bytes);
  for (auto stream = streams.globalMatch(latin); stream.hasNext();) {
    const QByteArray packed = stream.next().captured(1).toLatin1();
    if (!packed.startsWith('\x78')) continue;  // no zlib stream
    // qUncompress takes the size to expect first; it grows past a small one.
    QByteArray sized(4, '\0');
    sized[3] = 1;
    // The first four bytes are qUncompress's big-endian expected size, here 1. A stream that fails
    // to inflate comes back empty and is skipped.
    const QByteArray content = qUncompress(sized + packed);
    if (content.isEmpty()) continue;
    for (auto width = lineWidth.globalMatch(QString::fromLatin1(content)); width.hasNext();)
      widths.insert(width.next().captured(1).toDouble());
  }
  return widths;
}

std::vector<std::string> PdfFontNames(const std::filesystem::path& pdf) {
  std::vector<std::string> names;
  // Two heading lines, then one font a line, its name first.
  const QStringList lines = Run(QStringLiteral("pdffonts"), {Native(pdf)}).split(QLatin1Char('\n'));
  // Starts at index 2 to pass the headings. Blank lines, including the one after the last newline,
  // give an empty name and are skipped.
  for (qsizetype i = 2; i < lines.size(); ++i) {
    QString name = lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (name.isEmpty()) continue;
    // A '+' at index 6 marks a six-letter subset tag, which is stripped: "ABCDEF+Foo" becomes
    // "Foo".
    if (const qsizetype plus = name.indexOf(QLatin1Char('+')); plus == 6) name = name.mid(plus + 1);
    // The linear search drops repeats and keeps the order in which names were first seen.
    if (std::find(names.begin(), names.end(), name.toStdString()) == names.end())
      names.push_back(name.toStdString());
  }
  return names;
}

std::vector<std::string> PostScriptNames(const QString& family) {
  std::vector<std::string> names;
  const QByteArray utf8 = family.toUtf8();
  // The pattern and the object set are destroyed at the end on every path. The font set is
  // destroyed only when the list was returned.
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
  FcObjectSet* wanted = FcObjectSetBuild(FC_POSTSCRIPT_NAME, nullptr);
  if (FcFontSet* faces = FcFontList(nullptr, pattern, wanted); faces != nullptr) {
    for (int i = 0; i < faces->nfont; ++i) {
      FcChar8* face = nullptr;
      // Faces without a PostScript name are skipped. Only the first name of each face, at index 0,
      // is taken.
      if (FcPatternGetString(faces->fonts[i], FC_POSTSCRIPT_NAME, 0, &face) == FcResultMatch)
        names.emplace_back(reinterpret_cast<const char*>(face));
    }
    FcFontSetDestroy(faces);
  }
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return names;
}

bool PdfPictures(const std::filesystem::path& pdf, const std::string& name, int dotsPerInch) {
  // pdftoppm writes one PNG for each page, with names built from this prefix.
  const std::filesystem::path prefix = TestSupport::ScreenshotFile(name);
  QProcess process;
  process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dotsPerInch),
                                             QStringLiteral("-png"), Native(pdf), Native(prefix)});
  return process.waitForFinished(60000) && process.exitCode() == 0;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

std::string Flat(const std::string& text) {
  std::string flat;
  // Joins the words with single spaces, so "  a\n b " gives "a b".
  for (const std::string& word : Words(text)) flat += (flat.empty() ? "" : " ") + word;
  return flat;
}

bool InOrder(const std::string& text, const std::vector<std::string>& words) {
  std::string::size_type at = 0;
  for (const std::string& word : words) {
    // Each search starts at the end of the previous match, so the words must appear in order
    // without overlapping. They may sit inside longer words. An empty list gives true.
    at = text.find(word, at);
    if (at == std::string::npos) return false;
    at += word.size();
  }
  return true;
}

}  // namespace PrintTest
