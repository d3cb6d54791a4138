/*
 * Cleans up after the one course named by the first program argument. FormCreate checks the id,
 * pauses, opens the status file and lets CleanUpCourse read the course's section and delete what
 * the decision functions allow; FinishAndQuit then strikes the course from the file and ends the
 * program. StatusIni stays empty after a refused id or a missing file, which tells FinishAndQuit
 * that there is nothing to strike.
 */
#include "cleanup/zorprog.h"

#include "cleanup/course_stack.h"
#include "cleanup/decisions.h"
#include "cleanup/deletion.h"
#include "copy_utility/course_id.h"
#include "copy_utility/delay.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"
#include "platform/dos/scope_exit.h"
#include "platform/dos/text.h"
#include "platform/dos/windows_facts.h"
#include "platform/ui/application.h"

namespace cleanup {
namespace {

// The copy utility is still closing, and its program file is among what is deleted.
constexpr std::chrono::milliseconds PauseAtStart{500};

std::string GetWinDir()
{
    return dos::GetWindowsDirectory();
}

bool OpenIni(std::optional<dos::TIniFile>& ini, const std::string& path)
{
    if (!dos::FileExists(path))
        return false;
    ini.emplace(path);
    return true;
}

// A status file that cannot be read ends the run with the course still on record, for a later one.
dos::IniText LoadOrQuit(const dos::TIniFile& ini)
{
    try {
        return ini.Load();
    } catch (const dos::Exception&) {
        // The exception passes FinishAndQuit by, so the program has to be ended here.
        ui::Application().Terminate();
        throw;
    }
}

} // namespace

TZorForm::TZorForm()
    : TForm({.name = "ZorForm", .caption = "quv zor", .bounds = {809, 270, 196, 98}, .state = ui::wsMinimized})
{
    OnCreate = [this] { FormCreate(); };
}

void TZorForm::doExitClick()
{
    Close();
}

void TZorForm::FormCreate()
{
    CourseId = dos::ParamStr(1);
    if (copy_utility::IsCourseId(CourseId)) {
        // Delay returns at once while this flag is set, and the pause would be lost.
        copy_utility::DelayBusy = false;
        copy_utility::Delay(PauseAtStart);
        const std::string WinDir = dos::AddBackslash(GetWinDir());
        const std::string StatusDir = WinDir + "Teskar\\";
        if (OpenIni(StatusIni, StatusDir + "QUVZOR.INI"))
            CleanUpCourse(*StatusIni);
    }
    // Also reached with a refused id, since the program must end either way.
    FinishAndQuit(CourseId);
}

void TZorForm::CleanUpCourse(const dos::TIniFile& ini) const
{
    // The values are taken at their full length: cut short, a path could name another file.
    const dos::IniText section = LoadOrQuit(ini);
    // A missing key reads as empty, and an empty type or status meets none of the conditions for
    // deleting.
    const auto read = [&](const char* key) { return section.Value(CourseId, key).value_or(""); };

    if (const std::string TempDir = read("TEMP"); !TempDir.empty())
        CleanTempSetup(dos::AddBackslash(TempDir));

    const CourseStatus course{
        .LibDir = dos::AddBackslash(read("REZERO")),
        .OhLoc = read("OHLOC"),
        .OhType = dos::UpperCase(read("OHTYPE")),
        .OhStatus = dos::UpperCase(read("OHSTATUS")),
        .IhType = dos::UpperCase(read("IHTYPE")),
        .IhStatus = dos::UpperCase(read("IHSTATUS")),
    };
    // The path is blanked only after its file is gone, so a run repeated later leaves alone
    // whatever lies there by then.
    if (OhLocFileGoes(course) && DeleteOhLocFile(course.OhLoc))
        ini.WriteString(CourseId, "OHLOC", "");

    // Both conditions can hold, as with OHTYPE=DISKETTE, IHTYPE=STANDARD and IHSTATUS=COMPLETE.
    // The shared flag then turns the second call into nothing, without another pause.
    bool ImagesCleaned = false;
    if (ImagesGoByOhKeys(course))
        CleanSetupImages(course.LibDir, CourseId, ImagesCleaned);
    if (ImagesGoByIhKeys(course))
        CleanSetupImages(course.LibDir, CourseId, ImagesCleaned);
}

void TZorForm::FinishAndQuit(const std::string& courseId)
{
    // Set up before the file is changed, so that the program ends even if a change raises.
    const dos::ScopeExit quit([] { ui::Application().Terminate(); });
    if (StatusIni) {
        RemoveFromStack(*StatusIni, courseId);
        StatusIni->EraseSection(courseId);
        StatusIni.reset();
    }
}

} // namespace cleanup
