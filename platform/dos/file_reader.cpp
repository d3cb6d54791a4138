/*
 * Reads a regular file from start to end and detects changes made meanwhile: the constructor
 * records size and modification time, and a read that falls short compares them again.
 */
#include "platform/dos/file_reader.h"

#include "platform/dos/errors.h"
#include "platform/dos/host_paths.h"

#include <fcntl.h>

#include <array>
#include <utility>

namespace dos {

FileReader::FileReader(const std::string& path)
try : FileReader(OnHost(Locate(path).path)) {
} catch (const EInOutError&) {
    // The try block around the initialiser also catches what the delegated constructors raise, so
    // callers see one error type.
    throw EFOpenError(path);
}

FileReader::FileReader(Handle file) : file_(std::move(file))
{
    Checked(fstat(file_.Descriptor(), &statusAtOpening_));
    // Folders and pipes are refused here.
    if (!S_ISREG(statusAtOpening_.st_mode))
        throw EInOutError(IoError::AccessDenied);
}

FileReader FileReader::OnHost(const std::string& hostPath)
{
    // Without O_NONBLOCK, opening a pipe that stands in a file's place would wait for ever.
    return FileReader(Handle(hostPath, O_RDONLY | O_NONBLOCK));
}

std::size_t FileReader::Read(std::span<char> buffer)
{
    const std::size_t count = file_.Read(buffer);
    if (count < buffer.size()) {
        struct stat now {};
        Checked(fstat(file_.Descriptor(), &now));
        if (now.st_size != statusAtOpening_.st_size || now.st_mtim.tv_sec != statusAtOpening_.st_mtim.tv_sec
            || now.st_mtim.tv_nsec != statusAtOpening_.st_mtim.tv_nsec)
            throw EInOutError(IoError::SharingViolation);
    }
    return count;
}

std::string FileReader::ReadToEnd()
{
    std::string bytes;
    std::array<char, 8192> block{};
    // Only a short block ends the loop: a file of exactly 8192 bytes needs a second read, of 0
    // bytes, which also makes the check for changes.
    for (std::size_t count = block.size(); count == block.size();) {
        count = Read(block);
        bytes.append(block.data(), count);
    }
    Close();
    return bytes;
}

void FileReader::Close()
{
    file_.Close();
}

} // namespace dos
