/*
 * Covers the ways out of the utility and the programs it starts on leaving. A confirmed exit
 * writes two status files and then starts QUVZOR.EXE with the course id; PASS2 and a folder on the
 * command line start that folder's unwise.exe instead. Recorders take the place of both programs,
 * and Recorded() returns their arguments, each in brackets. Several tests change files after the
 * start, because the exit looks at them only when it is confirmed.
 */
#include "tests/support/copy_utility_run.h"

#include <QTest>

#include <thread>

namespace {

using namespace support;
using testing::HasSubstr;

const std::string ExitQuestion = "Confirm:  When you exit, the source images will be deleted. Press \"OK\" to confirm "
                                 "Cancel, or \"Ignore\" to continue. [OK, Ignore]";
// Holds STATUS, the outcome of the hard disk copy. StatusFile is a different file, QUVZOR.INI,
// which receives the course's OHSTATUS.
const std::string InstallStatusFile = "c/WINDOWS/Teskar/TESKAR.INI";

class Leaving : public CopyUtilityTest {
protected:
    Leaving() { pc.WriteRecorder("c/WINDOWS/QUVZOR.EXE"); }

    bool Ended() const { return run->application->Terminated(); }
};

TEST_F(Leaving, OnlyOkConfirmsAndACloseRequestHandsNothingOver)
{
    Start();
    const Tree before = pc.Snapshot();
    for (const std::string& answer : {std::string("Ignore"), Escape, CloseBox}) {
        Expect(ExitQuestion, answer);
        Click("doFIrstExit");
        EXPECT_FALSE(Ended()) << answer;
    }
    // Closing the window ends the program without a question. The equal snapshots also show that
    // no recorder ran, since it would have left its file.
    FindWidget("LaunchSite").close();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(pc.Snapshot(), before);
}

TEST_F(Leaving, TheStatusIsRecordedAndTheCourseIdArrivesWhole)
{
    // The path ends in a backslash, so My Course is itself the folder and gives the id. Its space
    // must not split the argument: one pair of brackets is expected, not two.
    pc.Write(Course + "QUVDUPE.INI", "[Parameters]\nImages=D:\\My Course\\");
    Start();
    Expect(ExitQuestion, "OK");
    Click("doFIrstExit");
    EXPECT_TRUE(Ended());
    EXPECT_EQ(pc.Recorded(), "[my course]");
    EXPECT_EQ(pc.Read(StatusFile), StatusBefore + "[my course]\r\nOHSTATUS=COMPLETE\r\n");
    // No hard disk copy was made in this run, hence ABORTED, although OHSTATUS above is COMPLETE.
    EXPECT_EQ(pc.Read(InstallStatusFile), "[INSTALLING]\r\nSTATUS=ABORTED\r\n");
}

// For these ids the clean-up program is still started, but the status file must stay as it was.
// The comparison has to ignore case, as Stack and stack with a space at its end are both refused.
TEST_F(Leaving, AnIdThatTheCleanUpRefusesIsNotWrittenIntoTheStatusFile)
{
    for (const std::string course : {"Stack", "QUVZOR", "stack ", ""}) {
        pc.Write(Course + "QUVDUPE.INI", "[Parameters]\nImages=D:\\" + course + "\\");
        // The record of the previous round would otherwise satisfy the check below.
        pc.Remove("recorded");
        Start();
        Expect(ExitQuestion, "OK");
        Click("doFIrstExit");
        EXPECT_NE(pc.Recorded(), Absent);
        EXPECT_EQ(pc.Read(StatusFile), StatusBefore);
    }
}

TEST_F(Leaving, TheDiskettePageWarnsUntilAHardDiskCopyIsMade)
{
    Start();
    run->GoToDiskettePage();
    // The two questions come in this order: the warning first and, once it is accepted, the usual
    // exit question. After the copy further down only the second is left.
    Expect("Warning: You should make a hard disk copy of the images before exiting", "OK");
    Expect(ExitQuestion, "Ignore");
    Click("doSoftCopyCancel");

    Click("GoBacktoStart");
    run->GoToHardDiskPage();
    Click("doSelectTarget");
    Expect("Copy completed.", "OK");
    Click("doHardCopy");
    Click("doGoback1");
    run->GoToDiskettePage();
    Expect(ExitQuestion, "OK");
    Click("doSoftCopyCancel");
    EXPECT_EQ(pc.Recorded(), "[c1]");
    EXPECT_EQ(pc.Read(InstallStatusFile), "[INSTALLING]\r\nSTATUS=COMPLETE\r\n");
}

// A file that is no program and a missing file give different messages, and after both the utility
// keeps running. The status has already been written by then, so OHSTATUS is there although
// nothing was started.
TEST_F(Leaving, WithoutAWorkingCleanUpProgramTheUtilityStays)
{
    Start();
    pc.Write("c/WINDOWS/QUVZOR.EXE", "no program");
    Expect(ExitQuestion, "OK");
    Expect("TWindowsShell: DoShell Result 11.", "OK");
    Click("doFIrstExit");

    pc.Remove("c/WINDOWS/QUVZOR.EXE");
    Expect(ExitQuestion, "OK");
    Expect(R"(Error: Cannot locate QUVZOR.EXE @C:\WINDOWS\QUVZOR.EXE [OK])", "OK");
    Click("doFIrstExit");
    EXPECT_FALSE(Ended());
    EXPECT_THAT(pc.Read(StatusFile), HasSubstr("OHSTATUS=COMPLETE"));
}

TEST_F(Leaving, ARefusedWriteIsAbortedRetriedOrIgnored)
{
    const std::string question = "Retry the operation? [Abort, Retry, Ignore]";
    pc.SetReadOnly(StatusFile);
    // The file is made empty first, since it must exist to be read-only and its unchanged content
    // is checked at the end.
    pc.Write(InstallStatusFile);
    pc.SetReadOnly(InstallStatusFile);
    Start();
    Expect(ExitQuestion, "OK");
    Expect(question, "Abort");
    Expect(R"(QUV Disk Copy Utility: Unable to write to C:\WINDOWS\TESKAR\QUVZOR.INI.)", "OK");
    Click("doFIrstExit");
    EXPECT_FALSE(Ended());

    Expect(ExitQuestion, "OK");
    // The file becomes writable while the question is open, so Retry succeeds. The next question
    // concerns InstallStatusFile; Ignore skips that write and the exit goes on.
    Expect(question, "Retry", [this] { pc.SetReadOnly(StatusFile, false); });
    Expect(question, "Ignore");
    Click("doFIrstExit");
    EXPECT_EQ(pc.Recorded(), "[c1]");
    EXPECT_THAT(pc.Read(StatusFile), HasSubstr("OHSTATUS=COMPLETE"));
    EXPECT_EQ(pc.Read(InstallStatusFile), "");
}

class Uninstalling : public CopyUtilityTest {
protected:
    Uninstalling()
    {
        pc.WriteRecorder("d/my course/unwise.exe");
        pc.Write("d/my course/install.log");
    }
};

// PASS2 is accepted in any case, and a third argument "no" does not prevent the hand-off. The
// log's path arrives as one argument despite its space. A folder without a drive is taken from
// C:\WINDOWS, so app becomes C:\WINDOWS\APP.
TEST_F(Uninstalling, TheLogIsHandedToTheUninstaller)
{
    EXPECT_EQ(pc.Run("QUVDUPE", {"pass2", R"(D:\my course)", "no"}).exitCode, 0);
    EXPECT_EQ(pc.Recorded(), R"([/S][D:\my course\INSTALL.LOG])");
    EXPECT_EQ(pc.Read(StatusFile), StatusBefore);

    pc.Remove("recorded");
    pc.WriteRecorder("c/WINDOWS/app/unwise.exe");
    pc.Write("c/WINDOWS/app/install.log");
    pc.Run("QUVDUPE", {"PASS2", "app"});
    EXPECT_EQ(pc.Recorded(), R"([/S][C:\WINDOWS\APP\INSTALL.LOG])");
}

TEST_F(Uninstalling, TheStartUpStepNeverRunsHoweverSlowTheMachine)
{
    pc.Remove("d/my course/install.log");
    run.emplace(pc, std::vector<std::string>{"PASS2", R"(D:\my course)"});
    // The pause makes a timer that began with the program overdue before the form exists. Run()
    // must still return by itself, with no course chosen.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    run->application->CreateForm(Window());
    run->application->Run();
    EXPECT_EQ(Window().CourseId, "");
    EXPECT_EQ(TextOf("StatusPanel1"), "");
}

// PASS2 needs a folder, and "Yes" as third argument cancels the hand-off, unlike the "no" used
// above.
TEST_F(Uninstalling, OtherArgumentsGiveANormalStart)
{
    const std::vector<std::vector<std::string>> cases{{"PASS2"}, {"PASS2", "D:\\", "Yes"}, {"PASS1", "D:\\"}};
    for (const auto& arguments : cases) {
        run.emplace(pc, arguments).StartUp();
        EXPECT_FALSE(run->application->Terminated());
    }
}

TEST_F(Uninstalling, AfterAFailedHandOffTheProgramGoesOn)
{
    // Without an execute bit the file cannot be started, not even by root.
    std::filesystem::permissions(pc.Host("d/my course/unwise.exe"), std::filesystem::perms::owner_read);
    run.emplace(pc, std::vector<std::string>{"PASS2", R"(D:\my course)"});
    // Queued before CreateForm, because the hand-off is tried while the form is being created. The
    // start-up step that it would have replaced then follows at the tick.
    Expect("TWindowsShell: DoShell Result 5.", "OK");
    run->application->CreateForm(Window());
    EXPECT_EQ(Window().InstallStatus, "ABORTED");
    EXPECT_TRUE(QTest::qWaitFor([this] { return Window().CourseId == "c1"; }, 60'000));
}

} // namespace
