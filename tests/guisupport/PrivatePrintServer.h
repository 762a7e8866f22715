#pragma once
// A print server of the test's own for as long as the object lives: a CUPS
// server whose configuration, spool, log and socket are in a temporary
// folder of its own, with one printer "Hall", the server's default, whose
// jobs the test reads back (a test may add printers to the same device with
// lpadmin). The machine's own print server is never asked
// or configured, no driver is used: "Hall" is a raw queue to a small device
// program of the test's that keeps each job's bytes, the program's own PDF.
//
// Only this test process sees the server, and only while the object lives:
// its socket is given to the print server's library as the server to ask
// (CUPS_SERVER), and the server the process had before is given back
// afterwards (the test mains give one that does not exist, so that every
// other test runs on a machine without a printer).
//
// The server ends with the test process however that ends (a kill at a
// test's time limit included), and the folder of a server whose test
// process is gone is removed as the next one starts.
//
// Where the server cannot start (its packages missing, a machine that lets
// no server run) WhyNot() says why and the test skips.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace TestSupport {

class PrivatePrintServer {
 public:
  // The printer the server has, its default.
  static constexpr const char* Printer = "Hall";

  PrivatePrintServer();
  ~PrivatePrintServer();
  PrivatePrintServer(const PrivatePrintServer&) = delete;
  PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

  // Empty when the server runs with its printer; else why it does not.
  const std::string& WhyNot() const { return whyNot_; }

  // Runs one of the print server's client tools on this server (lpadmin,
  // cupsreject, cupsdisable, lpstat ...): what it printed, or the reason it
  // failed, in output; false when it failed.
  bool Tool(const QString& program, const QStringList& arguments, QString* output = nullptr) const;

  // Ends the server, as a server that stopped; the process still asks it.
  void Stop();
  // Stops the server where it stands, as a server that hangs: it still
  // takes connections and answers nothing until Answer().
  void Hang() const;
  void Answer() const;
  // The server's process; 0 when none runs.
  qint64 ProcessId() const;
  // The server's folder; empty when none was made.
  const std::filesystem::path& Folder() const { return folder_; }

  // The jobs the printers have printed so far, in order: files holding each
  // job's bytes, named "job<number>-<printer>.pdf".
  std::vector<std::filesystem::path> Jobs() const;
  // Waits until the printer has printed count jobs, or a minute has passed
  // (a guard against a hang only); the jobs printed.
  std::vector<std::filesystem::path> WaitForJobs(std::size_t count) const;
  // The jobs waiting in the printer's queue, not printed.
  int QueuedJobs() const;
  // What the server logged, for a failing test to show.
  std::string Log() const;

 private:
  bool Start();
  void Fail(const std::string& why);

  std::filesystem::path folder_;  // everything of the server's; empty when none was made
  std::string socket_;            // the server's socket, as the library takes it
  std::unique_ptr<QProcess> daemon_;
  std::string whyNot_;
  std::string previousServer_;  // CUPS_SERVER before; empty when unset
  bool hadPreviousServer_ = false;
};

}  // namespace TestSupport
