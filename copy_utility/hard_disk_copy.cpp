// Start Copy on the hard-disk page.

#include "copy_utility/path_helpers.h"
#include "copy_utility/quvdupeu.h"
#include "platform/dos/paths.h"
#include "platform/dos/text.h"
#include "platform/ui/dialogs.h"

namespace copy_utility {

// An error ends the copy where it is: the counters stay yellow and both buttons disabled.
void TLaunchSite::doHardCopyClick()
{
    const auto colorCounters = [this](ui::TColor color) {
        for (ui::TEdit* counter : {&HardCount, &HardStop})
            counter->SetColor(color);
    };

    // The final backslash makes CopyImageFile treat the destination as a folder and add each
    // image's own name.
    DestDir = UncutFolder(dos::AddBackslash(dos::UpperCase(ToDirectory.Directory())));
    doHardCopyCancel.SetEnabled(false);
    colorCounters(ui::clYellow);
    doHardCopy.SetEnabled(false);
    HardCopyPanel.Repaint();

    int copied = 0;
    for (const std::string& name : ImagesFileBox.Items()) {
        // SourceDir was set by doSelectTargetClick, which is also what enables this button.
        // CopyImageFile raises on failure, so the counter shows only images that are completely
        // written.
        CopyImageFile(SourceDir + dos::UpperCase(name), DestDir);
        HardCount.SetText(std::to_string(++copied));
        HardCount.Repaint();
    }

    doHardCopyCancel.SetText("E&xit");
    doHardCopyCancel.SetEnabled(true);
    AllDoneLabel.SetVisible(true);
    // Kept until the user leaves, when HandOverAndClose writes it to the status file.
    InstallStatus = "COMPLETE";
    SaveLastInstallPath();
    ui::MessageDlg("Copy completed. Click on Exit below if you wish to exit the utility. Click on Previous to make a "
                   "diskette copy or choose another directory for a hard disk copy.",
        ui::mtConfirmation, {ui::mbOK});
    colorCounters(ui::clWhite);
    // Reached only after the last image; from then on doFIrstExitClick leaves out its warning.
    HardCopyDone = true;
}

void TLaunchSite::SaveLastInstallPath()
{
    // Remembers the folder above the course's own, so that the next course is proposed beside this
    // one and not inside it.
    LastQuvInst = ParentFolder(DestDir);
    QuvIniFileLink.At("PATHS", "LastQuvInst").SetStringValue(LastQuvInst);
}

} // namespace copy_utility
