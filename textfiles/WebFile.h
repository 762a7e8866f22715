#pragma once
// The web results list (the ".web" export): the standard rank list's players,
// order and shared places, with keyword heads in capitals, separate club and
// country columns, a cell for every round drawn so far and the handicap of
// every game in its round cell.

#include "textfiles/RankFile.h"

#include <filesystem>
#include <string>

// The web results writer; driven like every rank file.
class WebRankFile : public StdRankFile {
 public:
  WebRankFile(std::filesystem::path fileName, GTourMaster* tour);

  // "(" stones ")" followed by the standard cell without its leading
  // blanks: "(0)12+", "(2)3-", "(0)..." for a round without opponent.
  std::string RoundText(const GGame& game) const override;

 protected:
  void WriteHeader() override;
  void WritePlayer(bool newPlace, int index, int place, GPlayer* player) override;
};
