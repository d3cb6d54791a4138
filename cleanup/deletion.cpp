/*
 * Deletes a course's files by fixed names and then removes the folders that held them. The public
 * functions build full paths and pass them to small helpers that check length, existence and
 * sometimes the drive, and that report failure only as false. Files go before their folder and
 * inner folders before outer ones, since a folder that still holds something cannot be removed.
 */
#include "cleanup/deletion.h"

#include "copy_utility/delay.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/text.h"

#include <array>

namespace cleanup {
namespace {

constexpr std::array ImageFolderFiles{"QUVUTIL.EXE", "QUVDUPE.EXE", "QUVDUPE.INI", "SETUP.WSE", "SETUP.WSM"};
constexpr int FirstImageNumber = 2;
constexpr int LastImageNumber = 99;
constexpr std::chrono::milliseconds PauseBeforeInstaller{500};

bool DeleteIfExists(const std::string& path)
{
    return path.size() <= dos::MaxTextLength && dos::FileExists(path) && dos::DeleteFile(path);
}

bool DeleteFileIn(const std::string& folder, const std::string& name)
{
    return DeleteIfExists(dos::AddBackslash(folder) + name);
}

bool DeleteIfOnFixedDrive(const std::string& path)
{
    // The order matters: path.front() is a drive letter only once HasDrive has accepted the path,
    // which also rules out an empty one.
    return dos::HasDrive(path) && dos::GetDriveType(path.front()) == dos::DriveType::Fixed && DeleteIfExists(path);
}

std::string StripTrailingBackslashes(const std::string& path)
{
    return dos::Cut(path, path.find_last_not_of('\\') + 1);
}

bool RemoveDir(const std::string& folder)
{
    return folder.size() <= dos::MaxTextLength && dos::Succeeds([&] { dos::RmDir(StripTrailingBackslashes(folder)); });
}

std::string NumberedImage(int number)
{
    // Two digits throughout: 2 gives SETUP.W02 and 10 gives SETUP.W10.
    return (number < 10 ? "SETUP.W0" : "SETUP.W") + std::to_string(number);
}

} // namespace

bool DeleteOhLocFile(const std::string& ohLoc)
{
    return DeleteIfOnFixedDrive(ohLoc);
}

void CleanTempSetup(const std::string& TempDir)
{
    const std::string folder = TempDir + "QUV\\";
    DeleteFileIn(folder, "SETUP.INI");
    DeleteFileIn(folder, "INSTALL.INF");
    RemoveDir(folder);
}

void CleanSetupImages(const std::string& LibDir, const std::string& courseId, bool& ImagesCleaned)
{
    if (ImagesCleaned)
        return;
    const std::string tempFolder = LibDir + "TEMP\\";
    const std::string imageFolder = tempFolder + courseId + "\\";
    for (const char* name : ImageFolderFiles)
        DeleteIfExists(imageFolder + name);
    for (int number = FirstImageNumber; number <= LastImageNumber; ++number) {
        // The images are numbered without gaps, so the first one that is missing or cannot be
        // deleted ends the search.
        if (!DeleteIfExists(imageFolder + NumberedImage(number)))
            break;
    }
    copy_utility::Delay(PauseBeforeInstaller);
    // Unlike the files above, this one is deleted only from a fixed drive.
    DeleteIfOnFixedDrive(imageFolder + "SETUP.EXE");
    RemoveDir(imageFolder);
    RemoveDir(tempFolder);
    // Set even if some deletions failed, so a second call does not try again.
    ImagesCleaned = true;
}

} // namespace cleanup
