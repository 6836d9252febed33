#pragma once

#include <string>
#include <string_view>

namespace mca {

// Text is UTF-8 in memory and Windows-1252 in every file. A character that the code page lacks becomes "?".
std::string ToWindows1252(std::string_view utf8);
std::string FromWindows1252(std::string_view bytes);

} // namespace mca
