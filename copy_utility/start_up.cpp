// The first tick: reads the configuration and fills the first page.

#include "copy_utility/path_helpers.h"
#include "copy_utility/quvdupeu.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"
#include "platform/dos/scope_exit.h"
#include "platform/dos/text.h"
#include "platform/ui/application.h"

namespace copy_utility {
namespace {

constexpr std::size_t MaxWinTypeLength = 16;

// At() leaves the section and entry set on the link and returns the link itself, so the value is
// read in the same expression. A missing file or entry gives an empty string.
std::string Read(
    components::TIniFileLink& link, const char* section, const char* entry, std::size_t length = dos::MaxTextLength)
{
    return dos::Cut(link.At(section, entry).StringValue(), length);
}

std::string ProgramFolder()
{
    std::string folder = dos::LowerCase(dos::ExtractFilePath(dos::ParamStr(0)));
    // Drops the final backslash, since callers add their own: c:\quv\quvdupe.exe gives c:\quv. The
    // path must not be empty here.
    folder.pop_back();
    return folder;
}

} // namespace

struct TLaunchSite::Configuration {
    std::string caption;
    std::string imagesFolder;
};

void TLaunchSite::StartingGunTimer()
{
    // Comes first so that StartUp runs once; a tick during an INI link's error dialog could
    // otherwise enter it again.
    StartingGun.Disable();
    try {
        StartUp();
    } catch (const std::exception& error) {
        // Without its notebook the window has no way out.
        ui::Application().ShowException(error);
        Close();
    }
}

// The order matters: ReadSystemIni fills LastQuvInst, which ReadDupeIni may return as the images
// folder, and QuvUtilLoc must be final before CopyUtilityDisk is enabled.
void TLaunchSite::StartUp()
{
    DisketteCopying = HardCopyDone = XcopyFrontDone = false;
    MainNotebook.SetActivePage("ImagesStart");
    KeepOnlyDisketteDrives();
    ReadSystemIni();
    ProgressPanel.SetActivePage(UsesXcopy() ? "NtXCopy" : "Gauges");

    const std::string programFolder = ProgramFolder();
    const Configuration configuration = ReadDupeIni(programFolder);
    SetText(configuration.caption);
    CourseNamePanel.SetText(configuration.caption);
    CNameBox.SetText(configuration.caption);

    // The entry NONE has also left QuvUtilLoc empty by now, so a utility beside the program is
    // still found then.
    if (const std::string beside = programFolder + "\\" + UtilityProgram; QuvUtilLoc.empty() && dos::FileExists(beside))
        QuvUtilLoc = dos::Cut(beside, MaxPathLength);
    CopyUtilityDisk.SetState(ui::cbUnchecked);
    CopyUtilityDisk.SetEnabled(!QuvUtilLoc.empty());

    OpenImagesFolder(configuration.imagesFolder);
    WindowPanel.SetVisible(true);
}

void TLaunchSite::KeepOnlyDisketteDrives()
{
    // Runs backwards because a deletion shifts only the items behind it, which have been dealt
    // with.
    for (int index = FloppyDriveBox.Count() - 1; index >= 0; --index) {
        const char drive = FloppyDriveBox.Item(index).front();
        // Each removable drive is selected in turn, so the first in the list wins: if a: and b:
        // are removable and c: is not, c: is deleted, b: selected, then a:.
        if (dos::GetDriveType(drive) == dos::DriveType::Removable)
            FloppyDriveBox.SetDrive(drive);
        else
            FloppyDriveBox.Delete(index);
    }
    FloppyDriveBox.Repaint();
}

void TLaunchSite::ReadSystemIni()
{
    LastQuvInst = Read(QuvIniFileLink, "PATHS", "LastQuvInst", MaxPathLength);
    WinType = Read(QuvIniFileLink, "SYSINFO", "WINTYPE", MaxWinTypeLength);
}

TLaunchSite::Configuration TLaunchSite::ReadDupeIni(const std::string& programFolder)
{
    // Tested explicitly, since a missing INI file would just read as empty values.
    DupeIniFound = dos::FileExists(QuvDupeIniLink.IniFileName());
    if (!DupeIniFound) {
        ImagesFileBox.SetItems({});
        CourseId.clear();
        return {"QUV Installation Diskette Copy Utility", LastQuvInst.empty() ? programFolder : LastQuvInst};
    }

    QuvDupeIniLink.SetLeaveOpen(true);
    // Runs on an exception too; it drops the loaded text, so later reads see the file afresh.
    const dos::ScopeExit close([this] { QuvDupeIniLink.SetLeaveOpen(false); });
    Configuration configuration;
    configuration.caption = Read(QuvDupeIniLink, "Parameters", "CName");
    QuvUtilLoc = Read(QuvDupeIniLink, "Parameters", "QuvUtilLoc", MaxPathLength);
    if (dos::SameText(QuvUtilLoc, "NONE"))
        QuvUtilLoc.clear();
    // Everything behind the last backslash is cut off: C:\QUV\ABC\SETUP.EXE gives c:\quv\abc\, but
    // C:\QUV\ABC gives only c:\quv\.
    configuration.imagesFolder
        = dos::LowerCase(dos::ExtractFilePath(Read(QuvDupeIniLink, "Parameters", "Images", MaxPathLength)));
    CourseId = LastDirName(configuration.imagesFolder);
    return configuration;
}

void TLaunchSite::OpenImagesFolder(const std::string& folder)
{
    ImagesRoot = dos::LowerCase(dos::Cut(folder, 3));
    // An empty Images entry leads to an empty root, on which front() must not be called.
    const char drive = ImagesRoot.empty() ? '\0' : ImagesRoot.front();
    ImagesDriveBox.SetDrive(drive);
    CreateDirectoryPath(folder);
    ImagesDirectoryBox.SetDirectory(dos::GetDir(drive));

    // When the program was started in this folder, neither list has moved and so neither has reported.
    ImagesFileBox.Update();
    ImagesDirectoryBox.Update();
    ImagesDirectoryBox.Repaint();
}

} // namespace copy_utility
