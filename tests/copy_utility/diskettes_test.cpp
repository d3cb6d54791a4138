/*
 * Works the diskette page of the copy utility through its controls, and checks what arrives in the
 * sandbox folder that stands for drive A. A test first lines up the expected boxes with their
 * answers, then clicks Start Copy. The click returns when the dialogue is over, so the statements
 * after it see the finished result. Steps that belong between two boxes, such as changing the
 * diskette, are passed along with the box during which they happen. The EitherCopy tests run once
 * with the block copy and once with XCOPY.
 */
#include "platform/dos/windows_facts.h"
#include "tests/support/copy_utility_run.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>

#include <sys/mount.h>

namespace {

using namespace support;
using testing::ElementsAre;

const std::string CopyFailed = "Error: An error while creating diskette images. Use Retry to try with another "
                               "diskette.  Use Cancel to cancel the entire process. [Cancel, Retry]";
const std::string NoRoom = "Error: The diskette in drive a does not have enough space.  This diskette may already have "
                           "files on it. The drive must be 3.5 inch format with a capacity of at least 1.44 MB. "
                           "[Cancel, Retry]";

// The different texts that a control has had when it was painted.
class Paintings : public QObject {
public:
    explicit Paintings(const std::string& name) { FindWidget(name).installEventFilter(this); }

    bool eventFilter(QObject* control, QEvent* event) override
    {
        const std::string text = control->property("text").toString().toStdString();
        // Repeated paintings of one text count once, but a text that comes back after another is
        // noted again. That is why "Copy completed" can appear twice in a list.
        if (event->type() == QEvent::Paint && (texts.empty() || texts.back() != text))
            texts.push_back(text);
        // False lets the event go on to the control, which must still paint itself.
        return false;
    }

    std::vector<std::string> texts;
};

class Diskettes : public CopyUtilityTest {
protected:
    // The WINTYPE entry makes the utility start XCOPY from the Windows folder in place of its own
    // block copy.
    void UseXcopy()
    {
        pc.Write("c/WINDOWS/QUVSYS.INI", "[SYSINFO]\nWINTYPE=WIN/NT");
        pc.Install("XCOPY", "c/WINDOWS/XCOPY.EXE");
    }

    // Drive A is described without a capacity. Its folder then counts as a drive with no diskette
    // until something is mounted on it. The two names come back in the ID file that Diskette()
    // expects.
    void UseRealDrive()
    {
        pc.Write("machine.ini",
            "[Windows]\nUserName=Training Room\nCompanyName=Example Works\n"
            "[A]\nPath=a\nType=removable\n[C]\nPath=c\n");
    }

    void Open()
    {
        Start();
        run->GoToDiskettePage();
    }

    // The action runs while the prompt is open, which is when a user would change the diskette.
    void ExpectPrompt(int number, std::function<void()> meanwhile = {})
    {
        Expect("Information: Please insert diskette #" + std::to_string(number) + " of 3. [OK, Cancel]", "OK",
            std::move(meanwhile));
    }

    void ExpectCancellation()
    {
        Expect("Information: The creation of a set of installation diskettes has been cancelled. [OK]", "OK");
    }

    void ExpectFailure()
    {
        Expect(CopyFailed, "Cancel");
        ExpectCancellation();
    }

    void ExpectCompletion(const std::string& another = CloseBox)
    {
        Expect("Confirm: The diskette copy operation has been completed.  [OK]", "OK");
        Expect("Confirm: Do you wish to make another copy of the course? [Yes, No]", another);
    }

    // Prepares the recopy of one diskette, which Start Copy then begins.
    void SelectForRecopy(const std::string& image, int number)
    {
        // With the option still off, this click only selects the line. The toggle then asks its
        // question at once, while the last two answers wait for Start Copy.
        ClickLine("FloppyList", image);
        Expect(R"(choose it from the list below "Copy file..." [Yes, Cancel])", "Yes");
        Click("CopyOneFileToggle");
        Expect("you wish to copy file " + image + " (diskette #" + std::to_string(number) + "). [Yes, No]", "Yes");
        ExpectPrompt(number);
    }

    // What a diskette must hold after a good copy: the image, the readme and an ID file whose
    // extension is the diskette's number in three digits. The one with QUVUTIL.EXE also carries
    // SETUP.INI. The image must be named in capitals, as in the keys of Images(), and the number
    // must have one digit.
    static Tree Diskette(int number, const std::string& image)
    {
        const std::string digit = std::to_string(number);
        Tree files{{image, Images().at(image)},
            {"README.TXT",
                "This is diskette number " + digit
                    + " of a set of 3 needed to install the copyrighted\r\nOstrel course: Office Skills\r\n \r\n"
                      "To install the course, start with diskette #1 and run the file SETUP.EXE\r\n"},
            {"C1.00" + digit,
                "[RemoteInstall]\r\nCourseID=c1\r\nDiskID=00" + digit
                    + "\r\nTotalDisks=003\r\nOrganizationName=Example Works\r\nUserName=Training Room\r\nDateStamp="
                    + dos::DateToStr(dos::Today()) + "\r\n"}};
        if (image == "QUVUTIL.EXE")
            files["SETUP.INI"] = "[C1]\r\nCourseName=Office Skills\r\n";
        return files;
    }

    void MakeAndCheckASet(const std::function<void()>& insertBlank)
    {
        std::vector<Tree> set;
        // At the prompt for diskette 2 the folder still holds the finished diskette 1, so the
        // snapshot must come before the blank. The last diskette has no later prompt, and is
        // collected by the call after the click.
        const auto change = [&] {
            set.push_back(pc.Snapshot("a"));
            insertBlank();
        };
        ExpectPrompt(1);
        ExpectPrompt(2, change);
        ExpectPrompt(3, change);
        ExpectCompletion();
        Click("doStartFloppyCopy");
        change();
        EXPECT_THAT(set, ElementsAre(Diskette(1, "SETUP.EXE"), Diskette(2, "SETUP.W02"), Diskette(3, "QUVUTIL.EXE")));
        EXPECT_EQ(Window().InstallStatus, "COMPLETE");
    }

    void InsertBlank()
    {
        pc.Remove("a");
        pc.Write("a/");
    }
};

// What must hold for the block copy and for XCOPY alike.
class EitherCopy : public Diskettes, public testing::WithParamInterface<const char*> {
protected:
    // The block copy is what a plain sandbox gives, so only "Xcopy" needs preparing.
    EitherCopy()
    {
        if (std::string(GetParam()) == "Xcopy")
            UseXcopy();
    }
};

INSTANTIATE_TEST_SUITE_P(Diskettes, EitherCopy, testing::Values("Blocks", "Xcopy"), [](auto i) { return i.param; });

TEST_P(EitherCopy, ASetEqualsItsSources)
{
    Open();
    MakeAndCheckASet([this] { InsertBlank(); });
    EXPECT_EQ(TextOf("doSoftCopyCancel"), "&Close");
}

TEST_P(EitherCopy, AnEmptyMountPointIsNoDiskette)
{
    UseRealDrive();
    Open();
    ExpectPrompt(1);
    // The readme and the ID file are refused one after the other, and neither refusal stops the
    // run. The space check after them does.
    Expect("Error: Unable to write to drive a: [OK]", "OK");
    Expect("Error: Unable to write to drive a: [OK]", "OK");
    Expect(NoRoom, "Cancel");
    ExpectCancellation();
    Click("doStartFloppyCopy");
    EXPECT_EQ(pc.Snapshot("a"), Tree{});
}

TEST_P(EitherCopy, ARealMediumCanBeUnmountedAtEveryPrompt)
{
    const auto mountBlank = [this] { return mount("diskette", pc.Host("a").c_str(), "tmpfs", 0, "size=1440k") == 0; };
    if (!UsePrivateMounts())
        GTEST_SKIP() << "this user may not mount";
    UseRealDrive();
    Open();
    ASSERT_TRUE(mountBlank());
    // The system refuses to unmount a medium on which a file is still open. Each success therefore
    // proves that the utility holds nothing open on the diskette while a prompt is shown.
    MakeAndCheckASet([&] { EXPECT_TRUE(umount(pc.Host("a").c_str()) == 0 && mountBlank()); });
    EXPECT_EQ(umount(pc.Host("a").c_str()), 0);
}

TEST_P(EitherCopy, AFailedCopyKeepsTheOlderOneAndRetryAsksAgain)
{
    pc.Write("a/SETUP.EXE", "older");
    Open();
    const auto olderStays = [this] { EXPECT_EQ(pc.Read("a/SETUP.EXE"), "older"); };
    ExpectPrompt(1, [this] { pc.SetReadOnly("a/SETUP.EXE"); });
    Expect(CopyFailed, "Retry", olderStays);
    // The second attempt fails on the other side: the target can be written again, but the source
    // has gone. The older copy must survive both kinds of failure.
    ExpectPrompt(1, [this] {
        pc.SetReadOnly("a/SETUP.EXE", false);
        pc.Remove(Course + "Setup.exe");
    });
    Expect(CopyFailed, "Retry", olderStays);
    // With the source back, the third attempt succeeds, and the prompt for diskette 2 follows.
    ExpectPrompt(1, [this] { InstallCourse(pc); });
    Expect("diskette #2", "Cancel");
    ExpectCancellation();
    Click("doStartFloppyCopy");

    // Cancelling at the second prompt leaves the first diskette complete, although the set as a
    // whole is recorded as aborted.
    EXPECT_EQ(pc.Snapshot("a"), Diskette(1, "SETUP.EXE"));
    EXPECT_EQ(TextOf("EchoPanel"), "Copy cancelled");
    EXPECT_EQ(TextOf("doSoftCopyCancel"), "&Cancel");
    EXPECT_EQ(Window().InstallStatus, "ABORTED");
}

TEST_P(EitherCopy, AnImageIsNeverCopiedOntoItself)
{
    pc.Write(Course + "QUVDUPE.INI", "[Parameters]\nImages=A:\\C1\\");
    for (const auto& [name, bytes] : Images())
        pc.Write("a/" + name, bytes);
    // The link leads back to its own folder, so A:\C1\SETUP.EXE and A:\SETUP.EXE are one file
    // under two paths. Comparing the paths alone would not reveal that.
    std::filesystem::create_directory_symlink(".", pc.Host("a/C1"));
    Open();
    ExpectPrompt(1);
    ExpectFailure();
    Click("doStartFloppyCopy");
    EXPECT_EQ(pc.Read("a/SETUP.EXE"), Images().at("SETUP.EXE"));
}

TEST_P(EitherCopy, AFolderWithBlanksAndAnEmptyImageAreCopied)
{
    pc.Write({{Course + "QUVDUPE.INI", "[Parameters]\nImages=D:\\my course\\"}, {"d/my course/setup.exe", ""}});
    Open();
    Expect("diskette #1 of 1.", "OK");
    ExpectCompletion();
    Click("doStartFloppyCopy");
    EXPECT_EQ(pc.Read("a/SETUP.EXE"), "");
    // The image folder's name serves as the course id here, blank included, and so names the ID
    // file.
    EXPECT_TRUE(pc.Exists("a/MY COURSE.001"));
}

TEST_F(Diskettes, StatusAndGaugeArePaintedDuringTheCopy)
{
    // Four blocks of 8192 bytes, so each block moves the gauge by 25%.
    pc.Write(Course + "QUVUTIL.EXE", Noise(std::size_t{4} * 8192, 1));
    // With the value in small letters the copy still goes block by block, as the steps of the
    // gauge show.
    pc.Write("c/WINDOWS/QUVSYS.INI", "[SYSINFO]\nWINTYPE=win/nt");
    Open();
    SelectForRecopy("quvutil.exe", 3);
    ExpectCompletion();
    // Both filters need the controls that Open creates, and must be attached before the click
    // starts the painting.
    const Paintings status("EchoPanel");
    const Paintings gauge("DisketteGauge");
    Click("doStartFloppyCopy");
    EXPECT_THAT(status.texts,
        ElementsAre("", "Requesting diskette", " ", "Writing ReadMe file", "Writing ID file", "Checking space",
            "Copying image file", "Copy completed", "Updating directory", "Copy completed", "Closing file..."));
    EXPECT_THAT(gauge.texts, ElementsAre("0%", "25%", "50%", "75%", "100%"));

    Click("ProgressPanel");
    EXPECT_TRUE(FindWidget("NTStatusPanel").isVisible());
    Click("XcopyPanel");
    EXPECT_TRUE(FindWidget("NTStatusPanel").isVisible());
}

TEST_F(Diskettes, TheImageMustFitBesideWhatIsOnTheDiskette)
{
    // The readme and the ID file are counted as 512 bytes each, which leaves 1,456,640. A filler
    // of 1,440,257 bytes is one too many for an image that needs 16,384; with 1,440,256 it just
    // fits.
    constexpr int RoomBesideSmallFiles = 1'457'664 - 2 * 512;
    pc.WriteSparse("a/FILLER", RoomBesideSmallFiles - 16'384 + 1);
    Open();
    SelectForRecopy("setup.w02", 2);
    Expect(NoRoom, "Retry", [this] { pc.WriteSparse("a/FILLER", RoomBesideSmallFiles - 16'384); });
    ExpectCompletion();
    Click("doStartFloppyCopy");
    pc.Remove("a/FILLER");
    EXPECT_EQ(pc.Snapshot("a"), Diskette(2, "SETUP.W02"));
}

TEST_F(Diskettes, AFinishedDisketteThatIsLeftInIsNotRelabelled)
{
    pc.Write("machine.ini", StandardMachine + "[B]\nPath=b\nType=removable\nCapacity=32768\n");
    // What a killed copy has left must not make a diskette too full.
    pc.WriteSparse("b/~QUVSAVE.TMP", 20'000);
    Open();
    ChooseDrive("FloppyDriveBox", 'b');
    ExpectPrompt(1);
    ExpectPrompt(2);
    // The first diskette is still in the drive, and its image leaves too little room for the
    // second. Retry checks again and finds the same.
    Expect("The diskette in drive b does not have enough space.", "Retry");
    Expect("The diskette in drive b does not have enough space.", "Cancel");
    ExpectCancellation();
    Click("doStartFloppyCopy");
    // The exact comparison also rules out a C1.002, a readme that says diskette 2, and the
    // leftover temporary file.
    EXPECT_EQ(pc.Snapshot("b"), Diskette(1, "SETUP.EXE"));
    EXPECT_EQ(pc.Snapshot("a"), Tree{});
}

TEST_F(Diskettes, TheUtilityDisketteFailsWithEitherOfItsFiles)
{
    for (const std::string blocked : {"a/SETUP.INI", "a/QUVUTIL.EXE"}) {
        InsertBlank();
        pc.Write(blocked);
        pc.SetReadOnly(blocked);
        Open();
        SelectForRecopy("quvutil.exe", 3);
        ExpectFailure();
        Click("doStartFloppyCopy");
        EXPECT_EQ(TextOf("EchoPanel"), "I/O Error!");
        // Only the blocked file stays empty. The other three must be complete, so a failure of one
        // of the two files does not keep the other from being copied.
        Tree expected = Diskette(3, "QUVUTIL.EXE");
        expected[blocked.substr(2)] = "";
        EXPECT_EQ(pc.Snapshot("a"), expected);
    }
}

TEST_F(Diskettes, TheUtilityDisketteFailsWhenEitherFileIsALinkWhoseTargetIsAway)
{
    for (const std::string name : {"QUVUTIL.EXE", "SETUP.INI"}) {
        // Clears the link of the previous round before the folder is laid out again.
        pc.Remove("d/C1");
        pc.Write({{Course + "QUVDUPE.INI", "[Parameters]\nImages=D:\\C1\\"}, {"d/C1/SETUP.EXE", ""},
            {"d/C1/SETUP.W02", ""}, {"d/C1/QUVUTIL.EXE", ""}});
        pc.Remove("d/C1/" + name);
        // The folder has an entry of this name, but opening it fails because the target does not
        // exist.
        std::filesystem::create_symlink(pc.Host("n/away"), pc.Host("d/C1/" + name));
        Open();
        // The list must show the utility diskette even when its image is the broken link, or there
        // would be nothing to select.
        ASSERT_THAT(LinesOf("FloppyList"), testing::Contains("quvutil.exe"));
        SelectForRecopy("quvutil.exe", 3);
        ExpectFailure();
        Click("doStartFloppyCopy");
    }
}

TEST_F(Diskettes, ASetupIniThatDoesNotFitIsSkipped)
{
    // Alone this file would leave 1,536 bytes free, but there is no room for it beside the image
    // and the two small files. Unlike a refused write, this still counts as a completed copy.
    pc.WriteSparse(Course + "setup.ini", 1'457'664 - 3 * 512);
    Open();
    SelectForRecopy("quvutil.exe", 3);
    ExpectCompletion();
    Click("doStartFloppyCopy");
    EXPECT_FALSE(pc.Exists("a/SETUP.INI"));
}

TEST_F(Diskettes, TheListRecopiesOnlyWithTheOptionAndAfterAQuestion)
{
    Open();
    Expect("To make a replacement copy", Escape);
    Click("CopyOneFileToggle");
    // No box is expected here: Escape has left the option off, so the click merely selects the
    // line.
    ClickLine("FloppyList", "setup.w02");
    Expect("To make a replacement copy", "Yes");
    Click("CopyOneFileToggle");
    Expect("(diskette #3)", "No");
    ClickLine("FloppyList", "quvutil.exe");
    EXPECT_EQ(pc.Snapshot("a"), Tree{});

    Expect("(diskette #2)", "Yes");
    ExpectPrompt(2);
    ExpectCompletion("Yes");
    // Moving through the list with the keyboard must ask and copy just as a click does.
    Press(Qt::Key_Down);
    EXPECT_EQ(pc.Snapshot("a"), Diskette(2, "SETUP.W02"));
    // After a Yes to another copy the page stands at diskette 1 again.
    EXPECT_EQ(TextOf("ThisDiskette"), "1");

    EXPECT_EQ(TextOf("doSoftCopyCancel"), "Cancel");
    Expect("You should make a hard disk copy", "Cancel");
    Press(Qt::Key_Escape);
}

TEST_F(Diskettes, AnXcopyThatFailsDiesOrIsMissingIsAFailedCopy)
{
    UseXcopy();
    // The three ways to fail: an exit code other than zero, a death by signal with part of the
    // temporary file written, and no program at all.
    for (const std::string script : {"exit 4", R"(echo part >"$QUV_HOME/a/~QUVSAVE.TMP"; kill -9 $$)", ""}) {
        pc.Remove("c/WINDOWS/XCOPY.EXE");
        if (!script.empty())
            pc.WriteScript("c/WINDOWS/XCOPY.EXE", script);
        Open();
        ExpectPrompt(1);
        ExpectFailure();
        Click("doStartFloppyCopy");
        // Only the two files written before the image are left, so the partial temporary file must
        // have been removed.
        EXPECT_THAT(pc.Snapshot("a"), ElementsAre(testing::Key("C1.001"), testing::Key("README.TXT")));
        EXPECT_EQ(TextOf("EggTimer"), " ");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(Diskettes, WhileXcopyRunsTheTimeShowsAndInputIsRefused)
{
    UseXcopy();
    // Records its arguments in brackets, then waits for the file "go". It also stops when its
    // folder disappears, so it cannot outlive the sandbox.
    pc.WriteScript("c/WINDOWS/XCOPY.EXE",
        R"(printf '[%s]' "$@" >arguments; until [ -e go ] || [ ! -d "$PWD" ]; do sleep 0.02; done)");
    Open();
    Expect("To make a replacement copy", "Yes");
    Click("CopyOneFileToggle");

    QTimer meddler;
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    // Runs every 10 ms during the copy and does nothing until the clock shows at least one second,
    // since 0:00 would not prove that it moves. After the deadline it goes on regardless, because
    // only the file "go" lets the script finish.
    QObject::connect(&meddler, &QTimer::timeout, [&] {
        const bool timeShows = testing::Value(TextOf("EggTimer"), testing::MatchesRegex("0:0[1-9]"));
        if (!timeShows && !deadline.hasExpired())
            return;
        meddler.stop();
        EXPECT_TRUE(timeShows) << TextOf("EggTimer");
        for (const char* control :
            {"doStartFloppyCopy", "GoBacktoStart", "doSoftCopyCancel", "FloppyList", "FloppyDriveBox"})
            EXPECT_FALSE(FindWidget(control).isEnabled()) << control;
        EXPECT_FALSE(FindWidget("LaunchSite").close());
        pc.Write("c/WINDOWS/go");
    });
    meddler.start(10);
    Expect("(diskette #2)", "Yes");
    ExpectPrompt(2);
    ExpectCompletion();
    ClickLine("FloppyList", "setup.w02");

    // These are the three arguments that XCOPY takes: the source, the folder and /v. The blank
    // command line syntax of a shell plays no part in the record, as each argument has its own
    // brackets.
    EXPECT_EQ(pc.Read("c/WINDOWS/arguments"), R"([c:\rezero\temp\c1\setup.w02][A:\][/v])");
    EXPECT_FALSE(run->application->Terminated());
    EXPECT_TRUE(FindWidget("GoBacktoStart").isEnabled() && FindWidget("FloppyList").isEnabled());
}

TEST_F(Diskettes, WithoutADisketteDriveTheRangeIsCancelled)
{
    // Only drive C is described, so there is nothing to offer for the copy.
    pc.Write("machine.ini", "[C]\nPath=c\n");
    Open();
    Expect("Error: This computer has no diskette drive. [OK]", "OK");
    ExpectCancellation();
    Click("doStartFloppyCopy");
}

TEST_F(Diskettes, ASourceFolderTooLongToKeepIsRefused)
{
    const std::string name(61, 'x');
    pc.Write(Course + name + "/setup.exe");
    Start();
    OpenFolder("ImagesDirectoryBox", name);
    run->GoToDiskettePage();
    Expect("Invalid filename.", "OK");
    Click("doStartFloppyCopy");
    EXPECT_EQ(pc.Snapshot("a"), Tree{});
    EXPECT_TRUE(FindWidget("GoBacktoStart").isEnabled());
}

} // namespace
