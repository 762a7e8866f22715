#pragma once
// The help of the Tournament Rules dialog: its file in the "Help" folder and
// the topics of the form and of the controls that F1 explains.

namespace RulesFormHelp {

inline constexpr const char* File = "Rules.hlp";

inline constexpr int Form = 17000;
inline constexpr int Style = 17001;
inline constexpr int Rounds = 17002;
inline constexpr int TieOne = 17003;
inline constexpr int TieTwo = 17004;
inline constexpr int Prize = 17005;
inline constexpr int Segregation = 17006;
inline constexpr int RuleSet = 17008;
inline constexpr int Unresolved = 17010;
inline constexpr int Handicap = 17011;
inline constexpr int Komi = 17012;
inline constexpr int Supergroup = 17013;
inline constexpr int Rooms = 17014;
inline constexpr int Advanced = 17015;

}  // namespace RulesFormHelp
