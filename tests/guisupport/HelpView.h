#pragma once
// What the help window shows of its page: whether the entry anchored by a
// name is in view, so that a test can tell that the Help opened at it and
// not at the page's top.

#include "widgets/HelpViewer.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QString>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>

#include <string>

namespace TestSupport {

// The words of the paragraph anchored name in the help window's page, when
// the window shows it whole, scrolled down from the page's top; empty when
// it does not.
inline std::string HelpEntryInView(const QString& name) {
  QWidget* window = ToolsGUI::HelpViewerWindow();
  auto* browser = window != nullptr ? window->findChild<QTextBrowser*>() : nullptr;
  if (browser == nullptr) return {};
  const QTextDocument& page = *browser->document();
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    bool anchored = block.charFormat().anchorNames().contains(name);
    for (auto it = block.begin(); !anchored && !it.atEnd(); ++it)
      anchored = it.fragment().charFormat().anchorNames().contains(name);
    if (!anchored) continue;
    const QRectF place = page.documentLayout()->blockBoundingRect(block);
    const int top = browser->verticalScrollBar()->value();
    const bool inView =
        top > 0 && place.top() >= top && place.bottom() <= top + browser->viewport()->height();
    return inView ? block.text().simplified().toStdString() : std::string();
  }
  return {};
}

}  // namespace TestSupport
