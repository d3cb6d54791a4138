/*
 * Gives I/O error codes their messages and recognises a full disk among exceptions of any kind.
 */
#include "platform/dos/errors.h"

namespace dos {
namespace {

std::string MessageFor(IoError code)
{
    switch (code) {
    case IoError::FileNotFound: return "File not found";
    case IoError::PathNotFound: return "Invalid filename";
    case IoError::TooManyOpenFiles: return "Too many open files";
    case IoError::AccessDenied: return "File access denied";
    case IoError::InvalidDrive: return "Invalid drive";
    case IoError::DiskFull: return "Disk full";
    // Codes without a text of their own show their number: NotAProgram gives "I/O error 11".
    default: return "I/O error " + std::to_string(static_cast<int>(code));
    }
}

} // namespace

EInOutError::EInOutError(IoError code) : Exception(MessageFor(code)), code_(code) {}

bool IsDiskFull(const std::exception& error)
{
    // The pointer form of the cast gives null for other exceptions instead of raising.
    const auto* const ioError = dynamic_cast<const EInOutError*>(&error);
    return ioError && ioError->ErrorCode() == IoError::DiskFull;
}

} // namespace dos
