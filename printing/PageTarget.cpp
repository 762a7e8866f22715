/*
 * Implements two page targets: a PDF writer held in memory that saves its file when the document
 * ends, and a list of white images for a preview. Each reports its PageMetrics. For the PDF these
 * come through LayoutMetrics from its page layout; for the images they come from the printable
 * size plus an edge. The image target turns a page by ending the painter and beginning it on a
 * fresh image.
 */
#include "printing/PageTarget.h"

#include "tools/Text.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QRect>

#include <cmath>

namespace {

constexpr double MillimetresPerInch = 25.4;

}  // namespace

PageTarget::~PageTarget() = default;

Printing::PageMetrics LayoutMetrics(const QPageLayout& layout, int resolution) {
  // The full rect is the whole sheet and the paint rect the part inside the margins, both in
  // pixels at resolution. The paint rect's top-left corner is therefore the printable area's
  // offset.
  const QRect full = layout.fullRectPixels(resolution);
  const QRect paint = layout.paintRectPixels(resolution);
  Printing::PageMetrics page;
  page.pixelsPerInchX = resolution;
  page.pixelsPerInchY = resolution;
  page.physWidth = full.width();
  page.physHeight = full.height();
  page.physOffsetX = paint.left();
  page.physOffsetY = paint.top();
  page.printWidth = paint.width();
  page.printHeight = paint.height();
  return page;
}

// --- PDF ---------------------------------------------------------------------------

PdfPageTarget::PdfPageTarget(const QString& fileName, int resolution, double edgeMillimetres)
    : file_(fileName.toStdString()) {
  QPdfWriter& writer = pdf_.Writer();
  writer.setResolution(resolution);
  writer.setCreator(QStringLiteral("Tarnel"));
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(edgeMillimetres, edgeMillimetres, edgeMillimetres, edgeMillimetres),
                        QPageLayout::Millimeter);
}

PdfPageTarget::~PdfPageTarget() {
  // The painter of a stopped printout has ended with its sheet.
  if (ended_ || !pdf_.Begun() || pdf_.Writer().paintingActive()) return;
  try {
    (void)pdf_.SaveAs(file_);
  } catch (...) {
    // The printout's own error is what its caller hears of.
  }
}

void PdfPageTarget::SetPaperSize(double widthMillimetres, double heightMillimetres) {
  pdf_.Writer().setPageSize(QPageSize(QSizeF(widthMillimetres, heightMillimetres), QPageSize::Millimeter));
}

bool PdfPageTarget::SetPageLayout(const QPageLayout& layout) { return pdf_.Writer().setPageLayout(layout); }

Printing::PageMetrics PdfPageTarget::Metrics() const {
  return LayoutMetrics(pdf_.Writer().pageLayout(), pdf_.Writer().resolution());
}

bool PdfPageTarget::BeginDocument(const std::string& name) {
  pdf_.Writer().setTitle(Tools::ToAnsi(name));
  return true;
}

bool PdfPageTarget::NewPage(QPainter& /*painter*/) { return pdf_.Writer().newPage(); }

bool PdfPageTarget::EndDocument(QPainter& painter) {
  ended_ = true;
  // Ending the painter completes the PDF in the buffer, so it must come before SaveAs. ended_ is
  // set first, so the destructor does not try again after a failure.
  return painter.end() && pdf_.SaveAs(file_) == Tools::FileResult::Ok;
}

// --- Images ---------------------------------------------------------------------------

ImagePageTarget::ImagePageTarget(QSize printable, int dotsPerInch, int edge)
    : printable_(printable), dotsPerInch_(dotsPerInch), edge_(edge) {
  pages_.push_back(BlankPage());
}

QImage ImagePageTarget::BlankPage() const {
  QImage page(printable_, QImage::Format_RGB32);
  page.fill(Qt::white);
  // Example: 600 dpi gives 600 * 1000 / 25.4 = 23622.05, rounded to 23622 dots per metre.
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch_ * 1000.0 / MillimetresPerInch));
  page.setDotsPerMeterX(dotsPerMetre);
  page.setDotsPerMeterY(dotsPerMetre);
  return page;
}

Printing::PageMetrics ImagePageTarget::Metrics() const {
  Printing::PageMetrics page;
  page.pixelsPerInchX = dotsPerInch_;
  page.pixelsPerInchY = dotsPerInch_;
  page.physWidth = printable_.width() + 2 * edge_;
  page.physHeight = printable_.height() + 2 * edge_;
  page.physOffsetX = edge_;
  page.physOffsetY = edge_;
  page.printWidth = printable_.width();
  page.printHeight = printable_.height();
  return page;
}

bool ImagePageTarget::BeginDocument(const std::string& /*name*/) {
  pages_.assign(1, BlankPage());
  return true;
}

bool ImagePageTarget::NewPage(QPainter& painter) {
  // The painter must end before push_back, which may move the stored images away from the object
  // the painter is on.
  painter.end();
  pages_.push_back(BlankPage());
  return painter.begin(&pages_.back());
}

bool ImagePageTarget::EndDocument(QPainter& painter) { return painter.end(); }
