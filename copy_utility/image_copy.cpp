// Copying one file, in blocks or through XCOPY. Both return only once the copy is whole and on the medium,
// raise otherwise, and leave an older copy in place until then.

#include "copy_utility/path_helpers.h"
#include "copy_utility/quvdupeu.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/file_save.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/process.h"
#include "platform/dos/scope_exit.h"
#include "platform/ui/application.h"

#include <array>

namespace copy_utility {
namespace {

constexpr std::int32_t BlocksPerPageRepaint = 10;

void Step(ui::TGauge& gauge)
{
    if (gauge.Progress() < gauge.MaxValue())
        gauge.SetProgress(gauge.Progress() + 1);
}

} // namespace

std::string FormatElapsed(std::chrono::seconds elapsed)
{
    const std::chrono::hh_mm_ss time(elapsed);
    const auto seconds = time.seconds().count();
    return std::to_string(time.minutes().count()) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

bool TLaunchSite::UsesXcopy() const
{
    return WinType == "WIN/NT";
}

void TLaunchSite::CopyImageFile(const std::string& source, const std::string& destination)
{
    std::string targetPath = dos::ExpandFileName(destination);
    // A final backslash means a folder whatever stands there now, or every image would go into one file.
    if (destination.ends_with('\\') || HasAttributes(targetPath, dos::faDirectory))
        targetPath = dos::AddBackslash(targetPath) + dos::ExtractFileName(source);

    dos::FileReader reader(source);
    auto target = dos::FileSave::CopyOf(reader, UncutTarget(targetPath));
    const dos::ScopeExit fillGauge([this] { FileGauge.SetProgress(FileGauge.MaxValue()); });

    std::array<char, CopyBlockSize> block{};
    for (std::size_t count = block.size(); count == block.size();) {
        count = reader.Read(block);
        if (DisketteCopying)
            StepGauges();
        target.Write({block.data(), count});
    }
    reader.Close();
    target.Commit();
}

void TLaunchSite::StepGauges()
{
    Step(FileGauge);
    Step(DisketteGauge);
    if (DisketteGauge.Progress() % BlocksPerPageRepaint == 0)
        RepaintCopyPage();
}

void TLaunchSite::XcopyFile(const std::string& source, const std::string& destination)
{
    const std::string targetDir = dos::AddBackslash(dos::ExtractFilePath(destination));
    const std::string targetFile = UncutTarget(targetDir + dos::ExtractFileName(source));
    WindowsShell.Parameters = dos::QuoteArgument(source) + " " + dos::QuoteArgument(targetDir) + " /v";

    // Messages are handled during the wait, and these would start a second copy, change the drive or leave.
    const ui::Disabled whileWaiting{
        &doStartFloppyCopy, &GoBacktoStart, &FloppyList, &CopyOneFileToggle, &FloppyDriveBox};
    const ui::HourGlass hourGlass;
    const dos::ScopeExit stopWatching([this] {
        EggTimer.SetText(" ");
        Watcher.Disable();
    });
    XcopyStart = std::chrono::steady_clock::now();
    XcopyFrontDone = false;
    WindowsShell.Execute();

    if (!WindowsShell.Succeeded()) {
        dos::FileSave::ClearAbandoned(targetDir);
        throw dos::EFCreateError(targetFile);
    }
}

void TLaunchSite::WindowsShellExecute()
{
    Repaint();
    Watcher.Enable();
}

void TLaunchSite::WatcherTimer()
{
    if (!XcopyFrontDone)
        BringToFront();
    XcopyFrontDone = true;
    EggTimer.SetText(
        FormatElapsed(std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - XcopyStart)));
}

void TLaunchSite::WindowsShellPostShell()
{
    BringToFront();
}

} // namespace copy_utility
