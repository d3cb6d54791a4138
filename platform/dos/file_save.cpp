#include "platform/dos/file_save.h"

#include "platform/dos/errors.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/media.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <tuple>
#include <utility>

namespace dos {
namespace {

// A valid 8.3 name, so that it can be made on any diskette.
constexpr const char* TemporaryName = "~QUVSAVE.TMP";

// Waits for the folder's turn. Whatever bears the temporary name then belongs to no living program.
Handle ClaimFolder(const std::filesystem::path& hostPath)
{
    Handle folder(hostPath, O_RDONLY | O_DIRECTORY);
    Checked(TEMP_FAILURE_RETRY(flock(folder.Descriptor(), LOCK_EX)));
    unlinkat(folder.Descriptor(), TemporaryName, 0);
    return folder;
}

// Not every medium has owners and permissions, so a refusal is no failure.
void KeepAttributes(const Handle& file, const struct stat& older)
{
    std::ignore = fchown(file.Descriptor(), older.st_uid, older.st_gid);
    fchmod(file.Descriptor(), older.st_mode & ACCESSPERMS);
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

void FileSave::ClearAbandoned(const std::string& folder) noexcept
{
    try {
        const HostPlace leftOver = Locate(folder + "\\" + TemporaryName);
        RequireChangeable(leftOver);
        ClaimFolder(leftOver.path.parent_path());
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
    folder_ = ClaimFolder(target.path.parent_path());
    room_ = RoomForFile(*target.drive);
    file_ = Handle(folder_, TemporaryName, O_WRONLY | O_CREAT | O_EXCL);
    if (keepsAttributes)
        KeepAttributes(file_, *target.status);
} catch (const std::runtime_error&) {
    throw EFCreateError(path);
}

FileSave::~FileSave()
{
    if (!inPlace_)
        unlinkat(folder_.Descriptor(), TemporaryName, 0);
}

void FileSave::Write(std::string_view bytes)
{
    room_ -= std::ssize(bytes);
    if (room_ < 0)
        throw EInOutError(IoError::DiskFull);
    file_.Write(bytes);
}

FileReader FileSave::ReadBack() const
{
    file_.Flush();
    posix_fadvise(file_.Descriptor(), 0, 0, POSIX_FADV_DONTNEED);
    return FileReader(Handle(folder_, TemporaryName, O_RDONLY));
}

void FileSave::Commit()
{
    file_.Flush();
    file_.Close();

    Handle renamed(folder_, TemporaryName, O_RDONLY);
    Checked(renameat(folder_.Descriptor(), TemporaryName, folder_.Descriptor(), name_.c_str()));
    inPlace_ = true;

    // On a FAT medium the new folder entry receives the file's size and first cluster only when the
    // file is flushed, so flushing the folder is not enough.
    renamed.Flush();
    renamed.Close();
    folder_.Flush();
    folder_.Close();
}

} // namespace dos
