#pragma once
// The help of the Groups dialog: its file in the "Help" folder and the topics
// of the form and of the controls that F1 explains.

namespace GroupFormHelp {

inline constexpr const char* File = "Groups.hlp";

inline constexpr int Form = 18500;
inline constexpr int Players = 18501;
inline constexpr int Operations = 18502;
inline constexpr int Add = 18503;
inline constexpr int Remove = 18504;
inline constexpr int Id = 18505;
inline constexpr int Attribute = 18506;
inline constexpr int Ok = 18507;
inline constexpr int Members = 18508;

}  // namespace GroupFormHelp
