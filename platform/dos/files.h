#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files and folders by their drive paths. A relative path is taken against the current folder.
namespace dos {

inline constexpr int faReadOnly = 1;
inline constexpr int faHidden = 2;
inline constexpr int faDirectory = 16;
inline constexpr int faArchive = 32;

struct FolderEntry {
    std::string name;
    int attributes = 0;
    std::int64_t size = 0; // 0 for a folder
};

// The attribute bits, or the negated IoError when the query fails.
int FileGetAttr(std::string_view path);

// True for a normal or read-only file, and for a link whose target is away; false for a hidden file, a folder,
// or a path that cannot be searched.
bool FileExists(std::string_view path);

// The first entry of any kind that matches the path, whose last name may be a pattern. Never raises.
std::optional<FolderEntry> FindFirst(std::string_view path);

// The entries of a folder, hidden ones included, in byte order. Raises EInOutError.
std::vector<FolderEntry> ListFolder(std::string_view path);

// Whether both paths lead to one folder, by whichever drive letters and links. Raises EInOutError.
bool SameFolder(std::string_view one, std::string_view other);

// False when the file is missing, read-only or cannot be deleted.
bool DeleteFile(std::string_view path);

// Makes one folder level and flushes it to the medium. Raises EInOutError.
void MkDir(std::string_view path);

// Raises EInOutError unless the folder is empty and not the current folder of its drive.
void RmDir(std::string_view path);

} // namespace dos
