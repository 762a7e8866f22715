#pragma once
// The help of the Close Register and Joining Draw questions: their files in
// the "Help" folder and the topics of each form and of the controls that F1
// explains.

namespace CloseRegFormHelp {

inline constexpr const char* File = "CloseReg.hlp";

inline constexpr int Form = 18600;
inline constexpr int Choices = 18601;
inline constexpr int Ok = 18602;
inline constexpr int Cancel = 18603;

}  // namespace CloseRegFormHelp

namespace JoinDrawFormHelp {

inline constexpr const char* File = "JoinDraw.hlp";

inline constexpr int Form = 18650;
inline constexpr int Yes = 18651;
inline constexpr int No = 18652;

}  // namespace JoinDrawFormHelp
