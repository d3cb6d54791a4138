#pragma once

#include "platform/dos/ini_text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace dos {

// An INI file by its path. Nothing stays open: every operation goes to the file, and every change replaces
// it in one step. A missing file reads as empty, while one that cannot be read raises EFOpenError.
// A refused change raises an Exception with the message "Unable to write to" and the path.
class TIniFile {
public:
    // What becomes of a change when the drive has no room for the replacement. Overwriting is not one step.
    enum class WhenFull { Refuse, Overwrite };

    explicit TIniFile(std::string fileName, WhenFull whenFull = WhenFull::Refuse)
        : fileName_(std::move(fileName)), whenFull_(whenFull)
    {
    }

    // The file as it is now, for several reads in a row or for values of any length.
    IniText Load() const;

    // At most 255 characters.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;

    // The fallback also stands for a value that is no number.
    std::int64_t ReadInteger(std::string_view section, std::string_view key, std::int64_t fallback) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    void WriteInteger(std::string_view section, std::string_view key, std::int64_t value) const;
    void WriteBool(std::string_view section, std::string_view key, bool value) const;

    // A section that is not there is no failure.
    void EraseSection(std::string_view section) const;

    // Reads, edits and replaces the file in one step: no other program of this PC comes between.
    void Change(const std::function<void(IniText&)>& edit) const;

private:
    std::string fileName_;
    WhenFull whenFull_;
};

} // namespace dos
