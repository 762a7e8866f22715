// The rank list of 2000 players after 12 rounds printed to a PDF file: the
// print file read back, the table fitted to A4 and every page drawn, as the
// Print Shop's rank list command runs the printout once the file is written.

#include "bench/gui/BigTournament.h"
#include "model/TourMaster.h"
#include "prefs/Paths.h"
#include "prefs/Prefs.h"
#include "printing/PageTarget.h"
#include "printing/RankListPrintout.h"
#include "textfiles/RankFile.h"

#include <benchmark/benchmark.h>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <exception>
#include <filesystem>

namespace {

// The big tournament with every round played, opened, its rank list
// written by club and country names with two tie-breaks; the folder is
// removed when it goes.
struct RankedTournament {
  RankedTournament() : folder(Bench::PrepareStartFolder("tarnel_rankprint_bench_", Bench::kRounds)) {
    TheTourMaster.Load((folder / "big.kpf").string());
    TheTourMaster.name = "Big Open";
    TheTourMaster.rules.tieBreak1 = TieBreaks::Sos;
    TheTourMaster.rules.tieBreak2 = TieBreaks::Sodos;
    ThePrefs.ClubStyle = PrefsMaster::Styles::Named;
    ThePrefs.LandStyle = PrefsMaster::Styles::Named;
    WriteRankFile();
  }
  ~RankedTournament() {
    TheTourMaster.New(TourStates::NoTournament);
    std::filesystem::remove_all(folder);
  }
  RankedTournament(const RankedTournament&) = delete;
  RankedTournament& operator=(const RankedTournament&) = delete;

  void WriteRankFile() const {
    StdRankFile writer(rankFile, &TheTourMaster);
    writer.BuildRankList();
    writer.Commit();
  }

  // False when the printout failed.
  bool Print() const {
    PdfPageTarget target(QString::fromStdString(pdf.string()));
    try {
      RankListPrint::PrintRankList(rankFile, target, QString());
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }

  // The pages of the PDF as pdfinfo counts them; 0 when it cannot.
  int Pages() const {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    if (!info.waitForFinished(60000)) return 0;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
  }

  std::filesystem::path folder;
  std::filesystem::path rankFile = AppPath(FileNames::RankPrintFile);
  std::filesystem::path pdf = folder / "ranklist.pdf";
};

void BM_PrintRankListToPdf(benchmark::State& state) {
  const RankedTournament tournament;
  for (auto _ : state) {
    if (!tournament.Print()) {
      state.SkipWithError("the rank list was not printed");
      break;
    }
  }
  state.counters["pages"] = tournament.Pages();
  state.SetLabel("2000 players, 12 rounds");
}
BENCHMARK(BM_PrintRankListToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
