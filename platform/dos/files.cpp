/*
 * Queries, lists, makes and deletes files and folders named by drive paths. A path first goes
 * through Locate or LocateFolder, which give its host path and status; EntryOf turns those into a
 * name, attributes and a size, and the functions that change something ask RequireChangeable
 * before they call the host. Failures travel as EInOutError. FileGetAttr, FindFirst and DeleteFile
 * catch it and answer with a negative number, nothing or false, while ListFolder, SameFolder,
 * MkDir and RmDir let it through.
 */
#include "platform/dos/files.h"

#include "platform/dos/errors.h"
#include "platform/dos/handle.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/media.h"
#include "platform/dos/paths.h"
#include "platform/dos/text.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace dos {
namespace {

// The leading dot of the host's convention stands for the hidden attribute.
int HiddenBit(const std::string& name)
{
    return name.starts_with('.') ? faHidden : 0;
}

// Pipes and devices are neither files nor folders, and have no entry.
std::optional<FolderEntry> EntryOf(const HostPlace& place)
{
    // A place without a status, where nothing exists yet, fails both tests as well.
    if (!place.IsFile() && !place.IsFolder())
        return std::nullopt;
    // The bits add up: a read-only file named ".setup" gets 32 + 1 + 2 = 35.
    FolderEntry entry{place.path.filename(), place.IsFolder() ? faDirectory : faArchive};
    if (place.IsReadOnly())
        entry.attributes |= faReadOnly;
    entry.attributes |= HiddenBit(entry.name);
    // The status of a link to nowhere describes the link, so its size would be the length of the
    // target's path; such an entry keeps size 0.
    if (place.IsFile() && !place.IsLinkToNowhere())
        entry.size = place.status->st_size;
    return entry;
}

// An entry that cannot be examined, such as a link to a share that is away, is listed as a file: an image
// that went unlisted would be missing from a copy that is reported as complete.
std::optional<FolderEntry> ListedEntry(const HostPlace& folder, const std::string& name)
{
    struct stat status {};
    if (stat((folder.path / name).c_str(), &status) != 0)
        return FolderEntry{name, faArchive | HiddenBit(name)};
    return EntryOf({folder.drive, folder.path / name, status});
}

} // namespace

int FileGetAttr(std::string_view path)
{
    try {
        const auto entry = EntryOf(Locate(path));
        return entry ? entry->attributes : -static_cast<int>(IoError::FileNotFound);
    } catch (const EInOutError& error) {
        return -static_cast<int>(error.ErrorCode());
    }
}

bool FileExists(std::string_view path)
{
    const int attributes = FileGetAttr(path);
    // The sign is tested first because a negated error number has high bits set and would pass for
    // attributes. A read-only file has 33, and 33 & 18 is 0, so it counts; a hidden one has 34,
    // and 34 & 18 is 2, so it does not.
    return attributes >= 0 && (attributes & (faHidden | faDirectory)) == 0;
}

std::optional<FolderEntry> FindFirst(std::string_view path)
{
    try {
        const std::string pattern = ExtractFileName(path);
        // A plain name needs no listing: Locate finds it without regard to case.
        if (pattern.find_first_of("*?") == std::string::npos)
            return EntryOf(Locate(path));
        // The added "." makes a bare pattern search the current folder, as Locate refuses an empty
        // path. Complete drops that level again. ListFolder sorts, so the match returned is the
        // first in byte order.
        for (FolderEntry& entry : ListFolder(ExtractFilePath(path) + ".")) {
            if (MatchesPattern(entry.name, pattern))
                return std::move(entry);
        }
        return std::nullopt;
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

std::vector<FolderEntry> ListFolder(std::string_view path)
{
    const HostPlace folder = LocateFolder(path);
    std::vector<FolderEntry> entries;
    for (const std::string& name : HostNames(folder.path)) {
        // Locate refuses these names, so a listed one could not be opened by its path.
        if (!IsValidName(name))
            continue;
        if (auto entry = ListedEntry(folder, name))
            entries.push_back(std::move(*entry));
    }
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

bool SameFolder(std::string_view one, std::string_view other)
{
    // LocateFolder returns only places that have a status, so both can be dereferenced.
    return SameIdentity(*LocateFolder(one).status, *LocateFolder(other).status);
}

bool DeleteFile(std::string_view path)
{
    try {
        const HostPlace place = Locate(path);
        RequireChangeable(place);
        // unlink takes away the name itself: for a symbolic link the link goes and its target
        // stays.
        return place.IsFile() && unlink(place.path.c_str()) == 0;
    } catch (const EInOutError&) {
        return false;
    }
}

void MkDir(std::string_view path)
{
    const HostPlace place = Locate(path);
    RequireChangeable(place);
    if (RoomForFile(*place.drive) == 0)
        throw EInOutError(IoError::DiskFull);
    // Opened before the folder is made, so that a failure here leaves nothing behind. Flushing the
    // parent is what puts the new entry on the medium.
    Handle parent(place.path.parent_path(), O_RDONLY | O_DIRECTORY);
    Checked(mkdir(place.path.c_str(), ACCESSPERMS));
    try {
        parent.Flush();
        parent.Close();
    } catch (const EInOutError&) {
        // Left standing, it would pass for a folder that is safely on the medium.
        rmdir(place.path.c_str());
        throw;
    }
}

void RmDir(std::string_view path)
{
    const HostPlace place = LocateFolder(path);
    const FullPath folder = Complete(path);
    // No levels means the root of the drive. The drive path is needed beside the host path because
    // the current folder is known by its drive path.
    if (folder.levels.empty() || SameText(folder.Text(), GetDir(folder.drive)))
        throw EInOutError(IoError::AccessDenied);
    RequireChangeable(place);
    // The host itself refuses a folder that is not empty; CodeFor has no case for ENOTEMPTY, so
    // this arrives as GeneralFailure.
    Checked(rmdir(place.path.c_str()));
}

} // namespace dos
