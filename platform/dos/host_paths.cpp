/*
 * Translates drive paths to host paths and back. Complete makes a path absolute with the help of
 * the shared CurrentFolders, and Locate walks its levels down from the drive's root, with FindName
 * choosing the host's spelling of each. DrivePathOf goes the other way, from a host path to the
 * drive whose root lies nearest above it. A missing name is told apart from a failed search
 * throughout: HostStatus returns nothing for ENOENT alone and raises for other errors.
 */
#include "platform/dos/host_paths.h"

#include "platform/dos/errors.h"
#include "platform/dos/handle.h"
#include "platform/dos/media.h"
#include "platform/dos/paths.h"
#include "platform/dos/text.h"

#include <dirent.h>

#include <algorithm>
#include <memory>

namespace dos {

namespace fs = std::filesystem;

namespace {

// As HostStatus, but a link that cannot be followed gives its own status.
std::optional<struct stat> EntryStatus(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 || lstat(path.c_str(), &status) == 0)
        return status;
    // Both calls failed, so HostStatus decides whether the name is missing or could not be
    // examined.
    return HostStatus(path);
}

} // namespace

std::string FullPath::Text() const
{
    std::string text = RootOf(drive);
    for (const std::string& level : levels)
        text = AddBackslash(text) + level;
    return text;
}

CurrentFolders& Current()
{
    static CurrentFolders current;
    return current;
}

FullPath Complete(std::string_view path)
{
    if (path.starts_with(R"(\\)"))
        throw EInOutError(IoError::InvalidDrive);
    FullPath full;
    full.drive = Current().drive;
    if (HasDrive(path)) {
        full.drive = UpCase(path[0]);
        path.remove_prefix(2);
    }
    // Each drive has its own current folder, and one without an entry starts at its root. If C:
    // stands in DATA, "C:A\..\B.TXT" becomes the levels DATA and B.TXT.
    if (!path.starts_with('\\'))
        full.levels = Current().levels[full.drive];
    for (std::string& level : Split(path, '\\')) {
        // A ".." at the root matches neither branch and is dropped, so a path cannot climb out of
        // its drive.
        if (level == ".." && !full.levels.empty())
            full.levels.pop_back();
        else if (level != ".." && level != ".")
            full.levels.push_back(std::move(level));
    }
    return full;
}

HostPlace Locate(const FullPath& path)
{
    HostPlace place;
    place.drive = &ReadyDrive(path.drive);
    place.path = place.drive->root;
    place.status = HostStatus(place.path);
    for (const std::string& level : path.levels) {
        // Tested at the start of each round, so only the last level can be missing. With no folder
        // A, "C:\A" returns a place without a status, while "C:\A\B" raises when the round for B
        // begins.
        if (!place.IsFolder() || !IsValidName(level))
            throw EInOutError(IoError::PathNotFound);
        // A name that is not there yet will be made in upper case.
        place.path = FindName(place.path, level).value_or(place.path / UpperCase(level));
        // Comparing addresses finds the last level even when an earlier one has the same text.
        // Only there may a link to nowhere stand as a file; further up it has no status, and the
        // next round raises.
        place.status = &level == &path.levels.back() ? EntryStatus(place.path) : HostStatus(place.path);
    }
    return place;
}

HostPlace Locate(std::string_view path)
{
    if (path.empty())
        throw EInOutError(IoError::PathNotFound);
    return Locate(Complete(path));
}

HostPlace LocateFolder(std::string_view path)
{
    HostPlace place = Locate(path);
    if (!place.IsFolder())
        throw EInOutError(IoError::PathNotFound);
    return place;
}

void RequireChangeable(const HostPlace& place)
{
    // The host lets root write anywhere, so the write bits are tested here.
    const HostPlace folder{place.drive, place.path.parent_path(), HostStatus(place.path.parent_path())};
    if (place.drive->type == DriveType::CdRom || place.IsReadOnly() || folder.IsReadOnly())
        throw EInOutError(IoError::AccessDenied);
}

std::optional<FullPath> DrivePathOf(const fs::path& hostPath)
{
    std::error_code error;
    const fs::path real = fs::weakly_canonical(hostPath, error);
    std::optional<FullPath> nearest;
    for (const auto& [letter, drive] : TheMachine().drives) {
        const fs::path root = fs::canonical(drive.root, error);
        // The comparison goes by whole path components: a root of /srv/dos leaves A and B.TXT of
        // /srv/dos/A/B.TXT, but does not match /srv/dosbox.
        const auto [restOfRoot, rest] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        if (error || restOfRoot != root.end() || !fs::is_directory(root, error))
            continue;
        FullPath path{letter, {rest, real.end()}};
        // Fewer levels left over means a deeper root. On a tie the drive met first stays.
        if (std::ranges::all_of(path.levels, IsValidName) && (!nearest || path.levels.size() < nearest->levels.size()))
            nearest = std::move(path);
    }
    return nearest;
}

std::optional<fs::path> FindName(const fs::path& folder, const std::string& name)
{
    // The exact spelling wins, and spares the listing.
    if (EntryStatus(folder / name))
        return folder / name;
    std::vector<std::string> matches = HostNames(folder);
    std::erase_if(matches, [&](const std::string& candidate) { return !SameText(candidate, name); });
    if (matches.empty())
        return std::nullopt;
    // Several host names can differ in case alone. Taking the smallest makes the choice
    // independent of the listing's order: "READ.ME" finds "Read.me" before "read.me".
    return folder / std::ranges::min(matches);
}

std::vector<std::string> HostNames(const fs::path& folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing)
        RaiseHostError(errno);
    std::vector<std::string> names;
    // readdir returns null both at the end and on failure, and only errno tells which. It is
    // cleared before each call because the loop's body may have set it.
    for (errno = 0; const dirent* entry = readdir(listing.get()); errno = 0) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    if (errno != 0)
        RaiseHostError(errno);
    return names;
}

std::optional<struct stat> HostStatus(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return status;
    if (errno != ENOENT)
        RaiseHostError(errno);
    return std::nullopt;
}

bool SameIdentity(const struct stat& one, const struct stat& other)
{
    // An inode number is unique only within its device.
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

} // namespace dos
