/*
 * Puts the files of course c1 on the test PC and drives the copy utility's window inside the test
 * process. The CopyUtilityTest fixture writes the files before it builds a CopyUtilityRun; StartUp
 * then loads and shows the window, and the page functions click their way on from there.
 */
#include "tests/support/copy_utility_run.h"

namespace support {

const Tree& Images()
{
    static const Tree images{
        {"SETUP.EXE", Noise(20'000, 1)}, {"SETUP.W02", Noise(16'384, 2)}, {"QUVUTIL.EXE", Noise(100, 3)}};
    return images;
}

void InstallCourse(const Sandbox& pc)
{
    pc.Write({
        {Course + "Setup.exe", Images().at("SETUP.EXE")},
        {Course + "setup.w02", Images().at("SETUP.W02")},
        {Course + "QUVUTIL.EXE", Images().at("QUVUTIL.EXE")},
        {Course + "SETUP.WSE", "script"},
        {Course + "setup.ini", "[C1]\r\nCourseName=Office Skills\r\n"},
        {Course + "QUVDUPE.INI", "[Parameters]\r\nCName=Course One\r\nImages=C:\\REZERO\\TEMP\\C1\\\r\n"},
        {StatusFile, StatusBefore},
    });
}

CopyUtilityRun::CopyUtilityRun(const Sandbox& pc, const std::vector<std::string>& arguments)
{
    // The members are optional so that Boot can run before the first of them exists. They are
    // destroyed in reverse order, so user reports its missed boxes while the application still
    // lives.
    pc.Boot(Course + "QUVDUPE.EXE", arguments);
    application.emplace(copy_utility::ApplicationTitle);
    user.emplace();
    window.emplace();
}

void CopyUtilityRun::StartUp()
{
    application->CreateForm(*window);
    window->SetVisible(true);
    window->StartingGun.OnTimer();
}

void CopyUtilityRun::GoToDiskettePage()
{
    // Queued before the clicks, since a box that meets neither an expectation nor improvise fails
    // the test.
    user->Expect("blank formatted diskettes", "OK");
    Click("CopytoDiskettes");
    Click("doSomeCopy");
}

void CopyUtilityRun::GoToHardDiskPage()
{
    Click("CopyToHardDisk");
    Click("doSomeCopy");
    EXPECT_EQ(window->MainNotebook.ActivePage(), "HardCopy");
}

void CopyUtilityTest::Start()
{
    run.emplace(pc).StartUp();
}

void CopyUtilityTest::Expect(std::string text, std::string answer, std::function<void()> meanwhile)
{
    run->user->Expect(std::move(text), std::move(answer), std::move(meanwhile));
}

} // namespace support
