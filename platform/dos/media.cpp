#include "platform/dos/media.h"

#include "platform/dos/errors.h"
#include "platform/dos/handle.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/text.h"

#include <fcntl.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace dos {
namespace {

namespace fs = std::filesystem;

void MakeDefaultFolders(const Machine& machine)
{
    // A folder that cannot be made shows as a drive that is not ready.
    std::error_code ignored;
    fs::create_directories(machine.drives.at('A').root, ignored);
    fs::create_directories(machine.drives.at('C').root / "WINDOWS", ignored);
}

bool IsReady(const Drive& drive)
{
    struct statx status {};
    if (statx(AT_FDCWD, drive.root.c_str(), 0, STATX_TYPE, &status) != 0 || !S_ISDIR(status.stx_mode))
        return false;
    const bool realMedium = drive.type == DriveType::Removable && !drive.capacity;
    return !realMedium || (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

std::int64_t UsedClusters(const fs::path& folder, std::int64_t clusterSize)
{
    std::int64_t clusters = 0;
    for (const std::string& name : HostNames(folder)) {
        struct stat status {};
        if (lstat((folder / name).c_str(), &status) != 0)
            continue; // deleted since the listing
        if (S_ISDIR(status.st_mode))
            clusters += 1 + UsedClusters(folder / name, clusterSize);
        else if (status.st_size > 0)
            clusters += 1 + (status.st_size - 1) / clusterSize;
    }
    return clusters;
}

} // namespace

const Drive& ReadyDrive(char letter)
{
    Machine& machine = TheMachine();
    if (std::exchange(machine.makeFoldersOnFirstUse, false))
        MakeDefaultFolders(machine);
    const auto found = machine.drives.find(UpCase(letter));
    if (found == machine.drives.end())
        throw EInOutError(IoError::InvalidDrive);
    if (!IsReady(found->second))
        throw EInOutError(IoError::DriveNotReady);
    return found->second;
}

std::int64_t FreeBytes(const Drive& drive)
{
    if (drive.capacity) {
        const std::int64_t used = UsedClusters(drive.root, drive.clusterSize);
        return used > *drive.capacity / drive.clusterSize ? 0 : *drive.capacity - used * drive.clusterSize;
    }
    struct statvfs status {};
    Checked(statvfs(drive.root.c_str(), &status));
    return static_cast<std::int64_t>(status.f_bavail * status.f_frsize);
}

std::int64_t RoomForFile(const Drive& drive)
{
    if (!drive.capacity)
        return std::numeric_limits<std::int64_t>::max();
    return FreeBytes(drive) / drive.clusterSize * drive.clusterSize;
}

} // namespace dos
