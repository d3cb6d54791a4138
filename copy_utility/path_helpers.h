#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace copy_utility {

// The utility keeps its paths in this many characters.
inline constexpr std::size_t MaxPathLength = 79;

// A path that is too long to keep would name another file once it was cut. The first gives back a folder
// that fits and raises "Invalid filename" otherwise; the second a file to be made, or "Cannot create file".
std::string UncutFolder(std::string path);
std::string UncutTarget(std::string path);

// Raises "Invalid filename" unless the path begins with a drive letter and a colon.
void RequireDrive(const std::string& path);

// When the query fails, the bits tested are those of the negated error code. So a path that is not
// found passes for a folder, and one on a drive that is not ready does not.
bool HasAttributes(const std::string& path, std::uint16_t mask);

// -1 when there is no such file.
std::int32_t GetFileSize(const std::string& name);

// The saturating sum of GetFileSize over files of one folder, which ends in a backslash.
std::int32_t TotalSize(const std::string& folder, const std::vector<std::string>& names);

// Empty for a drive's root, and for a text too short to be a path.
std::string LastDirName(const std::string& path);

// The folder without its last name and the backslash before that: "C:" for a root and the folders in it.
std::string ParentFolder(const std::string& folder);

// The folder itself when its last name is the course id, else its subfolder of that name.
std::string CourseFolderIn(const std::string& folder, const std::string& courseId);

// Where hard-disk copies go until one has been made: QUVINST in the REZERO folder that holds the program.
std::string DefaultBaseFolder(const std::string& programPath);

} // namespace copy_utility
