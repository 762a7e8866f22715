/*
 * Checks how QtSystemServices draws text in a table cell and reports the screen's work area.
 * LayOutCellText turns an alignment code, a width and a text into the string shown and the Qt
 * flags used to draw it; DrawCellText and DrawCellTextOnColour paint it through a QPainter. The
 * drawing tests render into a white image with DrawCell and find where the ink lies with
 * InkColumns. GetWorkArea is reached through Tools, and only works after SetSystemServices has
 * installed the services.
 */
#include "widgets/QtSystemServices.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <optional>

namespace {

// Long enough to overflow both the 80 pixel layout and the 120 pixel cell used below.
const QString LongText = QStringLiteral("Abcdefghijklmnopqrstuvwxyz Abcdefghijklmnopqrstuvwxyz");
// The single-character ellipsis; the test also accepts three dots.
const QString Ellipsis = QString(QChar(0x2026));

// Where ink (any pixel not white) lies in an image: the first and last
// column, or nothing.
struct Ink {
  int first = -1;
  int last = -1;
};

// Scans column by column and stops reading a column at its first non-white pixel, so grey
// antialiasing counts as ink. Both bounds stay -1 when nothing was drawn.
Ink InkColumns(const QImage& image) {
  Ink ink;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        if (ink.first < 0) ink.first = x;
        ink.last = x;
        break;
      }
    }
  }
  return ink;
}

// Draws text in the cell (20, 0, width, 20) of a white 300 x 20 image.
QImage DrawCell(unsigned char align, const QString& text, int width = 120,
                std::optional<QColor> background = std::nullopt) {
  // At 300 pixels wide the image reaches beyond the cell's right edge at x 140, so ink that leaks
  // out of the cell would be seen.
  QImage image(300, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  QtSystemServices services;
  QRect cell(20, 0, width, 20);
  // Kept so the check below can show that drawing leaves the caller's rectangle unchanged.
  const QRect before = cell;
  if (background) {
    // Setting a yellow opaque background first lets the check below show that drawing on a colour
    // restores the painter's previous background.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::yellow);
    services.DrawCellTextOnColour(&painter, *background, align, cell, text);
    EXPECT_EQ(painter.background().color(), QColor(Qt::yellow)) << "the previous background is back";
  } else {
    // A positive result means the text was drawn; with no painter the result is 0.
    EXPECT_GT(services.DrawCellText(&painter, align, cell, text), 0);
  }
  EXPECT_EQ(cell, before);
  return image;
}

TEST(QtSystemServicesTest, TextWiderThanTheCellShowsItsBeginningAndAnEllipsis) {
  const QFontMetrics metrics{QFont()};
  // Codes 0, 1, 2 and 7 all elide at the end, keeping the beginning of the text.
  for (unsigned char align : {0, 1, 2, 7}) {
    const CellTextLayout layout = QtSystemServices::LayOutCellText(metrics, align, 80, LongText);
    EXPECT_LE(metrics.horizontalAdvance(layout.shown), 80) << int{align};
    ASSERT_TRUE(layout.shown.endsWith(Ellipsis) || layout.shown.endsWith(QStringLiteral("...")));
    EXPECT_TRUE(layout.shown.startsWith(QStringLiteral("Abc"))) << layout.shown.toStdString();
  }
  EXPECT_EQ(QtSystemServices::LayOutCellText(metrics, 0, 200, QStringLiteral("Short")).shown, "Short");

  // Drawn, it stays inside the cell.
  const Ink ink = InkColumns(DrawCell(1, LongText));
  // The cell spans x 20 to 139, so ink must fall within those columns.
  EXPECT_GE(ink.first, 20);
  EXPECT_LT(ink.last, 140);
}

TEST(QtSystemServicesTest, AlignmentOneRightTwoCentreAnyOtherLeft) {
  // Every code gets single-line drawing with vertical centring, and only the horizontal flag
  // varies.
  const int vertical = Qt::TextSingleLine | Qt::AlignVCenter;
  struct Case {
    unsigned char align;
    int horizontal;
  };
  const QFontMetrics metrics{QFont()};
  for (const Case c : {Case{0, Qt::AlignLeft}, Case{1, Qt::AlignRight}, Case{2, Qt::AlignHCenter},
                       Case{7, Qt::AlignLeft}, Case{255, Qt::AlignLeft}}) {
    EXPECT_EQ(QtSystemServices::LayOutCellText(metrics, c.align, 100, "x").flags, vertical | c.horizontal)
        << int{c.align};
  }

  const QString text = QStringLiteral("Kim");
  // The two images must match pixel for pixel.
  EXPECT_EQ(DrawCell(7, text), DrawCell(0, text)) << "align 7 draws left-aligned";
  const Ink left = InkColumns(DrawCell(0, text));
  const Ink centre = InkColumns(DrawCell(2, text));
  const Ink right = InkColumns(DrawCell(1, text));
  ASSERT_GE(left.first, 20);
  EXPECT_LT(left.first, 30);
  // Centred text must start more than 20 pixels to the right of left-aligned text.
  EXPECT_GT(centre.first, left.first + 20);
  EXPECT_GT(right.last, 130);
  EXPECT_LT(right.last, 140);
}

TEST(QtSystemServicesTest, EmptyTextDrawsNothing) {
  // Empty text on red leaves no ink, so not even the background is filled.
  EXPECT_EQ(InkColumns(DrawCell(0, QString(), 120, QColor(Qt::red))).first, -1);
  QtSystemServices services;
  EXPECT_EQ(services.DrawCellText(nullptr, 0, QRect(0, 0, 10, 10), "x"), 0);
}

TEST(QtSystemServicesTest, OnColourFillsTheTextBackgroundInOpaqueMode) {
  const QImage image = DrawCell(0, QStringLiteral("Kim"), 120, QColor(Qt::red));
  bool red = false;
  // Row 10 lies inside the cell; opaque mode fills red behind the glyphs.
  for (int x = 20; x < 140 && !red; ++x) red = image.pixel(x, 10) == qRgb(255, 0, 0);
  EXPECT_TRUE(red);
  EXPECT_EQ(image.pixel(200, 10), qRgb(255, 255, 255)) << "nothing outside the cell";
}

TEST(QtSystemServicesTest, WorkAreaEndsJustPastTheArea) {
  QtSystemServices services;
  Tools::SetSystemServices(&services);
  int top = -1, left = -1, bottom = -1, right = -1;
  // bottom and right lie just past the area, so right - left equals its width: an area at x 0 that
  // is 1920 wide gives right 1920.
  Tools::GetWorkArea(top, left, bottom, right);
  Tools::SetSystemServices(nullptr);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(top, area.y());
  EXPECT_EQ(left, area.x());
  EXPECT_EQ(right - left, area.width());
  EXPECT_EQ(bottom - top, area.height());

  // With the services removed, all four values come back as 0.
  Tools::GetWorkArea(top, left, bottom, right);
  EXPECT_EQ(top | left | bottom | right, 0) << "no services installed";
}

}  // namespace
