#include "printing/PdfPageSetup.h"

#include "printing/PageSetupForm.h"
#include "printing/PageSetupTube.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <utility>
#include <vector>

namespace PdfPageSetup {

namespace {

using PageSetupMaster::MPageSetupTube;

// The papers offered, the printer's own added when it is another.
constexpr QPageSize::PageSizeId Papers[] = {QPageSize::A3,    QPageSize::A4,        QPageSize::A5,
                                            QPageSize::B4,    QPageSize::B5,        QPageSize::Letter,
                                            QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid};

// The papers of the set-up, in the order of the tube's list.
std::vector<QPageSize> PapersFor(const QPageSize& own) {
  std::vector<QPageSize> papers;
  bool ownListed = false;
  for (const QPageSize::PageSizeId id : Papers) {
    papers.emplace_back(id);
    ownListed = ownListed || papers.back().isEquivalentTo(own);
  }
  if (!ownListed) papers.push_back(own);
  return papers;
}

// The tube of layout on papers.
MPageSetupTube TubeOf(const QPageLayout& layout, const std::vector<QPageSize>& papers) {
  std::vector<PageSetupMaster::Paper> offered;
  int chosen = 0;
  for (const QPageSize& paper : papers) {
    if (paper.isEquivalentTo(layout.pageSize())) chosen = static_cast<int>(offered.size());
    const QSizeF size = paper.size(QPageSize::Millimeter);
    offered.push_back({Tools::ToStd(paper.name()), size.width(), size.height()});
  }
  const QMarginsF edges = layout.margins(QPageLayout::Millimeter);
  return MPageSetupTube(std::move(offered), chosen, layout.orientation() == QPageLayout::Landscape,
                        {edges.left(), edges.top(), edges.right(), edges.bottom()});
}

// The page layout the tube holds.
QPageLayout LayoutOf(const MPageSetupTube& tube, const std::vector<QPageSize>& papers) {
  const PageSetupMaster::Margins& edges = tube.Edges;
  return QPageLayout(papers.at(static_cast<std::size_t>(tube.PaperIndex)),
                     tube.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(edges.left, edges.top, edges.right, edges.bottom), QPageLayout::Millimeter);
}

}  // namespace

bool Ask(QPrinter& printer, QWidget* parent) {
  const QPageLayout before = printer.pageLayout();
  const std::vector<QPageSize> papers = PapersFor(before.pageSize());
  MPageSetupTube tube = TubeOf(before, papers);
  for (;;) {
    {
      TPageSetupFrm form(parent, &tube);
      if (form.exec() != QDialog::Accepted) return false;
    }
    if (printer.setPageLayout(LayoutOf(tube, papers))) return true;
    // The printer keeps its layout, and the form opens again on the choice
    // it refused, for the director to change.
    printer.setPageLayout(before);
    Refusals::ShowIfRefused(Refusals::Refusal(TextId::MessagePageLayoutRejected));
  }
}

}  // namespace PdfPageSetup
