#pragma once
// The help of the New Tournament dialog: its file in the "Help" folder and
// the topics of the form and of each control that F1 explains.

namespace NewFormHelp {

inline constexpr const char* File = "FileNew.hlp";

inline constexpr int Form = 16000;
inline constexpr int NameBox = 16001;
inline constexpr int Year = 16002;
inline constexpr int Seed = 16003;
inline constexpr int Rename = 16004;
inline constexpr int Ok = 16005;
inline constexpr int Help = 16006;
inline constexpr int Cancel = 16007;

}  // namespace NewFormHelp
