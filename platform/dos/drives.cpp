/*
 * Looks up drives in the machine's table and keeps the current drive, with a current folder for
 * each drive. GetDir, ChDir and ExpandFileName first complete the given path, then work on the
 * result.
 */
#include "platform/dos/drives.h"

#include "platform/dos/errors.h"
#include "platform/dos/handle.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/media.h"
#include "platform/dos/numbers.h"
#include "platform/dos/text.h"

#include <unistd.h>

namespace dos {

std::string DriveLetters()
{
    std::string letters;
    for (const auto& [letter, drive] : TheMachine().drives)
        letters += LoCase(letter);
    return letters;
}

DriveType GetDriveType(char drive)
{
    const auto& drives = TheMachine().drives;
    const auto found = drives.find(UpCase(drive));
    return found == drives.end() ? DriveType::None : found->second.type;
}

std::int64_t DiskFreeExact(char drive)
{
    try {
        return FreeBytes(ReadyDrive(drive));
    } catch (const EInOutError&) {
        return -1;
    }
}

std::int32_t DiskFree(char drive)
{
    return Saturate(DiskFreeExact(drive));
}

char CurrentDrive()
{
    return Current().drive;
}

std::string GetDir(char drive)
{
    ReadyDrive(drive);
    // A letter and colon without a path stand for that drive's current folder.
    FullPath folder = Complete(std::string{drive, ':'});
    try {
        LocateFolder(folder.Text());
    } catch (const EInOutError& error) {
        if (error.ErrorCode() != IoError::PathNotFound)
            throw;
        // Only the local copy becomes the root; the remembered folder stays as it is.
        folder.levels.clear();
    }
    return folder.Text();
}

void ChDir(std::string_view path)
{
    // Both checks raise before Current() is touched, so a failed change leaves drive and folder as
    // they were.
    Checked(access(LocateFolder(path).path.c_str(), X_OK));
    FullPath folder = Complete(path);
    Current().drive = folder.drive;
    Current().levels[folder.drive] = std::move(folder.levels);
}

std::string ExpandFileName(std::string_view path)
{
    return UpperCase(Complete(path).Text());
}

} // namespace dos
