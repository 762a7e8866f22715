#pragma once
// Tournament files of the program's earlier generation (extensions such as
// .95 or .03a): fixed-width records of digit fields and letter codes. The
// program never writes one; it reads it once, converts it into a tournament
// and from then on keeps that tournament in a new file beside the old one
// (SPRING.95 becomes SPRING_95.kpf).
//
// The legacy file: a 191-byte header, then one block per player in number
// order: 74 bytes of player fields, 7 bytes per round and 2 more of games,
// and 2 bytes that are not read.

#include "model/Tour.h"
#include "model/Values.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Tools {
class BinaryFile;
}

namespace Tours {

// Bytes of the legacy header.
inline constexpr int LegacyHeaderSize = 191;

// Converts the legacy file open in file (read from its start; the name it
// was opened under must be the name stored in its header). The conversion
// is made in a fresh tournament and moved into tour only when it succeeded,
// so a failure leaves tour exactly as it was. On success tour holds the
// converted tournament with the legacy flag set, the default pairing
// parameters, the converted file name (ConvertedFileName) and the name made
// from the legacy file's base name. Failures raise, in module "Tour":
// OPERATOR ERROR 821 for a corrupt, renamed or cut-short file, SOFTWARE
// ERROR 802 for a file that cannot be read.
void LoadLegacy(Tools::BinaryFile& file, GTour& tour);

// The same over the file's content, read under the name legacyPath.
void DecodeLegacy(std::string_view bytes, const std::filesystem::path& legacyPath, GTour& tour);

// The grade of a legacy grade text: a digit, an optional second digit, then
// "d"/"D" (n dan gives 4(n - 1)) or "k"/"K" (n kyu gives -4n): 1d 0, 10k -40.
// Any other text, or a grade below 60 kyu or above 17 dan, raises OPERATOR
// ERROR 821 (function "GradeToInt").
GradeCode GradeToInt(std::string_view text);

// The result of a legacy result letter: "0" loss, "1" win, "j" jigo, "b" won
// by default, "d" lost by default, "v" void, "N" not playing, "Y" no result;
// any other letter a loss.
ResultCode LegacyResult(char letter);

// The colour of a legacy colour letter: "F" -1 (Black), "S" +1 (White), any
// other 0.
std::int8_t LegacyColour(char letter);

// The float mark of a legacy float letter: "+" +1, "-" -1, any other 0.
std::int8_t LegacyFloat(char letter);

// The tournament file a legacy file converts into: the same path with the
// dot of its extension made "_" and ".kpf" appended (SPRING.95 gives
// SPRING_95.kpf); a name without a dot just gets ".kpf".
std::filesystem::path ConvertedFilePath(const std::filesystem::path& legacyPath);

// ConvertedFilePath, and tour's name := the legacy file's base name (the
// text before the dot of its extension), cut or blank-padded to 24.
std::filesystem::path ConvertedFileName(const std::filesystem::path& legacyPath, GTour& tour);

// Whether converting legacyPath may write its tournament file: true when no
// file of the converted name exists, else the director is asked whether to
// overwrite it (it may hold the rounds played since the conversion) and
// true only when he answers Yes. On false the caller opens nothing.
bool MayReplaceConverted(const std::filesystem::path& legacyPath);

}  // namespace Tours
