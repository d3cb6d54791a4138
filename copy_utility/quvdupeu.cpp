// The window's own behaviour: which handler each event runs, creation, centring and the way back.

#include "copy_utility/quvdupeu.h"

#include "platform/ui/application.h"

namespace copy_utility {

void TLaunchSite::BindEvents()
{
    // Wraps a member function as a handler without arguments. The handler captures this, so the
    // form must stay at the same address while its controls can raise events.
    const auto run = [this](void (TLaunchSite::*handler)()) { return [this, handler] { (this->*handler)(); }; };

    OnCreate = run(&TLaunchSite::FormCreate);
    OnResize = run(&TLaunchSite::FormResize);
    // Refuses to close the window while CopyOneDiskette is writing; its scope guard clears the
    // flag however the copy ends.
    OnCloseQuery = [this] { return !DisketteCopying; };
    QuvLogoImage.OnClick = run(&TLaunchSite::VersionBoxClick);
    // Where the click is reported before the double click, the box is hidden first and the toggle
    // then shows it.
    QuvLogoImage.OnDblClick = run(&TLaunchSite::QuvLogoImageDblClick);
    VersionBox.OnClick = VersionBox.OnDblClick = run(&TLaunchSite::VersionBoxClick);
    MainNotebook.OnPageChanged = run(&TLaunchSite::MainNotebookPageChanged);
    StartingGun.OnTimer = run(&TLaunchSite::StartingGunTimer);
    GoBacktoStart.OnClick = doGoback1.OnClick = run(&TLaunchSite::goBackToStartClick);

    // Crossed on purpose: only the diskette page's Cancel warns that no hard-disk copy has been made.
    doFIrstExit.OnClick = doHardCopyCancel.OnClick = run(&TLaunchSite::doSoftCopyCancelClick);
    doSoftCopyCancel.OnClick = run(&TLaunchSite::doFIrstExitClick);

    ImagesDirectoryBox.OnChange = run(&TLaunchSite::ImagesDirectoryBoxChange);
    ImagesFileBox.OnChange = run(&TLaunchSite::ImagesFileBoxChange);
    CopyUtilityDisk.OnClick = run(&TLaunchSite::CopyUtilityDiskClick);
    doSomeCopy.OnClick = run(&TLaunchSite::doSomeCopyClick);

    // One handler serves the drive boxes of both pages, so a change to it affects source and
    // destination alike.
    ImagesDriveBox.OnChange = ToDrive.OnChange = run(&TLaunchSite::ToDriveChange);
    ToDirectory.OnChange = run(&TLaunchSite::ToDirectoryChange);
    DirName.OnExit = run(&TLaunchSite::DirNameExit);
    doSelectTarget.OnClick = run(&TLaunchSite::doSelectTargetClick);
    doHardCopy.OnClick = run(&TLaunchSite::doHardCopyClick);

    FloppyList.OnClick = run(&TLaunchSite::FloppyListClick);
    CopyOneFileToggle.OnClick = run(&TLaunchSite::CopyOneFileToggleClick);
    doStartFloppyCopy.OnClick = run(&TLaunchSite::doStartFloppyCopyClick);
    ProgressPanel.OnClick = run(&TLaunchSite::ProgressPanelClick);
    copyStatusDisplay.OnChange = run(&TLaunchSite::copyStatusDisplayChange);

    WindowsShell.Command = "XCOPY";
    WindowsShell.OnExecute = run(&TLaunchSite::WindowsShellExecute);
    WindowsShell.OnPostShell = run(&TLaunchSite::WindowsShellPostShell);
    Watcher.OnTimer = run(&TLaunchSite::WatcherTimer);
}

void TLaunchSite::FormCreate()
{
    try {
        HandOffIfUninstalling();
    } catch (const std::exception& error) {
        // The program goes on as in a normal start, and needs the state that is set below.
        ui::Application().ShowException(error);
    }
    CentreWindowPanel();
    SourceDir.clear();
    DestDir.clear();
    ImagesFileBox.SetMask(ImageMask);
    // A run that ends before this is replaced is left marked as aborted.
    InstallStatus = "ABORTED";
    StartingGun.Enable();
}

void TLaunchSite::FormResize()
{
    CentreWindowPanel();
    WindowPanel.Repaint();
}

void TLaunchSite::CentreWindowPanel()
{
    // A form of 738 by 620 puts the panel of 475 by 363 at 369 - 237 = 132 and 310 - 181 = 129. A
    // form smaller than the panel gives negative positions.
    WindowPanel.MoveTo(Width() / 2 - WindowPanel.Width() / 2, Height() / 2 - WindowPanel.Height() / 2);
}

// Compares the names given to AddPage in LayOutWindow. The other two pages need no preparation.
void TLaunchSite::MainNotebookPageChanged()
{
    const std::string page = MainNotebook.ActivePage();
    if (page == "HardCopy") {
        // A destination confirmed on an earlier visit does not count; it has to be confirmed
        // again.
        doHardCopy.SetEnabled(false);
    } else if (page == "ImagesStart") {
        AllDoneLabel.SetVisible(false);
        // The list may have changed since the page was last shown, so the Next button is judged
        // afresh.
        EnableNextIfImagesListed();
    }
}

void TLaunchSite::goBackToStartClick()
{
    HardCount.SetText("0");
    // Zero while no job is chosen; ResetCounters puts 1 here.
    ThisDiskette.SetText("0");
    MainNotebook.SetActivePage("ImagesStart");
}

void TLaunchSite::QuvLogoImageDblClick()
{
    VersionBox.SetVisible(!VersionBox.Visible());
}

void TLaunchSite::VersionBoxClick()
{
    VersionBox.SetVisible(false);
}

} // namespace copy_utility
