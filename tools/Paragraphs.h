#pragma once
// Texts shown in a box that wraps its lines itself. Many texts of the string
// table were broken by hand to fit a box of one fixed width; a box that
// also wraps them leaves lines of one or two words. Texts written one item
// or one statement a line must keep their breaks.

#include <string>

namespace Tools {

// text (1252) with every line break that falls inside a sentence replaced
// by one blank: the line before it is not empty and does not end in '.',
// ':', '!', '?' or ';' (its trailing blanks aside), and the line after it
// starts with a small letter a to z. Every other break stays as it is, a
// blank line between paragraphs included. A break is "\n" or "\r\n".
std::string JoinWrappedLines(const std::string& text);

}  // namespace Tools
