// QUVDUPE PASS2 folder: hands the folder's installation log to its uninstaller, and ends.

#include "copy_utility/delay.h"
#include "copy_utility/quvdupeu.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/process.h"
#include "platform/dos/program.h"
#include "platform/dos/text.h"
#include "platform/ui/application.h"

namespace copy_utility {
namespace {

constexpr std::chrono::milliseconds PauseBeforeHandOff{250};

bool IsUninstallMode()
{
    return dos::ParamCount() >= 2 && dos::SameText(dos::ParamStr(1), "PASS2")
        && !dos::SameText(dos::ParamStr(3), "yes");
}

} // namespace

void TLaunchSite::HandOffIfUninstalling()
{
    if (!IsUninstallMode())
        return;
    // On a slow machine its tick would fall into the pause.
    StartingGun.Disable();
    SetWindowState(ui::wsMinimized);
    DelayBusy = false;
    Delay(PauseBeforeHandOff);
    RunUninstallAndClose(dos::ParamStr(2));
    ui::Application().Terminate();
}

void TLaunchSite::RunUninstallAndClose(const std::string& folder)
{
    const std::string log = folder + "\\INSTALL.LOG";
    const std::string uninstaller = folder + "\\UNWISE.EXE";
    if (dos::FileExists(uninstaller) && dos::FileExists(log)) {
        SelfDestructShell.Command = uninstaller;
        // The uninstaller begins in its own folder, from which a relative path would lead elsewhere.
        SelfDestructShell.Parameters = "/S " + dos::QuoteArgument(dos::HasDrive(log) ? log : dos::ExpandFileName(log));
        SelfDestructShell.Execute();
    }
    Close();
}

} // namespace copy_utility
