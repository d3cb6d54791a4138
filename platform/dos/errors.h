#pragma once

#include <stdexcept>
#include <string>

namespace dos {

// Every failure of the layer. Its message is written for the user, without a closing full stop.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class IoError {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    NotAProgram = 11,
    InvalidDrive = 15,
    DriveNotReady = 21,
    WriteFault = 29,
    GeneralFailure = 31,
    SharingViolation = 32,
    DiskFull = 101,
};

class EInOutError : public Exception {
public:
    explicit EInOutError(IoError code);
    IoError ErrorCode() const { return code_; }

private:
    IoError code_;
};

class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& path) : Exception("Cannot open file " + path) {}
};

class EFCreateError : public Exception {
public:
    explicit EFCreateError(const std::string& path) : Exception("Cannot create file " + path) {}
};

bool IsDiskFull(const std::exception& error);

// Runs a step whose failure needs no explanation. False when it raised.
template <typename Step>
bool Succeeds(Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace dos
