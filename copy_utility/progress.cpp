// What the user sees of a copy. No messages are handled while one runs, so everything is repainted by hand.

#include "copy_utility/quvdupeu.h"

namespace copy_utility {

void TLaunchSite::SetCopyStatus(CopyStatus status)
{
    copyStatusDisplay.SetItemIndex(static_cast<int>(status));
    NTStatusPanel.SetText(copyStatusDisplay.Text());
    EchoPanel.SetText(NTStatusPanel.Text());
    SoftCopyPanel.Repaint();
}

void TLaunchSite::RepaintCopyPage()
{
    WindowPanel.BringToFront();
    SoftCopyPanel.Repaint();
}

void TLaunchSite::ResetCounters()
{
    HardCount.SetText("0");
    ThisDiskette.SetText("1");
    DisketteGauge.SetProgress(0);
    FileGauge.SetProgress(0);
    AllDoneLabel.SetVisible(false);
    EggTimer.SetText("0:00");
    FloppyList.SetItemIndex(0);
}

void TLaunchSite::ProgressPanelClick()
{
    ProgressPanel.SetPageIndex(1 - ProgressPanel.PageIndex());
}

void TLaunchSite::copyStatusDisplayChange()
{
    EchoPanel.SetText(copyStatusDisplay.Text());
}

} // namespace copy_utility
