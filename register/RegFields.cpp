#include "register/RegMaster.h"

#include <cstddef>

namespace RegMaster {

void rounds_to_text(const std::vector<bool>& rounds, std::string& text) {
  text.clear();
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    if (i > 0) text += ' ';
    const std::size_t round = i + 1;
    // A missing round keeps the width of its number, so columns line up.
    if (rounds[i])
      text += std::to_string(round);
    else
      text += round < 10 ? "_" : "__";
  }
}

}  // namespace RegMaster
