/*
 * Follows the images from the first page to a folder on a hard disk. A target name has to be
 * confirmed before doHardCopy is enabled, and that confirmation checks the path and the free room
 * and makes the folder. The copy then works on the confirmed folder, so several tests change the
 * disk between the two steps to make it fail. Results are read from the target folder, the
 * counter, InstallStatus and the LastQuvInst entry.
 */
#include "tests/support/copy_utility_run.h"

namespace {

using namespace support;

class HardDisk : public CopyUtilityTest {
protected:
    // Files that the start reads, such as machine.ini and QUVSYS.INI, must be written before this
    // call.
    void Open()
    {
        Start();
        run->GoToHardDiskPage();
    }

    // With Enter from inside the box, the name is taken as typed.
    static bool Confirm(const std::string& name)
    {
        Type("DirName", name);
        Press(Qt::Key_Return);
        // The button is the sign of success: it is enabled for an accepted name and disabled after
        // a refused one.
        return FindWidget("doHardCopy").isEnabled();
    }

    static QColor CounterColor() { return FindWidget("HardCount").palette().base().color(); }

    void Copy()
    {
        // The check runs while the message is still open, when the counter must be yellow. After a
        // finished copy it is white again, but after a failed one it stays yellow.
        Expect("Confirm: Copy completed. Click on Exit below", "OK", [] { EXPECT_EQ(CounterColor(), Qt::yellow); });
        Click("doHardCopy");
    }
};

// The older SETUP.W02 is replaced, while notes, which is no image, survives. LastQuvInst receives
// the folder above the target, D:\KEEP and not D:\KEEP\C1, since the course id is added again at
// the next start.
TEST_F(HardDisk, ACopyReplacesOlderImagesAndRemembersItsPlace)
{
    pc.Write({{"c/WINDOWS/QUVSYS.INI", "[PATHS]\nLastQuvInst=d:\\keep\n"}, {"d/keep/c1/SETUP.W02", "older"},
        {"d/keep/c1/notes", "mine"}});
    Open();
    EXPECT_EQ(TextOf("DirName"), R"(d:\keep\c1)");
    EXPECT_FALSE(FindWidget("doHardCopy").isEnabled());
    Click("doSelectTarget");
    // This name is typed but not confirmed, so the copy must still go to d:\keep\c1.
    Type("DirName", R"(C:\not confirmed)");
    Copy();

    Tree expected = Images();
    expected["notes"] = "mine";
    EXPECT_EQ(pc.Snapshot("d/keep/c1"), expected);
    EXPECT_EQ(pc.Read("c/WINDOWS/QUVSYS.INI"), "[PATHS]\nLastQuvInst=D:\\KEEP\n");
    EXPECT_EQ(TextOf("HardCount"), "3");
    EXPECT_EQ(TextOf("doHardCopyCancel"), "E&xit");
    EXPECT_EQ(CounterColor(), Qt::white);
    EXPECT_TRUE(FindWidget("AllDoneLabel").isVisible());
    EXPECT_EQ(Window().InstallStatus, "COMPLETE");
}

TEST_F(HardDisk, TheNameEndsInTheCourseId)
{
    pc.Write("c/WINDOWS/QUVSYS.INI", "[PATHS]\nLastQuvInst=D:\\GONE\n");
    Open();
    EXPECT_EQ(TextOf("DirName"), R"(c:\rezero\quvinst\c1)");
    for (const auto& [typed, left] : {std::pair{R"(C:\X)", R"(C:\X\c1)"}, {R"(C:\X\C1\)", R"(C:\X\C1\)"}}) {
        Type("DirName", typed);
        Press(Qt::Key_Tab);
        EXPECT_EQ(TextOf("DirName"), left);
    }
    Click("doSelectTarget");
    // A new drive proposes a new name and withdraws the confirmation given one line earlier.
    ChooseDrive("ToDrive", 'd');
    EXPECT_EQ(TextOf("DirName"), R"(d:\c1)");
    EXPECT_FALSE(FindWidget("doHardCopy").isEnabled());
}

TEST_F(HardDisk, AnotherCourseGetsItsOwnName)
{
    pc.Write(Course + "c2/setup.exe");
    Open();
    Click("doGoback1");
    OpenFolder("ImagesDirectoryBox", "c2");
    run->GoToHardDiskPage();
    EXPECT_EQ(TextOf("DirName"), R"(c:\rezero\quvinst\c2)");
}

TEST_F(HardDisk, ANameTypedOnAnotherDriveIsTheOneMade)
{
    Open();
    // The doubled backslash counts as one, and new folders get upper-case names.
    ASSERT_TRUE(Confirm(R"(D:\Copies\\Mine)"));
    Copy();
    EXPECT_EQ(pc.Snapshot("d/COPIES/MINE"), Images());
    EXPECT_FALSE(pc.Exists("d/C1"));
}

// S: leads to the folder above the course and D:\LINK to the course itself, so the images' own
// folder must be recognised under other names too. T: has 36483 bytes, one less than the images
// need, and U: points to a folder that does not exist. The name with 77 letters is 80 characters
// long with its drive.
TEST_F(HardDisk, AFailedConfirmationMakesNothingAndDisablesStartCopy)
{
    pc.Write(
        "machine.ini", StandardMachine + "[S]\nPath=c/REZERO/TEMP\n[T]\nPath=a\nCapacity=36483\n[U]\nPath=nowhere\n");
    std::filesystem::create_directory_symlink(pc.Host(Course), pc.Host("d/LINK"));
    Open();
    const std::string ownFolder = "Warning: You cannot copy the images into their own directory.";
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(C:\rezero\TEMP\c1\)", ownFolder},
        {R"(S:\C1)", ownFolder},
        {R"(D:\LINK)", ownFolder},
        {R"(T:\X)", "Error: There is not enough room on drive t. Please try another drive or else cancel. [OK]"},
        {R"(U:\X)", "I/O error 21."},
        {R"(Q:\X)", "Invalid drive."},
        {"", "Invalid filename."},
        {"course", "Invalid filename."},
        {R"(C:\d:\X)", "Invalid filename."},
        {"D:\\" + std::string(77, 'x'), "Invalid filename."},
        {R"(C:\WINDOWS\TESKAR\QUVZOR.INI\X)", "File access denied."},
    };
    for (const auto& [name, error] : cases) {
        // A good name first enables the button, so finding it disabled later is the work of the
        // refused name. The snapshot follows because confirming makes C:\GOOD.
        ASSERT_TRUE(Confirm(R"(C:\GOOD)"));
        const Tree before = pc.Snapshot();
        Expect(error, "OK");
        EXPECT_FALSE(Confirm(name)) << name;
        EXPECT_TRUE(pc.Snapshot() == before) << name;
    }
}

TEST_F(HardDisk, ADriveWithExactlyTheRoomOfTheImagesWillDo)
{
    // The images add up to 36484 bytes, and clusters of one byte keep rounding from adding to
    // that.
    pc.Write("machine.ini", "[C]\nPath=c\n[D]\nPath=d\nCapacity=36484\nClusterSize=1\n");
    Open();
    ASSERT_TRUE(Confirm("D:\\"));
    Copy();
    EXPECT_EQ(pc.Snapshot("d"), Images());
}

TEST_F(HardDisk, AFailedCopyStopsAtItsFileAndKeepsTheOlderCopy)
{
    // Each spoiling step runs after the confirmation, which therefore still passes. In the last
    // case SETUP.W02 grows to 100000 bytes, the whole capacity of D:, of which the first two
    // images have already taken a part.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {R"(Cannot open file c:\rezero\temp\c1\SETUP.W02.)", [this] { pc.Remove(Course + "setup.w02"); }},
        {R"(Cannot create file D:\C1\SETUP.W02.)", [this] { pc.SetReadOnly("d/C1/SETUP.W02"); }},
        {"Disk full.", [this] { pc.WriteSparse(Course + "setup.w02", 100'000); }},
    };
    pc.Write("machine.ini", "[C]\nPath=c\n[D]\nPath=d\nCapacity=100000\n");
    for (const auto& [error, spoil] : cases) {
        // The previous round has damaged the course or locked the target, so both are set up
        // afresh.
        InstallCourse(pc);
        pc.Remove("d/C1");
        pc.Write("d/C1/SETUP.W02", "older");
        Open();
        ASSERT_TRUE(Confirm(R"(D:\C1)"));
        spoil();
        Expect(error, "OK");
        Click("doHardCopy");

        Tree expected = Images();
        expected["SETUP.W02"] = "older";
        EXPECT_EQ(pc.Snapshot("d/C1"), expected);
        EXPECT_EQ(TextOf("HardCount"), "2");
        EXPECT_EQ(CounterColor(), Qt::yellow);
        EXPECT_FALSE(FindWidget("doHardCopyCancel").isEnabled());
        EXPECT_EQ(Window().InstallStatus, "ABORTED");
        EXPECT_FALSE(pc.Exists("c/WINDOWS/QUVSYS.INI"));

        Click("doGoback1");
        run->GoToDiskettePage();
        // An aborted copy does not count as a hard disk copy, so the diskette page still gives its
        // warning.
        Expect("Warning: You should make a hard disk copy", "Cancel");
        Click("doSoftCopyCancel");
    }
}

TEST_F(HardDisk, AFileInTheFoldersPlaceIsNotTakenForTheTarget)
{
    Open();
    ASSERT_TRUE(Confirm(R"(D:\C1)"));
    // The confirmed folder is swapped for a file of the same name, which the copy must neither
    // replace nor delete.
    pc.Remove("d/C1");
    pc.Write("d/C1", "mine");
    Expect(R"(Cannot create file D:\C1\QUVUTIL.EXE.)", "OK");
    Click("doHardCopy");
    EXPECT_EQ(pc.Read("d/C1"), "mine");
}

// The folder path has 73 characters and is accepted, but \QUVUTIL.EXE brings it to 85. The copy
// must report the full name and leave the folder empty instead of writing under a shortened one.
TEST_F(HardDisk, ATargetPathTooLongToKeepIsNotCut)
{
    const std::string folder(70, 'X');
    Open();
    ASSERT_TRUE(Confirm("D:\\" + folder));
    Expect("Cannot create file D:\\" + folder + "\\QUVUTIL.EXE.", "OK");
    Click("doHardCopy");
    EXPECT_EQ(pc.Snapshot("d/" + folder), Tree{});
}

} // namespace
