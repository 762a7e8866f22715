#include "draw/CountryClubAnalysis.h"

#include "draw/PairTool.h"

#include <utility>
#include <vector>

namespace {

bool SameCountry(const GPlayer& a, const GPlayer& b) { return a.country == b.country; }
bool SameClub(const GPlayer& a, const GPlayer& b) { return a.club == b.club; }

// The last position of the run that starts at from and holds players equal
// to the one at from by same, never beyond last.
template <typename Same>
int RunEnd(int from, int last, Same same) {
  const GPlayer& head = *PairTool::OrderPlayer(from);
  int end = from;
  while (end < last && same(head, *PairTool::OrderPlayer(end + 1))) ++end;
  return end;
}

// For every run of one country in first..last: visitClub(first, last) for
// each run of one club inside it, then visitCountry(first, last).
template <typename CountryVisit, typename ClubVisit>
void ForEachRun(int first, int last, CountryVisit visitCountry, ClubVisit visitClub) {
  for (int countryFirst = first; countryFirst <= last;) {
    const int countryLast = RunEnd(countryFirst, last, SameCountry);
    for (int clubFirst = countryFirst; clubFirst <= countryLast;) {
      const int clubLast = RunEnd(clubFirst, countryLast, SameClub);
      visitClub(clubFirst, clubLast);
      clubFirst = clubLast + 1;
    }
    visitCountry(countryFirst, countryLast);
    countryFirst = countryLast + 1;
  }
}

// The sum of the counts that equal the first record's count.
template <typename Record>
int TiedCount(const std::vector<Record>& records) {
  int tied = 0;
  for (const Record& record : records) {
    if (record.count == records.front().count) tied += record.count;
  }
  return tied;
}

}  // namespace

namespace PairTool {

void CountryClubAnalysis(int first, int& last, ARLands& out) {
  if (first == last) return;
  out.lands.clear();
  SortByCountryClub(first, last);

  // Every player learns the size of his country and club in the stretch,
  // which the size sort then reads.
  ForEachRun(
      first, last, [](int runFirst, int runLast) { MarkCountrySize(runFirst, runLast - runFirst + 1); },
      [](int runFirst, int runLast) { MarkClubSize(runFirst, runLast - runFirst + 1); });
  SortByCountryClubSize(first, last);

  // The clubs of the country run being walked; they are complete when the
  // run's own visit comes after them.
  std::vector<ARClub> clubs;
  ForEachRun(
      first, last,
      [&](int runFirst, int /*runLast*/) {
        ARLand land{OrderPlayer(runFirst)->country, clubs.front().first, 0, TiedCount(clubs), {}};
        for (const ARClub& club : clubs) land.count += club.count;
        land.clubs.swap(clubs);
        clubs.clear();
        out.lands.push_back(std::move(land));
      },
      [&](int runFirst, int runLast) {
        clubs.push_back(ARClub{OrderPlayer(runFirst)->club, runFirst, runLast - runFirst + 1});
      });

  out.first = out.lands.front().first;
  out.total = 0;
  for (const ARLand& land : out.lands) out.total += land.count;
  out.tied = TiedCount(out.lands);
}

}  // namespace PairTool
