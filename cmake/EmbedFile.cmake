# Writes INPUT's bytes as a C++ array (StringTableData / StringTableSize).
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
"// Generated from the string table; do not edit.\n#include <cstddef>\n\n"
"extern const unsigned char StringTableData[];\nextern const std::size_t StringTableSize;\n"
"const unsigned char StringTableData[] = {\n${bytes}0x00};\n"
"const std::size_t StringTableSize = ${size};\n")
