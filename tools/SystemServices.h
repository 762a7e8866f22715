#pragma once
// Queries and drawing services of the windowing system. The logic names the
// screen and the painter only through the interface below; the program
// installs the Qt implementation, tests install their own or none. The
// memory status needs no window and is answered here directly.

#include <QRect>
#include <QString>

#include <cstdint>
#include <string_view>

class QColor;
class QPainter;

namespace Tools {

// The screen and painting services of the windowing system.
class SystemServices {
 public:
  virtual ~SystemServices() = default;

  // The desktop work area (the primary screen less the task bar) in pixels;
  // bottom and right lie just past the area, so right - left is its width.
  // Four zeros when there is no screen to ask.
  virtual void GetWorkArea(int& top, int& left, int& bottom, int& right) = 0;

  // Draws text on one line in a copy of rect, centred vertically, with an
  // ellipsis at its end when it does not fit; align 1 right, 2 centre, any
  // other value left. Uses the painter's font, pen, background and background
  // mode. Returns the height of the text, 0 when nothing was drawn.
  virtual int DrawCellText(QPainter* painter, unsigned char align, const QRect& rect,
                           const QString& text) = 0;

  // As DrawCellText with the painter's background colour set to colour for
  // the one call; the previous background is put back.
  virtual int DrawCellTextOnColour(QPainter* painter, const QColor& colour, unsigned char align,
                                   const QRect& rect, const QString& text) = 0;
};

// Installs the services the free functions below use; nullptr removes them.
// The caller keeps ownership and keeps the object alive while installed.
void SetSystemServices(SystemServices* services);

// The installed services; nullptr when none.
SystemServices* InstalledSystemServices();

// The installed services' work area; four zeros when none is installed.
void GetWorkArea(int& top, int& left, int& bottom, int& right);

// The installed services' cell drawing; 0 and nothing drawn when none.
int DrawCellText(QPainter* painter, unsigned char align, const QRect& rect, const QString& text);
int DrawCellTextOnColour(QPainter* painter, const QColor& colour, unsigned char align, const QRect& rect,
                         const QString& text);

// The machine's memory: load is the percentage in use (0 to 100), total and
// available are bytes of physical memory. 64-bit, so machines of 4 GiB and
// more report truly. Never fails: all three are 0 when the system will not
// say.
void GetMemoryStatus(int& load, std::uint64_t& total, std::uint64_t& available);

// The same figures from the text of /proc/meminfo (MemTotal and
// MemAvailable, or MemFree where MemAvailable is missing); false, and the
// figures untouched, when the text lacks them.
bool MemoryStatusFromMemInfo(std::string_view text, int& load, std::uint64_t& total,
                             std::uint64_t& available);

}  // namespace Tools
