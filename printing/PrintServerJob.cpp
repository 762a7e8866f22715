#include "printing/PrintServerJob.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include <cups/cups.h>

#include <memory>

namespace PrintServerJob {
namespace {

// The options the print dialog chose that Qt's printer keeps for the print
// server (page ranges, pages a sheet, banners, priority), as name, value,
// name, value: the property Qt's own printing reads them from.
constexpr auto DialogOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
struct IppFree {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;
using Info = std::unique_ptr<cups_dinfo_t, InfoFree>;
using Ipp = std::unique_ptr<ipp_t, IppFree>;

// The options in the form the print server's library takes them.
class CupsOptions {
 public:
  explicit CupsOptions(const Options& options) {
    for (const auto& [name, value] : options)
      count_ = cupsAddOption(name.c_str(), value.c_str(), count_, &list_);
  }
  ~CupsOptions() { cupsFreeOptions(count_, list_); }
  CupsOptions(const CupsOptions&) = delete;
  CupsOptions& operator=(const CupsOptions&) = delete;

  int Count() const { return count_; }
  cups_option_t* List() const { return list_; }

 private:
  int count_ = 0;
  cups_option_t* list_ = nullptr;
};

// The program's own connection to the print server, whose waits are all
// bounded: the library's own waits a minute on every request and then
// answers a server that did not answer as one without the printer. It
// remembers whether the server went without answering for too long.
class Connection {
 public:
  Connection() : http_(Connect()) {
    if (http_ != nullptr) httpSetTimeout(http_, AnswerSeconds, &Connection::GiveUp, this);
  }
  ~Connection() {
    if (http_ != nullptr) httpClose(http_);
    if (!server_.empty()) cupsSetServer(server_.c_str());
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A new connection to the print server; null when none takes it in time.
  static http_t* Connect() {
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectMilliseconds,
                        nullptr);
  }

  http_t* Http() const { return http_; }
  // True when no server took the connection, or the server left it without
  // an answer for longer than the bound.
  bool Unanswered() const { return http_ == nullptr || silent_; }

 private:
  // Called by the library after AnswerSeconds without a byte: stop waiting.
  // The library tries a failed request again, and looks the printer up once
  // more over a connection of its own that waits a minute on each request:
  // once the server has kept silent, each try gives up at once, and the
  // library's own connection is pointed at no server until the job is
  // done.
  static int GiveUp(http_t* http, void* self) {
    auto* connection = static_cast<Connection*>(self);
    connection->silent_ = true;
    if (connection->server_.empty()) {
      connection->server_ = cupsServer();
      cupsSetServer(NoServer);
    }
    httpSetTimeout(http, GivenUpSeconds, &Connection::GiveUp, self);
    return 0;
  }
  static constexpr double GivenUpSeconds = 0.01;
  static constexpr const char* NoServer = "/dev/null/no-print-server";

  http_t* http_;
  bool silent_ = false;
  std::string server_;  // the library's server while it is pointed at none
};

// The printer's state message ("out of paper"), where the server has one.
std::string StateMessage(const Connection& server, const cups_dest_t& dest) {
  const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
  if (uri == nullptr) return {};
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-state-message");
  const Ipp response(cupsDoRequest(server.Http(), request, "/"));
  ipp_attribute_t* message =
      response ? ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT) : nullptr;
  const char* text = message != nullptr ? ippGetString(message, 0, nullptr) : nullptr;
  return text != nullptr ? text : "";
}

// The answer to a job that failed with status, told by the server in
// words; dest when the server named the printer. A server that did not
// answer in time has said nothing about the printer, whatever the library
// made of it.
Answer Failed(const Connection& server, ipp_status_t status, std::string words, const cups_dest_t* dest) {
  if (server.Unanswered()) return {Stop::Unreachable, {}};
  // A server that went away during the job leaves the library's answer
  // about the printer meaningless too.
  if (http_t* again = Connection::Connect(); again != nullptr) {
    httpClose(again);
  } else {
    return {Stop::Unreachable, {}};
  }
  switch (status) {
    case IPP_STATUS_ERROR_NOT_FOUND:
      return {Stop::PrinterGone, std::move(words)};
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: {
      if (dest != nullptr) {
        if (const std::string state = StateMessage(server, *dest); !state.empty())
          words += " (" + state + ")";
      }
      return {Stop::NotAccepting, std::move(words)};
    }
    default:
      return {Stop::Refused, std::move(words)};
  }
}

Answer LastFailure(const Connection& server, const cups_dest_t* dest) {
  const ipp_status_t status = cupsLastError();
  const char* words = cupsLastErrorString();
  return Failed(server, status, words != nullptr ? words : "", dest);
}

bool Succeeded(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

}  // namespace

Options JobOptions(const QPrinter& printer, const QPageLayout& layout) {
  Options options;
  options.emplace_back("media", layout.pageSize().key().toStdString());
  const int copies = printer.copyCount();
  if (copies > 1) {
    options.emplace_back("copies", std::to_string(copies));
    if (printer.collateCopies()) options.emplace_back("Collate", "True");
  }
  const bool portrait = layout.orientation() == QPageLayout::Portrait;
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      options.emplace_back("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.emplace_back("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.emplace_back("sides", "two-sided-short-edge");
      break;
  }
  if (!portrait) options.emplace_back("landscape", "");
  if (const QPrintEngine* engine = printer.printEngine(); engine != nullptr) {
    const QStringList chosen = engine->property(DialogOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
      options.emplace_back(chosen[i].toStdString(), chosen[i + 1].toStdString());
  }
  return options;
}

Answer HandOver(const QString& printer, const QString& title, const QByteArray& document,
                const Options& options) {
  // An instance ("Hall/draft") is a set of options on the printer itself.
  const qsizetype slash = printer.indexOf(u'/');
  const QByteArray name = printer.left(slash).toLocal8Bit();
  const QByteArray instance = slash < 0 ? QByteArray() : printer.mid(slash + 1).toLocal8Bit();
  Connection server;  // not const: the library's callback marks it
  if (server.Unanswered()) return {Stop::Unreachable, {}};
  http_t* http = server.Http();
  const Dest dest(
      cupsGetNamedDest(http, name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
  if (!dest) return LastFailure(server, nullptr);
  const Info info(cupsCopyDestInfo(http, dest.get()));
  if (!info) return LastFailure(server, dest.get());

  const QByteArray jobTitle = title.toUtf8();
  const CupsOptions jobOptions(options);
  int job = 0;
  if (!Succeeded(cupsCreateDestJob(http, dest.get(), info.get(), &job, jobTitle.constData(),
                                   jobOptions.Count(), jobOptions.List()))) {
    return LastFailure(server, dest.get());
  }
  const bool started = cupsStartDestDocument(http, dest.get(), info.get(), job, jobTitle.constData(),
                                             CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
  if (started) {
    // A failed write is in the answer to the document, which says why.
    (void)cupsWriteRequestData(http, document.constData(), static_cast<std::size_t>(document.size()));
    if (Succeeded(cupsFinishDestDocument(http, dest.get(), info.get()))) return {};
  }
  Answer failed = LastFailure(server, dest.get());
  // A job left without its document would wait in the queue for ever; a
  // server that stopped answering would not hear the cancel either, and
  // ends such a job itself once it has waited for the document long enough.
  if (!server.Unanswered()) (void)cupsCancelDestJob(http, dest.get(), job);
  return failed;
}

}  // namespace PrintServerJob
