// The first page: choosing the course and the kind of copy, and Next.

#include "copy_utility/path_helpers.h"
#include "copy_utility/quvdupeu.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"
#include "platform/dos/text.h"
#include "platform/ui/dialogs.h"

#include <algorithm>

namespace copy_utility {
namespace {

// Longer course names are cut to this many characters before they are shown or used.
constexpr std::size_t MaxCourseNameLength = 50;

// The mask also lets in SETUP.WSE and SETUP.WSM, which lie beside the images but are not copied.
bool IsLeftOut(const std::string& name)
{
    // Compares the two characters after the first dot: SETUP.WSE gives WS and is left out,
    // SETUP.W02 gives W0 and stays. Without a dot, npos + 1 wraps to 0 and the name's own first
    // two characters are compared.
    return dos::SameText(name.substr(name.find('.') + 1, 2), "ws");
}

bool TryToEnter(const std::string& folder)
{
    // On success the folder is also left as the current one.
    return dos::HasDrive(folder) && dos::Succeeds([&] { dos::ChDir(folder); });
}

} // namespace

void TLaunchSite::ImagesDirectoryBoxChange()
{
    // The box's text serves both as the course id and as the section in which the course's name is
    // looked up.
    CourseId = ImagesDirectoryBox.Text();
    CourseName = dos::Cut(SetupIniLink.At(CourseId, "CourseName").StringValue(), MaxCourseNameLength);
    CourseNamePanel.SetText(CourseName);

    const bool hasUtility = dos::FileExists(ImagesDirectoryBox.Directory() + "\\" + UtilityProgram);
    CopyUtilityDisk.SetEnabled(hasUtility);
    CopyUtilityDisk.SetState(hasUtility ? ui::cbChecked : ui::cbGrayed);
    EnableNextIfImagesListed();
}

void TLaunchSite::CopyUtilityDiskClick()
{
    ImagesFileBox.SetMask(CopyUtilityDisk.Checked() ? std::string(ImageMask) + ";" + UtilityProgram : ImageMask);
}

void TLaunchSite::ImagesFileBoxChange()
{
    // Runs from the end because each deletion moves the later items down; counting upwards would
    // skip the item after a deleted one.
    for (int index = ImagesFileBox.Count() - 1; index >= 0; --index) {
        if (IsLeftOut(ImagesFileBox.Item(index)))
            ImagesFileBox.Delete(index);
    }
    ImagesFileBox.Repaint();
    EnableNextIfImagesListed();
    doSomeCopy.SetHint(ImagesFileBox.Count() > 0 ? "Click here to continue"
                                                 : "You must locate installation disks to copy before proceeding.");
}

void TLaunchSite::EnableNextIfImagesListed()
{
    doSomeCopy.SetEnabled(ImagesFileBox.Count() > 0);
}

std::string TLaunchSite::SelectedSourceFolder() const
{
    return UncutFolder(dos::AddBackslash(ImagesDirectoryBox.Directory()));
}

void TLaunchSite::doSomeCopyClick()
{
    // Must be set before either page opens: GoToDiskettePage takes the number of diskettes for its
    // question from HardStop.
    HardStop.SetText(std::to_string(ImagesFileBox.Count()));
    TotalDiskettes.SetText(HardStop.Text());
    ResetCounters();
    // With neither kind of copy chosen, the first page simply stays.
    if (CopytoDiskettes.Checked())
        GoToDiskettePage();
    else if (CopyToHardDisk.Checked())
        GoToHardDiskPage();
}

void TLaunchSite::GoToDiskettePage()
{
    const std::string question = "You will need " + HardStop.Text() + " blank formatted diskettes.";
    if (ui::MessageDlg(question, ui::mtConfirmation, {ui::mbOK, ui::mbCancel}) != ui::mbOK)
        return;

    // The utility program sorts first, but goes onto the last diskette.
    std::vector<std::string> diskettes = ImagesFileBox.Items();
    // Moves the first item to the end and keeps the order of the rest: U, A, B becomes A, B, U.
    // The list is not empty here, since Next is enabled only while images are listed; at(0) would
    // raise otherwise.
    if (diskettes.at(0) == UtilityProgram)
        std::rotate(diskettes.begin(), diskettes.begin() + 1, diskettes.end());
    FloppyList.SetItems(std::move(diskettes));
    FloppyList.SetItemIndex(0);
    FloppyList.Repaint();
    MainNotebook.SetActivePage("SoftCopy");
}

void TLaunchSite::GoToHardDiskPage()
{
    // A remembered folder that can no longer be entered gives way to the default one.
    if (!TryToEnter(LastQuvInst))
        LastQuvInst = DefaultBaseFolder(dos::ParamStr(0));
    // Leaves LastQuvInst current and its drive selected in ToDrive, so the GetDir below returns
    // that very folder. In the other order the list would show whatever folder was current before.
    CreateDirectoryPath(LastQuvInst);
    ToDirectory.SetDirectory(dos::GetDir(ToDrive.Drive()));

    // A name left from another course would have this course replace that one's stored images.
    if (ProposedCourseId != CourseId)
        ToDirectoryChange();
    MainNotebook.SetActivePage("HardCopy");
}

} // namespace copy_utility
