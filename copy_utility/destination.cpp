// The hard-disk page up to Start Copy: proposing a destination, and confirming it.

#include "copy_utility/path_helpers.h"
#include "copy_utility/quvdupeu.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/text.h"
#include "platform/ui/dialogs.h"

namespace copy_utility {

void TLaunchSite::ToDriveChange()
{
    ToDirectory.SetDirectory(dos::RootOf(ToDrive.Drive()));
    ToDirectory.SetItemIndex(0);
}

void TLaunchSite::ToDirectoryChange()
{
    doHardCopy.SetEnabled(false);
    DirName.SetText(CourseFolderIn(ToDirectory.Directory(), CourseId));
    ProposedCourseId = CourseId;
}

void TLaunchSite::DirNameExit()
{
    DirName.SetText(CourseFolderIn(DirName.Text(), CourseId));
}

void TLaunchSite::doSelectTargetClick()
{
    const std::string typed = DirName.Text();
    doHardCopy.SetEnabled(false);
    ResetCounters();
    RequireDrive(typed);
    DestDir = UncutFolder(typed);
    const char drive = dos::LoCase(typed.front());
    ToDrive.SetDrive(drive);
    DirName.SetText(typed); // a change of drive has proposed another name

    SourceDir = SelectedSourceFolder();
    const std::int32_t free = dos::DiskFree(drive);
    if (free < 0 || free < TotalSize(SourceDir, ImagesFileBox.Items())) {
        ui::MessageDlg(
            std::string("There is not enough room on drive ") + drive + ". Please try another drive or else cancel.",
            ui::mtError, {ui::mbOK});
        return;
    }

    CreateDirectoryPath(typed);
    ToDirectory.SetDirectory(dos::GetDir(drive));
    DestDir = UncutFolder(ToDirectory.Directory());
    if (dos::SameFolder(SourceDir, DestDir)) {
        ui::MessageDlg("You cannot copy the images into their own directory. Please choose a different directory.",
            ui::mtWarning, {ui::mbOK});
        return;
    }
    doHardCopy.SetEnabled(true);
    doHardCopy.SetFocus();
}

// Makes every missing level, and leaves the path current and its drive selected in ToDrive.
void TLaunchSite::CreateDirectoryPath(const std::string& path)
{
    RequireDrive(path);
    ToDrive.SetDrive(path.front());
    dos::ChDir(dos::RootOf(path.front()));
    for (const std::string& level : dos::Split(path.substr(2), '\\')) {
        const std::string subfolder = ".\\" + level; // so that a level such as "d:" cannot lead to another drive
        try {
            dos::ChDir(subfolder);
        } catch (const dos::EInOutError&) {
            dos::MkDir(subfolder);
            dos::ChDir(subfolder);
        }
    }
}

} // namespace copy_utility
