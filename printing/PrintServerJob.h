#pragma once
// A printout handed to the print server as one job, and the server's answer
// read. Qt's own printing hands its document over and throws the answer
// away, so a printer that is gone, a queue that refuses jobs or a server that
// cannot be reached all looked printed. Here the document, painted in memory
// as PDF, is sent as the job and the director hears whether the server took
// it. A queue that holds a job (a paused printer) has taken it, as a spooler
// has it.

#include <QByteArray>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QPageLayout;
class QPrinter;

namespace PrintServerJob {

// The longest the program waits for the print server: to take the
// connection, and then for each answer (a server that answers slowly but
// answers still gets the job). A server that keeps it waiting longer is
// told as one that cannot be reached.
inline constexpr int ConnectMilliseconds = 5000;
inline constexpr double AnswerSeconds = 10;

// What stopped a job; None: the server took it.
enum class Stop {
  None,
  PrinterGone,   // the server does not have the printer (deleted, renamed)
  NotAccepting,  // the printer's queue refuses jobs
  Unreachable,   // no print server answers, or none in time
  Refused,       // the server refused the job for another reason
};

struct Answer {
  Stop stop = Stop::None;
  // The server's own words on why, as it gave them (UTF-8): its answer to
  // the job, and the printer's state message where it has one ("out of
  // paper"); empty when it said nothing (a server that cannot be reached).
  std::string words;

  bool Taken() const { return stop == Stop::None; }
};

// A job option: its name and value, as the print server takes them.
using Options = std::vector<std::pair<std::string, std::string>>;

// The options Qt's own printing gives a job for printer (its copies,
// collation, sides and the print dialog's options such as the page ranges
// or pages a sheet), with the paper and orientation of layout, on which
// the document was laid out.
Options JobOptions(const QPrinter& printer, const QPageLayout& layout);

// Hands document, a PDF, to the print server as one job titled title on
// printer (a printer name, or "name/instance"), and reads the answer, over
// a connection of its own whose waits are bounded as above.
Answer HandOver(const QString& printer, const QString& title, const QByteArray& document,
                const Options& options);

}  // namespace PrintServerJob
