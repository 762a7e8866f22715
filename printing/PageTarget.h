#pragma once
// Where a printout's pages go: a PDF file, a row of images for a preview,
// or (through an adapter of the printer layer) the printer. A printout
// paints through PrSheet, which owns the painter; the target gives the
// device of the current page, its metrics, and turns the pages.

#include "printing/PagePlan.h"
#include "printing/PdfInMemory.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

class QPageLayout;
class QPaintDevice;
class QPainter;
class QRect;

class PageTarget {
 public:
  virtual ~PageTarget();

  // The device the current page is painted on (never null).
  virtual QPaintDevice& Device() = 0;
  // The page's metrics in device units.
  virtual Printing::PageMetrics Metrics() const = 0;

  // Before the painter begins on Device(): the job's name. False when the
  // document cannot be started.
  virtual bool BeginDocument(const std::string& name) = 0;
  // The painter a target begins on its device itself as the document
  // starts (the printer's); the sheet then paints with it and leaves its
  // ending to EndDocument. Null: the sheet begins a painter of its own.
  virtual QPainter* DocumentPainter() { return nullptr; }
  // Ends the page the painter is on and starts the next. The painter may be
  // ended and begun again on a fresh device, which loses its font and pen:
  // the caller sets them again. False when no new page can be had.
  virtual bool NewPage(QPainter& painter) = 0;
  // Ends the painter and finishes the document. False when it fails.
  virtual bool EndDocument(QPainter& painter) = 0;
  // Each text the sheet draws on the current page, after it is drawn: its
  // rectangle (device units of the printable area), the text it was given
  // and the text as drawn, cut to fit. Nothing by default; a target that
  // checks a printout keeps them, to find each text's cell in what was
  // printed.
  virtual void FieldDrawn(const QRect& /*rectangle*/, const std::string& /*text*/,
                          const std::string& /*shown*/) {}
};

// The metrics of a page laid out as layout at resolution units per inch.
Printing::PageMetrics LayoutMetrics(const QPageLayout& layout, int resolution);

// Pages of a PDF file, A4 by default, with an unprintable edge of its own so
// that the page behaves as a printer's page does. The file is written whole
// as the document ends, or not at all; a document stopped by an error keeps
// the pages painted before it, written as the target goes, as a printer
// prints the pages it was sent.
class PdfPageTarget final : public PageTarget {
 public:
  // resolution in units per inch; edgeMillimetres is the unprintable edge
  // on every side.
  explicit PdfPageTarget(const QString& fileName, int resolution = 600, double edgeMillimetres = 4.0);
  ~PdfPageTarget() override;
  PdfPageTarget(const PdfPageTarget&) = delete;
  PdfPageTarget& operator=(const PdfPageTarget&) = delete;

  QPaintDevice& Device() override { return pdf_.Writer(); }
  Printing::PageMetrics Metrics() const override;
  bool BeginDocument(const std::string& name) override;
  bool NewPage(QPainter& painter) override;
  // False also when the file could not be written whole.
  bool EndDocument(QPainter& painter) override;

  // Sets the paper, in millimetres (before the document begins).
  void SetPaperSize(double widthMillimetres, double heightMillimetres);
  // Lays the pages out as a printer set up with layout lays out its own:
  // paper, orientation and margins (before the document begins). False when
  // the writer cannot take the layout.
  bool SetPageLayout(const QPageLayout& layout);

 private:
  PdfInMemory pdf_;
  std::filesystem::path file_;
  bool ended_ = false;  // EndDocument has written the document, or tried to
};

// Pages as images (white, one per page) of a printable area of the given
// size, for a preview on the screen; the unprintable edge is counted around
// it in the metrics only.
class ImagePageTarget final : public PageTarget {
 public:
  ImagePageTarget(QSize printable, int dotsPerInch, int edge = 0);

  QPaintDevice& Device() override { return pages_.back(); }
  Printing::PageMetrics Metrics() const override;
  bool BeginDocument(const std::string& name) override;
  bool NewPage(QPainter& painter) override;
  bool EndDocument(QPainter& painter) override;

  // The pages painted so far, the first one from the start.
  const std::vector<QImage>& Pages() const { return pages_; }

 private:
  QImage BlankPage() const;

  QSize printable_;
  int dotsPerInch_;
  int edge_;
  std::vector<QImage> pages_;  // never empty
};
