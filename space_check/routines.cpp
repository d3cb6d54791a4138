/*
 * Guards access to folders, drives and the request file, so that an exception becomes a message
 * box and a fallback value for the caller.
 */
#include "space_check/routines.h"

#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/windows_facts.h"
#include "platform/ui/dialogs.h"

namespace space_check {
namespace {

// Returns what the body returns, or afterFailure once the user has closed the box. Result is
// deduced from afterFailure, which is why callers spell out its type, as in std::int64_t{-1}.
template <typename Result, typename Body>
Result Protected(const std::string& failureMessage, Result afterFailure, Body body)
{
    try {
        return body();
    } catch (const std::exception&) {
        ui::MessageBox(failureMessage, "quv Space Manager Module", ui::BoxIcon::None);
        return afterFailure;
    }
}

} // namespace

std::string GetWinDir()
{
    return Protected("GetWinDir failed", std::string(), dos::GetWindowsDirectory);
}

bool OpenSpMgrIni(std::optional<dos::TIniFile>& ini)
{
    return Protected("OpenSpMgrIni failed", false, [&] {
        const std::string path = dos::AddBackslash(GetWinDir()) + "quvSpMgr.ini";
        // The inner guard turns a failed opening into false after its own box, so the outer guard
        // has nothing left to catch and the user sees one box, not two.
        return dos::FileExists(path) && Protected("Could not open " + path, false, [&] {
            // A full disk is what this program is asked about, so it must be able to answer on one.
            ini.emplace(path, dos::TIniFile::WhenFull::Overwrite);
            return true;
        });
    });
}

dos::DriveType GetTypeOFDrive(char drive)
{
    return Protected("GetTypeOFDrive failed", dos::DriveType::None, [&] { return dos::GetDriveType(drive); });
}

std::int64_t GetFileSize(const std::string& name)
{
    return Protected("GetFileSize failed", std::int64_t{-1}, [&] {
        const auto entry = dos::FindFirst(name);
        // A missing file gives -1 silently; a search that throws gives the same value after a box.
        return entry ? entry->size : -1;
    });
}

} // namespace space_check
