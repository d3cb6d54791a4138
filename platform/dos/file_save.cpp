#include "platform/dos/file_save.h"

#include "platform/dos/errors.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/media.h"
#include "platform/dos/temporary_names.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdio>
#include <tuple>
#include <utility>

namespace dos {
namespace {

// The host takes one large write faster than several small ones.
constexpr std::size_t SendInterval = std::size_t{64} * 1024;

// Waits for the folder's turn. Whatever bears a temporary name then belongs to no living program of this PC.
// No lock reaches another PC: a save of its that is under way loses its file here, and fails.
Handle ClaimFolder(const std::filesystem::path& hostPath)
{
    Handle folder(hostPath, O_RDONLY | O_DIRECTORY);
    Checked(TEMP_FAILURE_RETRY(flock(folder.Descriptor(), LOCK_EX)));
    for (const std::string& name : HostNames(hostPath)) {
        if (IsTemporaryName(name))
            unlinkat(folder.Descriptor(), name.c_str(), 0);
    }
    return folder;
}

bool IsOnFat(const Handle& folder)
{
    struct statfs status {};
    Checked(fstatfs(folder.Descriptor(), &status));
    return status.f_type == MSDOS_SUPER_MAGIC || status.f_type == EXFAT_SUPER_MAGIC;
}

// Not every medium has owners and permissions, so a refusal is no failure.
void KeepAttributes(const Handle& file, const struct stat& older)
{
    // Only root may give a file away, but every member of its group may keep that.
    if (fchown(file.Descriptor(), older.st_uid, older.st_gid) != 0)
        std::ignore = fchown(file.Descriptor(), static_cast<uid_t>(-1), older.st_gid);
    fchmod(file.Descriptor(), older.st_mode & ACCESSPERMS);
}

// Makes sure of the room for so many bytes. When there is none, it raises and leaves the file as it was.
void PadWithEmptyLines(const Handle& file, off_t size, const Drive& drive)
{
    const off_t oldSize = Checked(lseek(file.Descriptor(), 0, SEEK_END));
    if (size <= oldSize)
        return;
    const std::int64_t held = (oldSize + drive.clusterSize - 1) / drive.clusterSize * drive.clusterSize;
    if (size - held > RoomForFile(drive))
        throw EInOutError(IoError::DiskFull);
    try {
        file.Write(std::string(static_cast<std::size_t>(size - oldSize), '\n'));
        file.Flush();
    } catch (const EInOutError&) {
        std::ignore = ftruncate(file.Descriptor(), oldSize);
        throw;
    }
}

} // namespace

FileSave FileSave::Create(const std::string& path)
{
    return {path, Attributes::Normal, nullptr};
}

FileSave FileSave::CopyOf(const FileReader& source, const std::string& path)
{
    return {path, Attributes::Normal, &source};
}

FileSave FileSave::Rewrite(const std::string& path)
{
    return {path, Attributes::Kept, nullptr};
}

void FileSave::OverwriteText(const std::string& path, const std::function<std::string()>& newText)
{
    HostPlace target = Locate(path);
    target.path = std::filesystem::canonical(target.path);
    RequireChangeable(target);
    const Handle folder = ClaimFolder(target.path.parent_path());
    std::string text = newText();
    const off_t size = std::ssize(text);

    Handle file(target.path, O_WRONLY);
    PadWithEmptyLines(file, size, *target.drive);
    // The end of a longer text must not pass for an entry until it is cut off.
    text.resize(static_cast<std::size_t>(Checked(lseek(file.Descriptor(), 0, SEEK_END))), '\n');
    Checked(lseek(file.Descriptor(), 0, SEEK_SET));
    file.Write(text);
    Checked(ftruncate(file.Descriptor(), size));
    file.Flush();
    file.Close();
}

void FileSave::ClearAbandoned(const std::string& folder) noexcept
{
    try {
        const HostPlace inside = Locate(folder + "\\" + NewTemporaryName());
        RequireChangeable(inside);
        ClaimFolder(inside.path.parent_path());
    } catch (const std::exception&) {
        return; // the next save into the folder tries again
    }
}

FileSave::FileSave(const std::string& path, Attributes attributes, const FileReader* source)
try {
    HostPlace target = Locate(path);
    const bool keepsAttributes = attributes == Attributes::Kept && target.status;
    if (keepsAttributes)
        target.path = std::filesystem::canonical(target.path);
    RequireChangeable(target);
    if (target.status && (!target.IsFile() || (source && SameIdentity(*target.status, source->statusAtOpening_))))
        throw EInOutError(IoError::AccessDenied);

    name_ = target.path.filename();
    temporaryName_ = NewTemporaryName();
    folder_ = ClaimFolder(target.path.parent_path());
    room_ = RoomForFile(*target.drive);
    removable_ = target.drive->type == DriveType::Removable;
    file_ = Handle(folder_, temporaryName_, O_WRONLY | O_CREAT | O_EXCL);
    if (keepsAttributes)
        KeepAttributes(file_, *target.status);
} catch (const std::runtime_error& error) {
    if (attributes == Attributes::Kept && IsDiskFull(error))
        throw;
    throw EFCreateError(path);
}

FileSave::~FileSave()
{
    if (!inPlace_)
        unlinkat(folder_.Descriptor(), temporaryName_.c_str(), 0);
}

void FileSave::Write(std::string_view bytes)
{
    room_ -= std::ssize(bytes);
    if (room_ < 0)
        throw EInOutError(IoError::DiskFull);
    unsent_ += bytes;
    if (unsent_.size() < SendInterval)
        return;
    Send();
    // Left to the host's cache, a gauge would fill at once and then stand still while a slow medium catches up.
    if (removable_)
        Checked(sync_file_range(file_.Descriptor(), 0, 0, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE));
}

void FileSave::Send()
{
    file_.Write(unsent_);
    unsent_.clear();
}

FileReader FileSave::ReadBack()
{
    Send();
    file_.Flush();
    posix_fadvise(file_.Descriptor(), 0, 0, POSIX_FADV_DONTNEED);
    return FileReader(Handle(folder_, temporaryName_, O_RDONLY));
}

void FileSave::Commit()
{
    Send();
    file_.Flush();
    file_.Close();

    Checked(renameat(folder_.Descriptor(), temporaryName_.c_str(), folder_.Descriptor(), name_.c_str()));
    inPlace_ = true;

    // On FAT the new folder entry receives the file's size and first cluster only when the file is flushed
    // again. A removable medium may be FAT behind a driver that does not say so.
    if (removable_ || IsOnFat(folder_)) {
        Handle renamed(folder_, name_, O_RDONLY);
        renamed.Flush();
        renamed.Close();
    }
    folder_.Flush();
    folder_.Close();
}

} // namespace dos
