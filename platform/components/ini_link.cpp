/*
 * Reads and writes single INI entries and reports each outcome in a status panel. At() chooses the
 * entry; StringValue and SetStringValue then work inside Attempt, which puts a failure before the
 * user. The loaded text outlives a read only while SetLeaveOpen is on.
 */
#include "platform/components/ini_link.h"

#include "platform/dos/errors.h"
#include "platform/dos/ini_file.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"
#include "platform/dos/text.h"
#include "platform/dos/windows_facts.h"
#include "platform/ui/dialogs.h"

#include <utility>

namespace components {

TIniFileLink::TIniFileLink(TFileLocation location, std::string iniName, TtpStatusPanel& statusPanel)
    : location_(location), iniName_(std::move(iniName)), statusPanel_(statusPanel)
{
}

TIniFileLink& TIniFileLink::At(std::string section, std::string entry)
{
    Section = std::move(section);
    Entry = std::move(entry);
    return *this;
}

std::string TIniFileLink::IniFileName() const
{
    switch (location_) {
    case flWindowsDir: return dos::AddBackslash(dos::GetWindowsDirectory()) + iniName_;
    case flExePath: return dos::ExtractFilePath(dos::ParamStr(0)) + iniName_;
    default: return dos::AddBackslash(IniPath) + iniName_;
    }
}

std::string TIniFileLink::StringValue()
{
    std::string value;
    Attempt("Read", [&] {
        // A load that raises leaves openFile_ empty, so Retry goes to the disk again.
        if (!openFile_)
            openFile_ = dos::TIniFile(IniFileName()).Load();
        value = dos::Cut(openFile_->Value(Section, Entry).value_or(""), dos::MaxTextLength);
    });
    if (!leaveOpen_)
        openFile_.reset();
    // Still empty when the user chose Ignore.
    return value;
}

void TIniFileLink::SetStringValue(const std::string& value)
{
    // Dropped before the write, so the next read cannot return the old value from memory.
    openFile_.reset();
    Attempt("Wrote", [&] { dos::TIniFile(IniFileName()).WriteString(Section, Entry, value); });
}

void TIniFileLink::SetLeaveOpen(bool leaveOpen)
{
    leaveOpen_ = leaveOpen;
    // Switching on also discards any earlier text, so a series of reads starts from the file's
    // present contents.
    openFile_.reset();
}

void TIniFileLink::Attempt(const std::string& verb, const std::function<void()>& operation)
{
    for (;;) {
        try {
            operation();
            statusPanel_.SetText(verb + " [" + Section + "] " + Entry + " in " + IniFileName());
            return;
        } catch (const dos::Exception& error) {
            statusPanel_.SetText(error.what());
            const ui::TMsgDlgBtn answer = ui::MessageDlg(std::string(error.what()) + ".\n\nRetry the operation?",
                ui::mtError, {ui::mbAbort, ui::mbRetry, ui::mbIgnore});
            if (answer == ui::mbIgnore)
                return;
            // Abort, or any answer besides Retry and Ignore, passes the original exception to the
            // caller.
            if (answer != ui::mbRetry)
                throw;
        }
    }
}

} // namespace components
