// README.TXT and the ID file. Both are formats that are read outside the suite; see docs/reference.md.

#include "copy_utility/quvdupeu.h"
#include "platform/dos/paths.h"
#include "platform/dos/text.h"
#include "platform/dos/windows_facts.h"
#include "platform/ui/dialogs.h"

namespace copy_utility {
namespace {

// A failed write is shown to the user and goes no further: neither caller learns of it, so the
// diskette does not count as failed on its account.
void SaveToDiskette(const ui::TMemo& buffer, char drive, const std::string& name)
{
    try {
        buffer.SaveToFile(dos::UpperCase(dos::RootOf(drive) + name));
    } catch (const std::exception&) {
        ui::MessageDlg(std::string("Unable to write to drive ") + drive + ":", ui::mtError, {ui::mbOK});
    }
}

} // namespace

std::string PadTo3(int number)
{
    // The cut to three digits keeps the unsigned subtraction below from wrapping. For 7 there is
    // one digit, so two zeros go in front: 007.
    const std::string digits = dos::Cut(std::to_string(number), 3);
    return std::string(3 - digits.size(), '0') + digits;
}

void TLaunchSite::WriteReadMe(int number, int total, const std::string& courseName, char drive, ui::TMemo& buffer)
{
    // SetLines replaces what the memo held, so one buffer can serve for file after file.
    buffer.SetLines({
        "This is diskette number " + std::to_string(number) + " of a set of " + std::to_string(total)
            + " needed to install the copyrighted",
        "Ostrel course: " + courseName,
        " ",
        "To install the course, start with diskette #1 and run the file SETUP.EXE",
    });
    SaveToDiskette(buffer, drive, "README.TXT");
}

void TLaunchSite::WriteDiskIdFile(
    int number, int total, const std::string& courseId, char drive, ui::TMemo& buffer) const
{
    buffer.SetLines({
        "[RemoteInstall]",
        "CourseID=" + courseId,
        "DiskID=" + PadTo3(number),
        "TotalDisks=" + PadTo3(total),
        "OrganizationName=" + WindowsLink.CompanyName,
        "UserName=" + WindowsLink.UserName,
        "DateStamp=" + dos::DateToStr(dos::Today()),
    });
    // The diskette's number is the extension: number 2 of course ABC is written to the root folder
    // as ABC.002.
    SaveToDiskette(buffer, drive, courseId + "." + PadTo3(number));
}

} // namespace copy_utility
