#pragma once

#include "platform/dos/machine.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The way between drive paths and host paths. For use inside platform/dos only.
namespace dos {

struct FullPath {
    char drive = 'C'; // upper case
    std::vector<std::string> levels;

    std::string Text() const;
};

struct CurrentFolders {
    char drive = 'C';
    std::map<char, std::vector<std::string>> levels;
};

CurrentFolders& Current();

// Takes the path against the current drive and folder, and works out "." and "..".
// Raises EInOutError for a path that begins with two backslashes: it names a server, and lies on no drive.
FullPath Complete(std::string_view path);

// Where a file or folder lies on the host, or would lie if it were made.
struct HostPlace {
    const Drive* drive = nullptr;
    std::filesystem::path path;
    std::optional<struct stat> status;

    // A link whose target is away is a file that cannot be read, not a missing one. The status is the link's own.
    bool IsLinkToNowhere() const { return status && S_ISLNK(status->st_mode); }
    bool IsFile() const { return IsLinkToNowhere() || (status && S_ISREG(status->st_mode)); }
    bool IsFolder() const { return status && S_ISDIR(status->st_mode); }
    bool IsReadOnly() const { return status && (status->st_mode & S_IWUSR) == 0; }
};

// Only the last level may be missing. Raises EInOutError otherwise, and whenever a folder on the way
// cannot be searched: a file that could not be looked for must never pass for one that is not there.
HostPlace Locate(const FullPath& path);
HostPlace Locate(std::string_view path);

// As Locate, for a folder that must exist.
HostPlace LocateFolder(std::string_view path);

// Raises EInOutError unless the place may be made, replaced or deleted.
void RequireChangeable(const HostPlace& place);

// Nothing for a host file or folder that lies on no drive.
std::optional<FullPath> DrivePathOf(const std::filesystem::path& hostPath);

// The host path of a name in a host folder, without regard to case. Raises EInOutError.
std::optional<std::filesystem::path> FindName(const std::filesystem::path& folder, const std::string& name);

// All names in a host folder, in no order. Raises EInOutError.
std::vector<std::string> HostNames(const std::filesystem::path& folder);

// Follows links. Nothing when there is no such file; raises EInOutError for any other failure.
std::optional<struct stat> HostStatus(const std::filesystem::path& path);

bool SameIdentity(const struct stat& one, const struct stat& other);

} // namespace dos
