#include "dialogs/NewTube.h"

#include "model/PlayerTexts.h"
#include "prefs/Paths.h"
#include "tools/Cp1252.h"
#include "tools/Pictures.h"
#include "tools/Platform.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <algorithm>
#include <system_error>

namespace FileMaster {
namespace {

// The extension of a tournament file and what joins the name to the year.
constexpr const char* TourExtension = ".kpf";
constexpr const char* YearSeparator = "_";
// The two digits of the year that the file name carries: "2004" gives "04".
constexpr std::size_t YearDigitsAt = 2;
constexpr std::size_t YearDigitsInName = 2;

bool FileExists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

}  // namespace

MNewTube::MNewTube()
    : Year(Tools::IntToStd(Platform::Now().year)),
      ListFile(AppPath(FileNames::TourNamesFile)),
      ToursFolder(AppPath(FileNames::ToursFolder)) {
  // The program never creates the list: without it no name is offered.
  if (FileExists(ListFile)) Names.LoadFromFile(ListFile);
}

Refusals::Refusal MNewTube::TakeEntries(const std::string& name, const std::string& year) {
  if (name.empty() || year.empty()) return Refusals::Refusal(TextId::NewTourFillBoth);
  std::string checkedName = name;
  if (!Tours::CheckName(checkedName)) return Refusals::Refusal(TextId::NewTourIllegalName);
  std::string checkedYear = year;
  if (!Tours::CheckYear(checkedYear)) return Refusals::Refusal(TextId::NewTourIllegalYear);
  TourName = checkedName;
  Year = checkedYear;
  return {};
}

bool MNewTube::MakeFileName() {
  NewFile.clear();
  if (Year.empty()) return false;
  const std::string base = Tools::RemoveSpaces(TourName);
  if (base.empty()) return false;
  const std::string digits = Year.substr(std::min(YearDigitsAt, Year.size()), YearDigitsInName);
  NewFile = ToursPath(Cp1252::ToUtf8(base + YearSeparator + digits + TourExtension));
  return true;
}

bool MNewTube::AddTourName() {
  const std::string name = Tools::Trim(TourName);
  if (name.empty() || Names.IndexOf(name) >= 0) return true;
  Names.Add(name);
  if (!FileExists(ListFile) || Names.SaveToFile(ListFile)) return true;
  Names.Remove(Names.IndexOf(name));
  return false;
}

}  // namespace FileMaster
