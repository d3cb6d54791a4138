/*
 * Measures how much free space a tiny file costs, which shows the drive's allocation unit. The
 * free space is read, the file is written, a pause is waited out, and the free space is polled
 * until it changes or the window's deadline passes. Both waits process messages, because the
 * timers that end them tick only then.
 */
#include "space_check/sector_size.h"

#include "platform/dos/errors.h"
#include "platform/dos/file_save.h"
#include "platform/dos/files.h"
#include "platform/dos/numbers.h"
#include "platform/dos/scope_exit.h"
#include "platform/ui/application.h"
#include "space_check/routines.h"

namespace space_check {
namespace {

// 496 bytes in all: less than a sector, so the file takes exactly one allocation unit.
constexpr std::string_view TestLine = "Sector size test in progress.\r\n";
constexpr int TestLines = 16;

constexpr std::int64_t LeastFreeBytes = 65536;

void WriteTestFile(const std::string& path)
{
    auto file = dos::FileSave::Create(path);
    for (int line = 0; line < TestLines; ++line)
        file.Write(TestLine);
    file.Commit();
}

std::int64_t PollForChange(char drive, std::int64_t freeBefore, Troomgfrm& window)
{
    // Does not extend a deadline that is still running. If it has already passed, the flag is set
    // and one reading is all that is taken.
    window.LostCause.Enable();
    for (;;) {
        const std::int64_t freeNow = dos::DiskFreeExact(drive);
        ui::Application().ProcessMessages();
        if (window.LostCauseFlag || freeNow != freeBefore)
            return freeNow;
    }
}

} // namespace

std::int32_t SectorSizeTest(const std::string& directory, bool& writeable, Troomgfrm& window)
{
    writeable = true;
    const std::string testFile = directory + "\\~sctsiz~.tmp";
    const char drive = directory.front();
    GetTypeOFDrive(drive); // every type of drive is measured in the same way

    // Set up before the file exists, so that the file goes on every way out, exceptions included.
    const dos::ScopeExit deleteTestFile([&] { dos::DeleteFile(testFile); });
    dos::DeleteFile(testFile);
    dos::FileSave::ClearAbandoned(directory);

    const std::int64_t freeBefore = dos::DiskFreeExact(drive);
    // NotMeasured is 32768 bytes, which ClassOf sorts into the largest class, "32". The folder
    // still counts as writeable here.
    if (freeBefore < LeastFreeBytes)
        return NotMeasured;
    writeable = dos::Succeeds([&] { WriteTestFile(testFile); });
    if (!writeable)
        return NotMeasured;

    window.TotallyPaused.RunUntilDisabled();
    window.BringToFront();
    // A drop from 1,000,000 to 995,904 free bytes gives 4096, which ClassOf labels "1".
    return dos::Saturate(freeBefore - PollForChange(drive, freeBefore, window));
}

} // namespace space_check
