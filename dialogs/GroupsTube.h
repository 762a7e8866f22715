#pragma once
// The model behind the Groups dialog: the grammar of the two-character group
// codes (an Id and an attribute), the groups in use when the dialog opened,
// the choice it opens on and the list line of each player. The form keeps
// the working codes in its list lines; nothing here changes the tournament.

#include <string>
#include <vector>

namespace TourGroupsMaster {

// The answers of CodeFromId and CodeFromAttribute, shown in the form's
// status bar as GroupStatusTexts + status. Chosen and NoMembers form a code.
namespace GroupStatus {
inline constexpr int Chosen = 0;           // a group some player had when the dialog opened
inline constexpr int NoMembers = 1;        // a valid group that nobody had
inline constexpr int ChooseAttribute = 2;  // a letter Id needs one of the four pairing attributes
inline constexpr int ChooseLetter = 3;     // a pairing attribute needs a letter Id
inline constexpr int ChooseDigit = 4;      // a supergroup needs an Id from 1 to 9
inline constexpr int ChooseBoth = 5;       // no Id or no attribute chosen
inline constexpr int BelowRange = 6;       // an index below 0
inline constexpr int AboveRange = 7;       // an index past its alphabet
}  // namespace GroupStatus

// Whether status (GroupStatus) stands for a valid code.
constexpr bool FormsCode(int status) {
  return status == GroupStatus::Chosen || status == GroupStatus::NoMembers;
}

// Indices into the Id alphabet "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ".
namespace Ids {
inline constexpr int TopGroup = 0;    // "0": the top McMahon group
inline constexpr int FirstDigit = 1;  // "1" to "9": supergroups
inline constexpr int LastDigit = 9;
inline constexpr int FirstLetter = 10;  // "A" to "Z": pairing groups
inline constexpr int LastLetter = 35;
inline constexpr int Blank = 36;  // no Id
inline constexpr int Count = 37;
}  // namespace Ids

// Indices into the attribute alphabet "*~-+:: ".
namespace Attributes {
inline constexpr int Must = 0;     // "*": must play each other
inline constexpr int MustNot = 1;  // "~": must not play each other
inline constexpr int PreferNot = 2;
inline constexpr int Prefer = 3;
inline constexpr int TopGroup = 4;    // ":" after "0"
inline constexpr int Supergroup = 5;  // ":" after "1" to "9"
inline constexpr int None = 6;        // blank
inline constexpr int Count = 7;
}  // namespace Attributes

// The code of a player in no group.
inline constexpr const char* NoGroup = "  ";

class MGroupsTube {
 public:
  // The tube for the dialog opened on register row playerRow (1 to the
  // player count), which then opens on that player's group; 0, or any row
  // that shows no player, opens it on no group.
  explicit MGroupsTube(int playerRow);

  // The Id and attribute indices of code's first two characters. False,
  // both indices blank (Ids::Blank, Attributes::None), for a code shorter
  // than two characters and for a digit Id "1" to "9" without ":"; a digit
  // with ":" is a Supergroup. A character outside its alphabet leaves its
  // index blank.
  bool ParseCode(const std::string& code, int& id, int& attribute) const;

  // The director chose id: "0" takes the Top MM Group and "1" to "9" the
  // Supergroup attribute; a letter with a colon or no attribute loses the
  // attribute (ChooseAttribute); no Id clears the attribute (ChooseBoth).
  // code: the two characters of a valid choice, else two blanks.
  int CodeFromId(int& id, int& attribute, std::string& code) const;
  // The director chose attribute: Top MM Group takes Id "0"; a Supergroup
  // without a digit Id, or a pairing attribute without a letter, loses the
  // Id (ChooseDigit, ChooseLetter); no attribute clears the Id (ChooseBoth).
  int CodeFromAttribute(int& id, int& attribute, std::string& code) const;

  // The list line of the player of register row (1 to PlayerCount): his code
  // as two characters, his short name, grade and country and club,
  // TAB-separated (1252); empty for any other row.
  std::string CellText(int row) const;

  // The tournament title for the caption (1252).
  std::string Title;
  // The attribute and Id alphabets: "*~-+:: " and
  // "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ".
  std::string AttributeChars;
  std::string IdChars;
  // The groups the players had when the dialog opened, trimmed ("" for
  // none), each once, in register order of first use.
  std::vector<std::string> GroupsInUse;
  // The choice the dialog opens on (Ids, Attributes).
  int IdIndex = Ids::Blank;
  int AttributeIndex = Attributes::None;
  // The number of players in the register.
  int PlayerCount = 0;
  // The register row the dialog was opened on; 0 for none.
  int PlayerRow = 0;

 private:
  // The code of id and attribute, and whether it was in use (NoMembers or
  // Chosen); both indices valid.
  int Compose(int id, int attribute, std::string& code) const;
};

}  // namespace TourGroupsMaster
