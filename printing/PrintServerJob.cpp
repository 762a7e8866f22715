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

// True when a print server answers at all: the answer to a request that
// failed does not tell a server that is down from a printer it lacks.
bool ServerAnswers() {
  http_t* http =
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
  if (http == nullptr) return false;
  httpClose(http);
  return true;
}

// The printer's state message ("out of paper"), where the server has one.
std::string StateMessage(const cups_dest_t& dest) {
  const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
  if (uri == nullptr) return {};
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-state-message");
  const Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
  ipp_attribute_t* message =
      response ? ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT) : nullptr;
  const char* text = message != nullptr ? ippGetString(message, 0, nullptr) : nullptr;
  return text != nullptr ? text : "";
}

// The answer to a job that failed with status, told by the server in
// words; dest when the server named the printer.
Answer Failed(ipp_status_t status, std::string words, const cups_dest_t* dest) {
  if (!ServerAnswers()) return {Stop::Unreachable, {}};
  switch (status) {
    case IPP_STATUS_ERROR_NOT_FOUND:
      return {Stop::PrinterGone, std::move(words)};
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: {
      if (dest != nullptr) {
        if (const std::string state = StateMessage(*dest); !state.empty()) words += " (" + state + ")";
      }
      return {Stop::NotAccepting, std::move(words)};
    }
    default:
      return {Stop::Refused, std::move(words)};
  }
}

Answer LastFailure(const cups_dest_t* dest) {
  const ipp_status_t status = cupsLastError();
  const char* words = cupsLastErrorString();
  return Failed(status, words != nullptr ? words : "", dest);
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
  const Dest dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                   instance.isEmpty() ? nullptr : instance.constData()));
  if (!dest) return LastFailure(nullptr);
  const Info info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
  if (!info) return LastFailure(dest.get());

  const QByteArray jobTitle = title.toUtf8();
  const CupsOptions jobOptions(options);
  int job = 0;
  if (!Succeeded(cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &job, jobTitle.constData(),
                                   jobOptions.Count(), jobOptions.List()))) {
    return LastFailure(dest.get());
  }
  const bool started =
      cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), job, jobTitle.constData(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
  if (started) {
    // A failed write is in the answer to the document, which says why.
    (void)cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.constData(),
                               static_cast<std::size_t>(document.size()));
    if (Succeeded(cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get()))) return {};
  }
  Answer failed = LastFailure(dest.get());
  // A job left without its document would wait in the queue for ever.
  (void)cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), job);
  return failed;
}

}  // namespace PrintServerJob
