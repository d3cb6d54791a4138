/*
 * Runs QUVZOR in a sandbox whose folders stand for drives, so that d/TEMP is D:\TEMP, and compares
 * what is left with what should be. Most tests lay out files, write a status file with the keys of
 * one course, run the program and take a snapshot. Two call RemoveFromStack directly, and the last
 * one creates the program's form inside the test process to answer its message boxes.
 */
#include "cleanup/course_stack.h"
#include "cleanup/zorprog.h"
#include "platform/dos/file_save.h"
#include "tests/support/copy_utility_run.h"

#include <future>

namespace {

using namespace support;

const std::vector<std::string> ImageFiles{
    "QUVUTIL.EXE", "quvdupe.exe", "QuvDupe.ini", "SETUP.WSE", "setup.wsm", "setup.w02", "SETUP.W03", "Setup.exe"};

class CleanUp : public testing::Test {
protected:
    void LayOutImages(const std::string& folder)
    {
        for (const std::string& name : ImageFiles)
            pc.Write(folder + name);
    }

    // Puts the course on the stack as its only entry and gives it the section's keys. The first
    // argument is the course id; further ones are just passed on.
    void Run(const std::string& section, const std::vector<std::string>& arguments = {"c1"})
    {
        pc.Write(StatusFile, "[STACK]\nCOUNT=1\nAE1=" + arguments[0] + "\n[" + arguments[0] + "]\n" + section);
        EXPECT_EQ(pc.Run("QUVZOR", arguments).exitCode, 0);
        // The whole file is compared, so the course's section must be gone too. The untouched line
        // keeps its LF, while the rewritten entry ends in CR LF.
        EXPECT_EQ(pc.Read(StatusFile), "[STACK]\nCOUNT=0\r\n");
    }

    Sandbox pc;
};

// The four status keys as they are written to the file, then whether the OHLOC file and the images
// must go.
struct Decision {
    std::string ohType, ohStatus, ihType, ihStatus;
    bool ohLocGoes, imagesGo;
};

// GoogleTest finds this function by its name and argument type, and uses it to show which row
// failed.
void PrintTo(const Decision& row, std::ostream* out)
{
    *out << row.ohType << "-" << row.ohStatus << "-" << row.ihType << "-" << row.ihStatus;
}

class Decisions : public CleanUp, public testing::WithParamInterface<Decision> {};

// Case does not matter but the full word does: "diskette" counts, "DISKETTES" does not. With
// STANDARD and COMPLETE on the OH side, a COMPLETE on the IH side removes the OHLOC file for both
// IH types tried, but the images only for "Standard", not for "STANDALONE".
INSTANTIATE_TEST_SUITE_P(CleanUp, Decisions,
    testing::ValuesIn(std::vector<Decision>{
        {"diskette", "complete", "", "", true, true},
        {"DISKETTE", "ABORTED", "", "", false, true},
        {"DISKETTES", "COMPLETE", "", "", false, false},
        {"STANDARD", "ABORTED", "", "", false, true},
        {"STANDARD", "STARTED", "STANDALONE", "COMPLETE", true, true},
        {"STANDARD", "COMPLETE", "STANDALONE", "COMPLETE", true, false},
        {"STANDARD", "COMPLETE", "STANDARD", "", false, false},
        {"STANDARD", "COMPLETE", "Standard", "Complete", true, true},
        {"", "", "RESUMED", "COMPLETE", true, true},
        {"STANDARD", "", "RESUMED", "STARTED", false, false},
        {"STANDARD", "PAUSED", "RESUMED", "", false, false},
    }));

TEST_P(Decisions, TheStatusKeysSayWhatGoes)
{
    const Decision& row = GetParam();
    LayOutImages("d/lib/Temp/C1/");
    pc.Write({{"d/oh.exe", ""}, {"d/tmp/quv/setup.ini", ""}, {"d/tmp/quv/Install.inf", ""}});
    // Starts with the two folders that outlast every run and adds back what this row keeps.
    // Nothing under tmp/quv is added back, so those files must go whatever the status keys say.
    Tree expected{{"lib/", ""}, {"tmp/", ""}};
    for (const auto& [path, bytes] : pc.Snapshot("d")) {
        if ((path == "oh.exe" && !row.ohLocGoes) || (path.starts_with("lib/") && !row.imagesGo))
            expected[path] = bytes;
    }
    // TEMP has no closing backslash and REZERO has one; both forms must lead to the right folder.
    Run("TEMP=D:\\TMP\nREZERO=D:\\LIB\\\nOHLOC=d:\\OH.EXE\nOHTYPE=" + row.ohType + "\nOHSTATUS=" + row.ohStatus
        + "\nIHTYPE=" + row.ihType + "\nIHSTATUS=" + row.ihStatus);
    EXPECT_EQ(pc.Snapshot("d"), expected);
}

TEST_F(CleanUp, TheNumberedSeriesEndsAtAGapARefusalOr99)
{
    for (const std::string course : {"gap", "refusal", "full"}) {
        for (int number = 2; number <= 100; ++number)
            pc.Write("d/TEMP/" + course + (number < 10 ? "/SETUP.W0" : "/SETUP.W") + std::to_string(number));
    }
    pc.Remove("d/TEMP/gap/SETUP.W98");
    pc.SetReadOnly("d/TEMP/refusal/SETUP.W98");
    // With W98 missing, W99 and W100 are left, which makes 2. With W98 refused, it stays as well,
    // which makes 3. An unbroken series goes up to W99 and leaves only W100.
    for (const auto& [course, left] : {std::pair{"gap", 2U}, {"refusal", 3U}, {"full", 1U}}) {
        Run("REZERO=D:\nOHTYPE=DISKETTE", {course});
        EXPECT_EQ(pc.Snapshot(std::string("d/TEMP/") + course).size(), left) << course;
    }
}

TEST_F(CleanUp, TheInstallerAndTheOhLocFileGoOnlyFromANamedFixedDrive)
{
    const std::string longFolder(200, 'x');
    // D:\, the long folder and the next backslash take 3 + 200 + 1 = 204 characters, so these 51
    // reach exactly 255. The ".bak" added below lies beyond that, and a path cut at 255 would hit
    // this bystander.
    const std::string cutName(255 - 204, 'y');
    const Tree bystanders{{"n/OH.EXE", ""}, {"c/WINDOWS/course.txt", ""}, {"d/" + longFolder + "/" + cutName, ""}};
    pc.Write(bystanders);
    const std::vector<std::array<std::string, 3>> cases{
        {"N:\\", R"(N:\OH.EXE)", "n/TEMP/c1/"},
        {"", "course.txt", "c/TEMP/c1/"},
        {"A:\\", "D:\\" + longFolder + "\\" + cutName + ".bak", "a/TEMP/c1/"},
    };
    for (const auto& [library, ohLoc, folder] : cases) {
        LayOutImages(folder);
        Run("OHTYPE=DISKETTE\nOHSTATUS=COMPLETE\nREZERO=" + library + "\nOHLOC=" + ohLoc);
        EXPECT_EQ(pc.Snapshot(folder), (Tree{{"Setup.exe", ""}}));
    }
    for (const auto& [path, bytes] : bystanders)
        EXPECT_TRUE(pc.Exists(path)) << path;
}

TEST_F(CleanUp, NothingGoesForAKeyThatNamesNoPlaceOnThisPc)
{
    // The folders lie where the keys would lead if they were misread: \\srv\lib as a path on drive
    // C, and an empty TEMP as the root of C.
    LayOutImages("c/srv/lib/TEMP/c1/");
    pc.Write({{"c/QUV/SETUP.INI", ""}, {"c/srv/tmp/QUV/SETUP.INI", ""}});
    const Tree before = pc.Snapshot("c/srv");
    for (const std::string temp : {"", R"(\\srv\tmp)"})
        Run("OHTYPE=DISKETTE\nREZERO=\\\\srv\\lib\nTEMP=" + temp);
    EXPECT_EQ(pc.Snapshot("c/srv"), before);
    EXPECT_TRUE(pc.Exists("c/QUV/SETUP.INI"));
}

TEST_F(CleanUp, TheFirstArgumentIsTheWholeCourseId)
{
    LayOutImages("d/TEMP/my/");
    // Taken before the second folder is laid out, so the run must remove exactly what "my course"
    // adds and leave "my" alone, although "my" is passed as the second argument.
    const Tree expected = pc.Snapshot("d");
    LayOutImages("d/TEMP/my course/");
    Run("REZERO=D:\\\nOHTYPE=DISKETTE", {"my course", "my"});
    EXPECT_EQ(pc.Snapshot("d"), expected);
}

TEST_F(CleanUp, NothingChangesWithoutAPlainCourseIdOrAStatusFile)
{
    // The images lie where a bad id would lead: D:\TEMP\.. is the root of D, and an empty id
    // leaves D:\TEMP itself.
    LayOutImages("d/");
    LayOutImages("d/TEMP/");
    pc.Write("c/WINDOWS/Teskar/");
    const auto changesNothing = [this](const std::vector<std::string>& arguments) {
        const Tree before = pc.Snapshot();
        return pc.Run("QUVZOR", arguments).exitCode == 0 && pc.Snapshot() == before;
    };
    EXPECT_TRUE(changesNothing({"c1"}));
    // Each id gets a section of its own with keys that would remove images, so it is the id that
    // must be refused. "stack" would name the section that holds the list.
    for (const std::string id : {"", ".", "..", "a/..", "a\\..", "d:", "stack", "Stack ", "QUVZOR", "c1 ", " c1"}) {
        pc.Write(StatusFile, "[" + id + "]\nREZERO=D:\\\nOHTYPE=DISKETTE\n");
        EXPECT_TRUE(changesNothing({id})) << id;
    }
    EXPECT_TRUE(changesNothing({}));
}

TEST_F(CleanUp, TheStackKeepsEveryOtherCourse)
{
    // RemoveFromStack runs in this process, so the process itself needs the sandbox's drives.
    pc.Boot();
    // In the first case C1 and c1 both go, and c3 moves up to AE2. The second counts the entries
    // that exist, not the COUNT it finds. The fourth drops an empty entry and keeps c5 although
    // its key is "other".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[STACK]\r\nCOUNT=4\r\nAE1=c0\r\nAE2=C1\r\nAE3=c3\r\nAE4=c1\r\n", "COUNT=2\r\nAE1=c0\r\nAE2=c3\r\n"},
        {"[STACK]\r\nCOUNT=5\r\nAE1=c1\r\nAE2=c2\r\n", "COUNT=1\r\nAE1=c2\r\n"},
        {"[STACK]\r\nCOUNT=2\r\nAE1=2\r\nAE2=c9\r\n", "COUNT=2\r\nAE1=2\r\nAE2=c9\r\n"},
        {"[STACK]\r\nAE1=\r\nother=c5\r\ncount=1\r\n", "COUNT=1\r\nAE1=c5\r\n"},
        {"", "COUNT=0\r\n"},
    };
    for (const auto& [before, entries] : cases) {
        pc.Write("d/Z.INI", before);
        cleanup::RemoveFromStack(dos::TIniFile("D:\\Z.INI"), "c1");
        EXPECT_EQ(pc.Read("d/Z.INI"), "[STACK]\r\n" + entries);
    }
}

TEST_F(CleanUp, TheStackKeepsWhatAnotherProgramIsJustSaving)
{
    using namespace std::chrono_literals;
    pc.Boot();
    pc.Write("d/Z.INI", "[STACK]\r\nCOUNT=3\r\nAE1=a\r\nAE2=b\r\nAE3=c\r\n");
    std::future<void> removal;
    {
        auto other = dos::FileSave::Rewrite("D:\\Z.INI");
        removal = std::async(std::launch::async, [] { cleanup::RemoveFromStack(dos::TIniFile("D:\\Z.INI"), "b"); });
        // The timeout shows that the removal is waiting for the other writer. Had it read the list
        // before that writer's Commit, "a" would come back.
        EXPECT_EQ(removal.wait_for(500ms), std::future_status::timeout);
        other.Write("[STACK]\r\nCOUNT=2\r\nAE1=b\r\nAE2=c\r\n");
        other.Commit();
    }
    removal.get();
    EXPECT_EQ(pc.Read("d/Z.INI"), "[STACK]\r\nCOUNT=1\r\nAE1=c\r\n");
}

TEST_F(CleanUp, ARefusedWriteIsShownAndEndsTheProgramOnlyAtTheFinish)
{
    pc.Write(StatusFile, "[c1]\nOHLOC=D:\\OH.EXE\nIHSTATUS=COMPLETE\n");
    pc.SetReadOnly(StatusFile);
    pc.Write("d/OH.EXE");
    // The first run fails to empty OHLOC. The second finds that file gone, and fails at the list.
    for (const bool ends : {false, true}) {
        pc.Boot("c/QUVZOR.EXE", {"c1"});
        ui::TApplication application("QUVZOR");
        User user;
        // Must be in place before CreateForm, which does the clean-up and shows the box before it
        // returns.
        user.Expect(R"(QUVZOR: Unable to write to C:\WINDOWS\Teskar\QUVZOR.INI. [OK])", "OK");
        cleanup::TZorForm form;
        application.CreateForm(form);
        EXPECT_EQ(application.Terminated(), ends);
    }
}

} // namespace
