/*
 * Gives a host descriptor one owner that closes it, and turns host error numbers into EInOutError.
 * The operations pass their results through Checked, which hands errno to RaiseHostError, where
 * CodeFor picks the code. A descriptor of -1 means that nothing is held, and the destructor then
 * does nothing.
 */
#include "platform/dos/handle.h"

#include "platform/dos/errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace dos {
namespace {

// Used only when the flags create a file, and the host takes the umask off: with 022, 0666 becomes
// 0644.
constexpr mode_t NormalAttributes = 0666;

IoError CodeFor(int number)
{
    switch (number) {
    case ENOENT: return IoError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return IoError::PathNotFound;
    case EMFILE:
    case ENFILE: return IoError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
    case EISDIR: return IoError::AccessDenied;
    case ENOEXEC: return IoError::NotAProgram;
    case ENOMEDIUM: return IoError::DriveNotReady;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return IoError::DiskFull;
    default: return IoError::GeneralFailure;
    }
}

} // namespace

void RaiseHostError(int number)
{
    throw EInOutError(CodeFor(number));
}

Handle::Handle(const std::string& hostPath, int flags)
    : descriptor_(Checked(openat(AT_FDCWD, hostPath.c_str(), flags | O_CLOEXEC, NormalAttributes)))
{
}

Handle::Handle(const Handle& folder, const std::string& name, int flags)
    : descriptor_(Checked(openat(folder.descriptor_, name.c_str(), flags | O_CLOEXEC, NormalAttributes)))
{
}

Handle::Handle(Handle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

Handle& Handle::operator=(Handle&& other) noexcept
{
    // The old descriptor moves into `other` and is closed when that object goes.
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

Handle::~Handle()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

std::size_t Handle::Read(std::span<char> buffer) const
{
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        // One read may bring less than was asked for, so the loop goes on until the buffer is full
        // or a count of 0 marks the end. A call broken off by a signal is repeated.
        const auto count = Checked(TEMP_FAILURE_RETRY(read(descriptor_, &buffer[filled], buffer.size() - filled)));
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    return filled;
}

void Handle::Write(std::string_view bytes) const
{
    while (!bytes.empty()) {
        const auto count = Checked(TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size())));
        // Without this a write that takes nothing would repeat forever.
        if (count == 0)
            throw EInOutError(IoError::WriteFault);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void Handle::Flush() const
{
    Checked(fsync(descriptor_));
}

void Handle::Close()
{
    // The member becomes -1 before the result is checked. If close fails, the destructor must not
    // close the number again, since it may by then belong to another file.
    Checked(close(std::exchange(descriptor_, -1)));
}

} // namespace dos
