#include "guisupport/PrivatePrintServer.h"

#include "common/TestFolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <cups/cups.h>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace TestSupport {
namespace {

namespace fs = std::filesystem;

constexpr const char* Daemon = "/usr/sbin/cupsd";
constexpr const char* DaemonPrograms = "/usr/lib/cups/daemon";
// How long the server may take to start, or a job to be printed: a guard
// against a hang only.
constexpr std::chrono::seconds Patience{60};

// The number in a job file's name ("job12-Hall.pdf").
int JobNumber(const fs::path& job) { return std::atoi(job.stem().string().c_str() + 3); }

// The folders of the servers of test processes that are gone (killed, say):
// each names the process that made it in "owner"; a folder whose process no
// longer runs is removed. A folder of a live process, or without its
// owner's name yet, is left alone.
void RemoveFoldersOfEndedTests() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/tmp", error)) {
    if (entry.path().filename().string().rfind("tarnel-print-", 0) != 0) continue;
    std::ifstream owner(entry.path() / "owner");
    long pid = 0;
    if (!(owner >> pid) || pid <= 0) continue;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), error);
  }
}

}  // namespace

PrivatePrintServer::PrivatePrintServer() {
  if (const char* server = std::getenv("CUPS_SERVER"); server != nullptr) {
    previousServer_ = server;
    hadPreviousServer_ = true;
  }
  if (!Start()) return;
  // From here on the library asks this server, and forgets the one it had.
  setenv("CUPS_SERVER", socket_.c_str(), 1);
  cupsSetServer(nullptr);
}

PrivatePrintServer::~PrivatePrintServer() {
  Stop();
  if (hadPreviousServer_) {
    setenv("CUPS_SERVER", previousServer_.c_str(), 1);
  } else {
    unsetenv("CUPS_SERVER");
  }
  cupsSetServer(nullptr);
  std::error_code ignored;
  if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

void PrivatePrintServer::Fail(const std::string& why) {
  whyNot_ = why;
  Stop();
}

bool PrivatePrintServer::Start() {
  if (::access(Daemon, X_OK) != 0 || ::access(DaemonPrograms, X_OK) != 0) {
    whyNot_ = "no print server here: scripts/install-deps.sh --tests installs cups-daemon and cups-client";
    return false;
  }
  RemoveFoldersOfEndedTests();
  // A short folder: a socket's path has room for some 100 characters.
  std::string name = "/tmp/tarnel-print-XXXXXX";
  if (::mkdtemp(name.data()) == nullptr) {
    whyNot_ = "no folder for the print server in /tmp";
    return false;
  }
  folder_ = name;
  WriteFileBytes(folder_ / "owner", std::to_string(::getpid()) + "\n");
  socket_ = (folder_ / "cups.sock").string();
  for (const char* sub : {"root", "spool/tmp", "cache", "state", "log", "jobs", "bin/backend"})
    fs::create_directories(folder_ / sub);
  fs::create_directory_symlink(DaemonPrograms, folder_ / "bin" / "daemon");
  // The printer's device: keeps each job's bytes, then names the file, so
  // that a job file is whole once it is there. Readable by its owner alone,
  // the server runs it as that owner.
  const fs::path jobs = folder_ / "jobs";
  const fs::path device = folder_ / "bin" / "backend" / "tarnel";
  WriteFileBytes(device,
                 "#!/bin/sh\n"
                 "[ $# -eq 0 ] && { echo 'direct tarnel \"Unknown\" \"Test printer\"'; exit 0; }\n"
                 "jobs='" +
                     jobs.string() +
                     "'\n"
                     "cat \"${6:-/dev/stdin}\" > \"$jobs/job$1.part\" && mv \"$jobs/job$1.part\" "
                     "\"$jobs/job$1-$PRINTER.pdf\"\n");
  ::chmod(device.c_str(), 0700);
  WriteFileBytes(folder_ / "cupsd.conf",
                 "Listen " + socket_ +
                     "\nBrowsing No\nWebInterface No\n"
                     "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                     "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                     "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                     "  </Limit>\n</Policy>\n");
  const std::string at = folder_.string();
  WriteFileBytes(folder_ / "files.conf", "ServerRoot " + at + "/root\nRequestRoot " + at +
                                             "/spool\nTempDir " + at + "/spool/tmp\nCacheDir " + at +
                                             "/cache\nStateDir " + at + "/state\nAccessLog " + at +
                                             "/log/access_log\nErrorLog " + at + "/log/error_log\nPageLog " +
                                             at + "/log/page_log\nPrintcap " + at + "/printcap\nServerBin " +
                                             at + "/bin\nDataDir /usr/share/cups\n");

  daemon_ = std::make_unique<QProcess>();
  // The server ends with this process however it ends, a kill at a test's
  // time limit included; its folder goes with the next test's server.
  const pid_t test = ::getpid();
  daemon_->setChildProcessModifier([test] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != test) ::_exit(1);
  });
  daemon_->setProcessChannelMode(QProcess::MergedChannels);
  daemon_->setStandardOutputFile(QString::fromStdString((folder_ / "log" / "cupsd.out").string()));
  daemon_->start(
      QString::fromLatin1(Daemon),
      {QStringLiteral("-f"), QStringLiteral("-c"), QString::fromStdString((folder_ / "cupsd.conf").string()),
       QStringLiteral("-s"), QString::fromStdString((folder_ / "files.conf").string())});
  if (!daemon_->waitForStarted()) {
    Fail("the print server did not start: " + daemon_->errorString().toStdString());
    return false;
  }
  // Up once it answers: lpstat says whether it does, succeeding either way.
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  QString answer;
  while (!Tool(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &answer) ||
         !answer.startsWith(QStringLiteral("scheduler is running"))) {
    if (daemon_->state() == QProcess::NotRunning || std::chrono::steady_clock::now() > deadline) {
      const std::string said = ReadFileBytes(folder_ / "log" / "cupsd.out") + Log();
      Fail("the print server did not come up: " + said);
      return false;
    }
    QThread::msleep(50);
  }
  QString said;
  if (!Tool(
          QStringLiteral("lpadmin"),
          {QStringLiteral("-p"), QString::fromLatin1(Printer), QStringLiteral("-v"),
           QStringLiteral("tarnel:/hall"), QStringLiteral("-m"), QStringLiteral("raw"), QStringLiteral("-E")},
          &said) ||
      !Tool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QString::fromLatin1(Printer)}, &said)) {
    Fail("the print server took no printer: " + said.toStdString());
    return false;
  }
  return true;
}

bool PrivatePrintServer::Tool(const QString& program, const QStringList& arguments, QString* output) const {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromStdString(socket_));
  // The tools' own words, as the tests read them.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  tool.setProcessEnvironment(environment);
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(program, arguments);
  const bool finished = tool.waitForFinished(static_cast<int>(Patience.count() * 1000));
  if (output != nullptr) *output = finished ? QString::fromUtf8(tool.readAll()) : tool.errorString();
  return finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

qint64 PrivatePrintServer::ProcessId() const { return daemon_ ? daemon_->processId() : 0; }

void PrivatePrintServer::Hang() const {
  if (daemon_) ::kill(static_cast<pid_t>(daemon_->processId()), SIGSTOP);
}

void PrivatePrintServer::Answer() const {
  if (daemon_) ::kill(static_cast<pid_t>(daemon_->processId()), SIGCONT);
}

void PrivatePrintServer::Stop() {
  if (!daemon_) return;
  Answer();
  daemon_->terminate();
  if (!daemon_->waitForFinished(static_cast<int>(Patience.count() * 1000))) daemon_->kill();
  daemon_->waitForFinished();
  daemon_.reset();
}

std::vector<fs::path> PrivatePrintServer::Jobs() const {
  std::vector<fs::path> jobs;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_ / "jobs", error)) {
    if (entry.path().extension() == ".pdf") jobs.push_back(entry.path());
  }
  std::sort(jobs.begin(), jobs.end(),
            [](const fs::path& a, const fs::path& b) { return JobNumber(a) < JobNumber(b); });
  return jobs;
}

std::vector<fs::path> PrivatePrintServer::WaitForJobs(std::size_t count) const {
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  std::vector<fs::path> jobs = Jobs();
  while (jobs.size() < count && std::chrono::steady_clock::now() < deadline) {
    QThread::msleep(50);
    jobs = Jobs();
  }
  return jobs;
}

std::string PrivatePrintServer::Log() const { return ReadFileBytes(folder_ / "log" / "error_log"); }

int PrivatePrintServer::QueuedJobs() const {
  QString listed;
  if (!Tool(QStringLiteral("lpstat"), {QStringLiteral("-o"), QString::fromLatin1(Printer)}, &listed))
    return -1;
  return static_cast<int>(listed.split(u'\n', Qt::SkipEmptyParts).size());
}

}  // namespace TestSupport
