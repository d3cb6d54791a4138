#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are bytes. Only the letters a to z have a case; every other byte passes through unchanged.
namespace dos {

inline constexpr std::size_t MaxTextLength = 255;
inline constexpr std::string_view LineEnd = "\r\n";

char UpCase(char letter);
char LoCase(char letter);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view one, std::string_view other);

// Drops blanks, tabs and line ends on both sides. The result always lies within `text`.
std::string_view Trim(std::string_view text);

std::string Cut(std::string_view text, std::size_t length);

} // namespace dos
