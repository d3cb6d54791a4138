#pragma once

#include <string>
#include <string_view>
#include <vector>

// Drive paths as text. Nothing here looks at a drive.
namespace dos {

// Whether the path begins with a drive letter and a colon.
bool HasDrive(std::string_view path);

// "c:\" for 'c'.
std::string RootOf(char drive);

// The path with a backslash at its end, unless it has one.
std::string AddBackslash(std::string_view path);

// Everything up to and including the last backslash or colon, and the rest.
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);

// The pieces between separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

// Whether a file or folder may have this name.
bool IsValidName(std::string_view name);

// Case-blind match against a pattern in which '*' stands for any run of characters and '?' for one.
bool MatchesPattern(std::string_view name, std::string_view pattern);

} // namespace dos
