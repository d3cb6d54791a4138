#pragma once

#include "platform/dos/handle.h"

#include <sys/stat.h>

#include <cstddef>
#include <span>
#include <string>

namespace dos {

// A file open for reading from start to end.
class FileReader {
public:
    // Raises EFOpenError.
    explicit FileReader(const std::string& path);

    // For use inside platform/dos. Raises EInOutError.
    static FileReader OnHost(const std::string& hostPath);

    // Gives fewer bytes than the buffer holds only at the end of the file. Raises EInOutError when a read
    // fails, and at the end when somebody has written to the file meanwhile, which the host cannot forbid.
    std::size_t Read(std::span<char> buffer);

    // Reads the rest and closes the file.
    std::string ReadToEnd();

    void Close();

private:
    friend class FileSave;
    explicit FileReader(Handle file);

    Handle file_;
    struct stat statusAtOpening_ {};
};

} // namespace dos
