#include "mainwindow/DragPlayer.h"

#include "widgets/Grid.h"

#include <QMimeData>

#include <sstream>

namespace PaneGUI {

namespace {

QString MimeType() { return QString::fromLatin1(ToolsGUI::GridDragMime); }

}  // namespace

QMimeData* GDragPlayer::Carry(const GPlace& source, int slot) {
  if (slot == 0) return nullptr;
  std::ostringstream text;
  if (source.inList) {
    text << "L " << source.index << ' ' << slot;
  } else {
    text << "C " << source.column << ' ' << source.row << ' ' << slot;
  }
  auto* data = new QMimeData;
  data->setData(MimeType(), QByteArray::fromStdString(text.str()));
  return data;
}

std::optional<GDragPlayer::Carried> GDragPlayer::Read(const QMimeData& data) {
  if (!data.hasFormat(MimeType())) return std::nullopt;
  std::istringstream text(data.data(MimeType()).toStdString());
  char kind = 0;
  Carried carried;
  text >> kind;
  if (kind == 'L') {
    int index = -1;
    text >> index >> carried.slot;
    carried.source = GPlace::Item(index);
  } else if (kind == 'C') {
    int column = 0;
    int row = 0;
    text >> column >> row >> carried.slot;
    carried.source = GPlace::Cell(column, row);
  } else {
    return std::nullopt;
  }
  if (text.fail() || carried.slot <= 0) return std::nullopt;
  return carried;
}

}  // namespace PaneGUI
