#pragma once

#include "platform/components/status_bar.h"
#include "platform/dos/ini_text.h"

#include <functional>
#include <optional>
#include <string>

namespace components {

enum TFileLocation { flWindowsDir, flExePath, flNamed };

// One entry of an INI file at a time. A missing file reads as empty values, and a write creates it.
// When an operation fails the user is asked: Retry repeats it, Ignore drops it, Abort raises its error.
class TIniFileLink {
public:
    TIniFileLink(TFileLocation location, std::string iniName, TtpStatusPanel& statusPanel);

    std::string IniPath; // the file's folder, for flNamed
    std::string Section;
    std::string Entry;

    // Sets Section and Entry.
    TIniFileLink& At(std::string section, std::string entry);

    std::string IniFileName() const;

    // At most 255 characters.
    std::string StringValue();
    void SetStringValue(const std::string& value);

    // While it is set, the file is read only once.
    void SetLeaveOpen(bool leaveOpen);

private:
    void Attempt(const std::string& verb, const std::function<void()>& operation);

    TFileLocation location_;
    std::string iniName_;
    TtpStatusPanel& statusPanel_;
    bool leaveOpen_ = false;
    std::optional<dos::IniText> openFile_;
};

} // namespace components
