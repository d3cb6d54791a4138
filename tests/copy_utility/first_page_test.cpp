/*
 * Drives the first page of the copy utility through its real widgets, on a PC whose drives are
 * folders held by pc. A test puts files in place first and then starts the program, because
 * start-up reads the ini files and the image folder. Answers to message boxes are queued with
 * Expect before the action that raises them. Checks then read widget texts, the fields of Window()
 * and, where the disk must stay untouched, a snapshot taken earlier.
 */
#include "tests/support/copy_utility_run.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <unistd.h>

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

using FirstPage = CopyUtilityTest;

TEST_F(FirstPage, AppearsAtTheFirstTickWithTheConfiguredCourse)
{
    // B is removable and E is a cdrom, so the floppy list checked below must take in b: and leave
    // out e:.
    pc.Write("machine.ini", StandardMachine + "[B]\nPath=b\nType=removable\n[E]\nPath=e\nType=cdrom\n");
    const Tree before = pc.Snapshot();
    run.emplace(pc);
    // The steps of a start are made by hand here, because the moment before the first tick has to
    // be seen: the form is visible while its panel is still hidden. Only qWaitFor, which runs the
    // event loop, lets the tick arrive.
    run->application->CreateForm(Window());
    Window().SetVisible(true);
    EXPECT_FALSE(FindWidget("WindowPanel").isVisible());

    ASSERT_TRUE(QTest::qWaitFor([] { return FindWidget("WindowPanel").isVisible(); }, 60'000));
    EXPECT_EQ(FindWidget("LaunchSite").windowTitle(), "Course One");
    EXPECT_EQ(TextOf("CNameBox"), "Course One");
    EXPECT_EQ(TextOf("CourseNamePanel"), "Office Skills");
    EXPECT_THAT(LinesOf("ImagesDirectoryBox"), ElementsAre("c:\\", "rezero", "temp", "c1"));
    EXPECT_THAT(LinesOf("ImagesFileBox"), ElementsAre("quvutil.exe", "setup.exe", "setup.w02"));
    EXPECT_THAT(Window().FloppyDriveBox.Items(), ElementsAre("a:", "b:"));
    EXPECT_EQ(TextOf("FloppyDriveBox"), "a:");
    EXPECT_EQ(FindWidget("WindowPanel").x(), Window().Width() / 2 - 237);
    EXPECT_EQ(pc.Snapshot(), before);
}

// Images in QUVDUPE.INI wins over LastQuvInst, and the course folder is used when neither gives a
// path. Whatever follows the last backslash of Images is cut off as a file name: C:\REZERO\TEMP\C1
// gives c:\rezero\temp, while LastQuvInst is taken whole.
TEST_F(FirstPage, TheImagesFolderComesFromTheIniFiles)
{
    struct Case {
        std::string dupeIni, lastInstall, folder;
    };
    const std::vector<Case> cases{
        {"[Parameters]\nImages=C:\\REZERO\\TEMP\\C1", "", R"(c:\rezero\temp)"},
        {"[Parameters]\nImages=D:\\NEW\\C9\\SETUP.EXE", R"(C:\X)", R"(d:\new\c9)"},
        {Absent, R"(D:\Stored\Here)", R"(d:\stored\here)"},
        {Absent, "", R"(c:\rezero\temp\c1)"},
    };
    for (const Case& start : cases) {
        pc.Write(Course + "QUVDUPE.INI", start.dupeIni);
        // The line before has stored even the Absent marker as text, so the file must be removed
        // again to be really missing.
        if (start.dupeIni == Absent)
            pc.Remove(Course + "QUVDUPE.INI");
        pc.Write("c/WINDOWS/QUVSYS.INI", "[PATHS]\nLastQuvInst=" + start.lastInstall);
        Start();
        EXPECT_EQ(Window().ImagesDirectoryBox.Directory(), start.folder);
    }
    // The test never writes these two folders itself; the starts above have to leave them in
    // place.
    EXPECT_TRUE(pc.Exists("d/NEW/C9") && pc.Exists("d/STORED/HERE"));
}

TEST_F(FirstPage, ListsTheImagesWhenStartedInTheirFolderWithoutAnIniFile)
{
    pc.Remove(Course + "QUVDUPE.INI");
    pc.Remove(Course + "QUVUTIL.EXE");
    Start();
    EXPECT_EQ(FindWidget("LaunchSite").windowTitle(), "QUV Installation Diskette Copy Utility");
    EXPECT_THAT(LinesOf("ImagesFileBox"), ElementsAre("setup.exe", "setup.w02"));
    EXPECT_TRUE(FindWidget("doSomeCopy").isEnabled());
}

// Each ini text breaks the start in another way: bytes that are no ini file, a drive without its
// folder, a path without a drive, and a folder below a file. The error is shown once, then the
// program ends with the disk as it was.
TEST_F(FirstPage, AFailedStartUpEndsTheProgramAndChangesNothing)
{
    pc.Remove("a");
    const std::vector<std::pair<std::string, std::string>> cases{
        {Noise(3'000'000, 1), "Invalid drive."},
        {"[Parameters]\nImages=A:\\C1\\", "I/O error 21."},
        {"[Parameters]\nImages=course\\", "Invalid filename."},
        {"[Parameters]\nImages=C:\\REZERO\\TEMP\\C1\\SETUP.EXE\\X\\", "File access denied."},
    };
    for (const auto& [dupeIni, error] : cases) {
        pc.Write(Course + "QUVDUPE.INI", dupeIni);
        const Tree before = pc.Snapshot();
        run.emplace(pc);
        Expect("QUV Disk Copy Utility: " + error, "OK");
        run->StartUp();
        EXPECT_TRUE(run->application->Terminated());
        // Comparing inside EXPECT_TRUE keeps a failure from printing both trees, which hold three
        // million bytes in the first case.
        EXPECT_TRUE(pc.Snapshot() == before);
    }
}

TEST_F(FirstPage, OpeningAFolderSelectsItsCourse)
{
    // SETUP.WSM must not count as an image and .git must not be listed as a folder, although both
    // lie in temp.
    pc.Write({{"c/REZERO/TEMP/c2/setup.w1", ""}, {"c/REZERO/TEMP/SETUP.WSM", ""}, {"c/REZERO/TEMP/.git/", ""}});
    Start();
    // Unticking the box takes quvutil.exe out of the list, which leaves two of the three images.
    Click("CopyUtilityDisk");
    EXPECT_THAT(LinesOf("ImagesFileBox"), ElementsAre("setup.exe", "setup.w02"));

    OpenFolder("ImagesDirectoryBox", "temp");
    EXPECT_THAT(LinesOf("ImagesDirectoryBox"), ElementsAre("c:\\", "rezero", "temp", "c1", "c2"));
    EXPECT_THAT(LinesOf("ImagesFileBox"), IsEmpty());
    EXPECT_FALSE(FindWidget("doSomeCopy").isEnabled());
    EXPECT_EQ(FindWidget("doSomeCopy").toolTip(), "You must locate installation disks to copy before proceeding.");

    // The keys go to the directory box, where End moves to c2, the last line, and Return opens it.
    Press(Qt::Key_End);
    Press(Qt::Key_Return);
    EXPECT_EQ(Window().CourseId, "c2");
    EXPECT_EQ(TextOf("CourseNamePanel"), "");
    EXPECT_THAT(LinesOf("ImagesFileBox"), ElementsAre("setup.w1"));
    // c2 holds no quvutil.exe, so the box is neither on nor off and cannot be clicked.
    EXPECT_EQ(Find<QCheckBox>("CopyUtilityDisk").checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(FindWidget("CopyUtilityDisk").isEnabled());
    EXPECT_TRUE(FindWidget("doSomeCopy").isEnabled());
}

// The refused drive must not stick: the box returns to c: and the course stays c1. Choosing d:
// afterwards shows that the failure has not blocked later changes.
TEST_F(FirstPage, ADriveThatIsNotReadyLeavesTheSelectionAlone)
{
    pc.Remove("a");
    Start();
    Expect("I/O error 21.", "OK");
    ChooseDrive("ImagesDriveBox", 'a');
    EXPECT_EQ(TextOf("ImagesDriveBox"), "c:");
    EXPECT_EQ(Window().CourseId, "c1");

    ChooseDrive("ImagesDriveBox", 'd');
    EXPECT_THAT(LinesOf("ImagesDirectoryBox"), ElementsAre("d:\\"));
}

TEST_F(FirstPage, AFolderThatCannotBeListedLeavesTheSelectionAlone)
{
    pc.Write(Course + "locked/");
    Start();
    std::filesystem::permissions(pc.Host(Course + "locked"), std::filesystem::perms::none);
    // Root may list anything, so the click is made as another user.
    std::filesystem::permissions(pc.Host("."), std::filesystem::perms::all);
    // Only the effective user changes, so a run as root can switch back after the click. For other
    // users both calls set the id they already have. The sandbox folder was opened to everyone
    // above so that the other user can still reach it.
    const uid_t self = geteuid();
    ASSERT_EQ(seteuid(self == 0 ? 65534 : self), 0);
    Expect("File access denied.", "OK");
    OpenFolder("ImagesDirectoryBox", "locked");
    ASSERT_EQ(seteuid(self), 0);
    EXPECT_EQ(Window().CourseId, "c1");
    EXPECT_EQ(LinesOf("ImagesFileBox").size(), 3U);
}

TEST_F(FirstPage, NextAndPreviousWorkByKeyboard)
{
    Start();
    // Three images mean three diskettes. Escape declines, so the page must stay; the Return
    // further down then asks the same question again.
    Expect("Confirm: You will need 3 blank formatted diskettes. [OK, Cancel]", Escape);
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(Window().MainNotebook.ActivePage(), "ImagesStart");
    Expect("You will need 3", "OK");
    Press(Qt::Key_Return);
    // The diskette order differs from the file box: quvutil.exe comes last here and first there.
    EXPECT_THAT(LinesOf("FloppyList"), ElementsAre("setup.exe", "setup.w02", "quvutil.exe"));

    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(TextOf("ThisDiskette"), "0");
    Press(Qt::Key_H, Qt::AltModifier);
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(TextOf("DirName"), R"(c:\rezero\quvinst\c1)");
    Press(Qt::Key_Return);
    EXPECT_TRUE(FindWidget("doHardCopy").hasFocus());
}

TEST_F(FirstPage, ADoubleClickOnTheLogoAlwaysShowsTheVersion)
{
    Start();
    QWindow* const window = FindWidget("LaunchSite").windowHandle();
    // The second round shows that a double click does not toggle the box; only a click on the box
    // itself hides it.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, FindWidget("QuvLogoImage").geometry().center());
        EXPECT_TRUE(FindWidget("VersionBox").isVisible());
    }
    Click("VersionBox");
    EXPECT_FALSE(FindWidget("VersionBox").isVisible());
}

} // namespace
