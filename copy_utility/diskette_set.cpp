// The diskette page: a whole set, or one diskette of it again.

#include "copy_utility/path_helpers.h"
#include "copy_utility/quvdupeu.h"
#include "platform/ui/dialogs.h"

namespace copy_utility {

using namespace ui;

void TLaunchSite::doStartFloppyCopyClick()
{
    // Covers both branches, so a second copy cannot be started during the first. RequestAndCopy
    // switches the Cancel button itself around each diskette.
    const Disabled whileCopying{&doStartFloppyCopy, &GoBacktoStart, &doSoftCopyCancel};
    if (CopyOneFileToggle.Checked())
        FloppyListClick();
    else
        CopyDisketteRange(1, FloppyList.Count());
}

void TLaunchSite::FloppyListClick()
{
    // Reached from a click in the list and from Start. Unless single copies are switched on, a
    // click only selects; a negative index means that nothing is selected.
    if (!CopyOneFileToggle.Checked() || FloppyList.ItemIndex() < 0)
        return;
    const int number = FloppyList.ItemIndex() + 1;
    const std::string question = "Please confirm that you wish to copy file " + FloppyList.Text() + " (diskette #"
        + std::to_string(number) + ").";
    if (MessageDlg(question, mtConfirmation, {mbYes, mbNo}) == mbNo)
        FloppyList.SetItemIndex(0);
    else
        CopyDisketteRange(number, number);
}

void TLaunchSite::CopyOneFileToggleClick()
{
    constexpr const char* Explanation
        = R"(To make a replacement copy for a single diskette file, choose it from the list below "Copy file...")";
    // The box is already ticked when the explanation appears, so Cancel has to take the tick out
    // again.
    if (CopyOneFileToggle.Checked() && MessageDlg(Explanation, mtInformation, {mbYes, mbCancel}) == mbCancel)
        CopyOneFileToggle.SetState(cbUnchecked);
}

void TLaunchSite::CopyDisketteRange(int from, int to)
{
    ResetCounters();
    SourceDir = SelectedSourceFolder();
    const auto images = FloppyList.Items().begin();
    // Diskettes count from 1 and the list from 0, with the end left out: 2 to 3 covers items 1 and
    // 2. The gauge counts blocks because StepGauges moves it once for each block read.
    DisketteGauge.SetMaxValue(TotalSize(SourceDir, {images + from - 1, images + to}) / CopyBlockSize);

    if (CopyDiskettes(from, to) == DisketteCopyState::Done)
        FinishRange();
    else
        MessageDlg("The creation of a set of installation diskettes has been cancelled.", mtInformation, {mbOK});
}

DisketteCopyState TLaunchSite::CopyDiskettes(int from, int to)
{
    if (FloppyDriveBox.ItemIndex() < 0) {
        MessageDlg("This computer has no diskette drive.", mtError, {mbOK});
        return DisketteCopyState::Cancelled;
    }
    // The number advances only on Done. After Retry on diskette 2 of 3, diskette 2 is asked for
    // again and diskette 1 is not repeated.
    for (int number = from; number <= to;) {
        const DisketteCopyState state = RequestAndCopy(number);
        if (state == DisketteCopyState::Cancelled)
            return state;
        if (state == DisketteCopyState::Done)
            ++number;
    }
    return DisketteCopyState::Done;
}

// Asks for one diskette, copies it and settles a failure with the user. Failed does not leave this
// method: it becomes Retry or Cancelled, the answers CopyDiskettes acts on.
DisketteCopyState TLaunchSite::RequestAndCopy(int number)
{
    ThisDiskette.SetText(std::to_string(number));
    TotalDiskettes.SetText(std::to_string(FloppyList.Count()));
    FloppyList.SetItemIndex(number - 1);
    BringToFront();
    Repaint();
    SetCopyStatus(CopyStatus::RequestingDiskette);
    BringToFront();

    const std::string prompt = "Please insert diskette #" + ThisDiskette.Text() + " of " + TotalDiskettes.Text() + ".";
    if (MessageDlg(prompt, mtInformation, {mbOK, mbCancel}) != mbOK) {
        SetCopyStatus(CopyStatus::Cancelled);
        return DisketteCopyState::Cancelled;
    }

    RepaintCopyPage();
    SetCopyStatus(CopyStatus::Blank);
    // Leaving is blocked while the diskette is being written and allowed again below, whatever the
    // outcome.
    doSoftCopyCancel.SetEnabled(false);
    const DisketteCopyState state = CopyOneDiskette(number, FloppyList.Count());
    if (state != DisketteCopyState::Failed)
        SetCopyStatus(CopyStatus::ClosingFile);
    // Dividing a size into blocks rounds down and a copy can stop early, so a gauge that has moved
    // is filled at the end; one that has not stays empty.
    if (FileGauge.Progress() > 0)
        FileGauge.SetProgress(FileGauge.MaxValue());
    doSoftCopyCancel.SetEnabled(true);
    if (state != DisketteCopyState::Failed)
        return state;

    constexpr const char* Failure = "An error while creating diskette images. Use Retry to try with another diskette."
                                    "  Use Cancel to cancel the entire process.";
    // Only a plain Retry repeats the diskette; other answers end the whole range.
    return MessageDlg(Failure, mtError, {mbCancel, mbRetry}) == mbRetry ? DisketteCopyState::Retry
                                                                        : DisketteCopyState::Cancelled;
}

void TLaunchSite::FinishRange()
{
    doSoftCopyCancel.SetKind(bkClose);
    doSoftCopyCancel.Repaint();
    MessageDlg("The diskette copy operation has been completed. ", mtConfirmation, {mbOK});
    // Set before the questions, because ConfirmExit may hand this status over at once.
    InstallStatus = "COMPLETE";

    const TMsgDlgBtn another
        = MessageDlg("Do you wish to make another copy of the course?", mtConfirmation, {mbYes, mbNo});
    if (another == mbNo) {
        ConfirmExit();
    } else if (another == mbYes) {
        // Turns the button back from Close to Cancel, so that the page is ready for another set.
        doSoftCopyCancel.SetKind(bkCancel);
        doStartFloppyCopy.SetEnabled(true);
        ResetCounters();
    }
}

} // namespace copy_utility
