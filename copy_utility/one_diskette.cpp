// Making the diskette that is in the drive: its two small files, the space test, its image.

#include "copy_utility/path_helpers.h"
#include "copy_utility/quvdupeu.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/file_save.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/scope_exit.h"
#include "platform/dos/text.h"
#include "platform/ui/dialogs.h"

namespace copy_utility {
namespace {

constexpr std::int32_t BlocksPerDiskette = 178;

bool UserRetries(const std::string& problem)
{
    return ui::MessageDlg(problem, ui::mtError, {ui::mbCancel, ui::mbRetry}) == ui::mbRetry;
}

// False also when that cannot be found out: a drive that fails must fail the copy, not skip it.
bool IsMissingOrTooLarge(const std::string& file, char drive)
{
    const int attributes = dos::FileGetAttr(file);
    if (attributes < 0)
        return attributes == -static_cast<int>(dos::IoError::FileNotFound);
    const std::int32_t free = dos::DiskFree(drive);
    return (attributes & dos::faDirectory) != 0 || (free >= 0 && free <= GetFileSize(file));
}

// False for a drive that cannot be read.
bool IsAlreadyTooFull(char drive, std::int32_t size)
{
    dos::FileSave::ClearAbandoned(dos::RootOf(drive));
    const std::int32_t free = dos::DiskFree(drive);
    return free >= 0 && free < size;
}

} // namespace

DisketteCopyState TLaunchSite::CopyOneDiskette(int number, int total)
{
    const std::string& image = FloppyList.Item(number - 1);
    const std::string folder = SelectedSourceFolder();
    DisketteGauge.SetProgress((number - 1) * BlocksPerDiskette);
    FileGauge.SetMaxValue(GetFileSize(folder + image) / CopyBlockSize);
    FileGauge.SetProgress(0);

    if (const auto state = LabelAndCheckSpace(number, total, folder + image); state != DisketteCopyState::Done)
        return state;

    DisketteCopying = true;
    const dos::ScopeExit copyEnded([this] { DisketteCopying = false; });
    const char drive = FloppyDriveBox.Drive();
    const std::string root = dos::RootOf(dos::UpCase(drive));
    bool whole = dos::Succeeds([&] { CopyImageToDiskette(folder + image, root); });
    SetCopyStatus(whole ? CopyStatus::Completed : CopyStatus::IoError);

    const std::string setupIni = folder + "SETUP.INI";
    if (dos::SameText(image, UtilityProgram) && !IsMissingOrTooLarge(setupIni, drive)) {
        if (whole)
            SetCopyStatus(CopyStatus::UpdatingDirectory);
        whole = dos::Succeeds([&] { CopyImageFile(setupIni, root); }) && whole;
        SetCopyStatus(whole ? CopyStatus::Completed : CopyStatus::IoError);
    }
    return whole ? DisketteCopyState::Done : DisketteCopyState::Failed;
}

// An older copy of the image counts as used space: it stays until the new one is whole.
DisketteCopyState TLaunchSite::LabelAndCheckSpace(int number, int total, const std::string& source)
{
    for (;;) {
        const char drive = FloppyDriveBox.Drive();
        const std::int32_t size = GetFileSize(source);
        if (IsAlreadyTooFull(drive, size)) {
            // It may be the diskette that was finished last, which must keep its label.
            SetCopyStatus(CopyStatus::CheckingSpace);
        } else {
            const std::optional<std::int32_t> free = LabelAndMeasure(number, total, drive);
            if (!free)
                return DisketteCopyState::Cancelled;
            if (size <= *free)
                return DisketteCopyState::Done;
        }
        if (!UserRetries(std::string("The diskette in drive ") + drive + " does not have enough space."
                + "  This diskette may already have files on it."
                + " The drive must be 3.5 inch format with a capacity of at least 1.44 MB."))
            return DisketteCopyState::Cancelled;
        // Only a drive that cannot be read has no room for an empty image, so a diskette is asked for anew.
        if (size == 0)
            return DisketteCopyState::Retry;
    }
}

// The diskette's free bytes once its two small files are written; nothing when the user cancels.
std::optional<std::int32_t> TLaunchSite::LabelAndMeasure(int number, int total, char drive)
{
    for (;;) {
        try {
            SetCopyStatus(CopyStatus::WritingReadMe);
            WriteReadMe(number, total, CourseNamePanel.Text(), drive, ReadMeMemo);
            SetCopyStatus(CopyStatus::WritingIdFile);
            WriteDiskIdFile(number, total, CourseId, drive, DiskIDMemo);
            SetCopyStatus(CopyStatus::CheckingSpace);
            return dos::DiskFree(drive);
        } catch (const std::exception&) {
            if (!UserRetries(std::string("Please make sure there is a diskette in drive ") + drive + ":"))
                return std::nullopt;
        }
    }
}

void TLaunchSite::CopyImageToDiskette(const std::string& source, const std::string& root)
{
    SetCopyStatus(CopyStatus::CopyingImage);
    if (UsesXcopy())
        XcopyFile(source, root + dos::UpperCase(dos::ExtractFileName(source)));
    else
        CopyImageFile(source, root);
}

} // namespace copy_utility
