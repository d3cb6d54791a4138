// Leaving the utility, which hands the course to the clean-up program and so deletes its source images.

#include "copy_utility/course_id.h"
#include "copy_utility/path_helpers.h"
#include "copy_utility/quvdupeu.h"
#include "platform/dos/files.h"
#include "platform/dos/process.h"
#include "platform/dos/text.h"
#include "platform/ui/dialogs.h"

namespace copy_utility {

using namespace ui;

void TLaunchSite::doSoftCopyCancelClick()
{
    HardCount.SetText("0");
    ThisDiskette.SetText("0");
    ConfirmExit();
}

void TLaunchSite::doFIrstExitClick()
{
    constexpr const char* Warning
        = "You should make a hard disk copy of the images before exiting as the setup and source images files for "
          "this course will be removed to help manage space. Click OK to confirm exit or Cancel to return to the "
          "utility.";
    if (HardCopyDone || MessageDlg(Warning, mtWarning, {mbOK, mbCancel}) == mbOK)
        ConfirmExit();
}

void TLaunchSite::ConfirmExit()
{
    constexpr const char* Question
        = R"( When you exit, the source images will be deleted. Press "OK" to confirm Cancel, or "Ignore" to continue.)";
    // Escape must never be what deletes the images.
    if (MessageDlg(Question, mtConfirmation, {mbOK, mbIgnore}, EscapeKey::ClosesBox) == mbOK)
        HandOverAndClose();
}

void TLaunchSite::HandOverAndClose()
{
    const std::string statusFolder = dos::Cut(WindowsLink.WindowsPath + "TESKAR\\", MaxPathLength);
    QuvZorIniLink.IniPath = statusFolder;
    const std::string cleanUpProgram = dos::Cut(QuvZorIniLink.At("QUVZOR", "EXELOC").StringValue(), MaxPathLength);

    // The clean-up program would never erase the entry otherwise, and in [STACK] it would pass for a course.
    if (IsCourseId(CourseId)) {
        QuvZorIniLink.At(CourseId, "OHSTATUS").SetStringValue("COMPLETE"); // also when nothing was copied
    }

    TeskarIniLink.IniPath = statusFolder;
    TeskarIniLink.At("INSTALLING", "STATUS").SetStringValue(InstallStatus);

    if (!dos::FileExists(cleanUpProgram)) {
        MessageDlg("Cannot locate QUVZOR.EXE @" + cleanUpProgram, mtError, {mbOK});
        return;
    }
    SelfDestructShell.Command = cleanUpProgram;
    SelfDestructShell.Parameters = dos::QuoteArgument(CourseId);
    SelfDestructShell.Execute();
    Close();
}

} // namespace copy_utility
