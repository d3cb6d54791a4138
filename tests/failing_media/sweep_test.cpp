// Spoils the first file operation of a piece of work, then the second, and so on to its end. Each time the
// work runs in a process of its own, and the whole PC is compared with how it was and how it should become.

#include "cleanup/zorprog.h"
#include "platform/dos/errors.h"
#include "platform/dos/file_save.h"
#include "space_check/roomgagu.h"
#include "tests/failing_media/faults.h"
#include "tests/support/copy_utility_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace {

using namespace support;
using faults::Kind;

// What the user was told. It is the exit code of the work's process.
enum Report { Complete = 10, CompleteAfterAnError, Failed, Killed, Crashed };

// Says OK to everything but a failure, and notes what the boxes have told.
struct Witness {
    // Hooks itself into the user through its own address, so it must stay in place for as long as
    // boxes can appear.
    explicit Witness(User& user)
    {
        user.improvise = [this](const std::string& box) -> std::string {
            completed |= box.find("completed.") != std::string::npos;
            error |= !box.starts_with("Confirm") && !box.starts_with("Information");
            // The order decides when a box has several buttons: Abort is taken before Yes, and Yes
            // before OK. A box about another copy is closed instead.
            for (const char* button : {"Abort", "Yes", "OK"}) {
                if (box.find(std::string("[") + button) != std::string::npos
                    && box.find("another copy") == std::string::npos)
                    return button;
            }
            return CloseBox;
        };
    }

    Report Verdict() const { return !completed ? Failed : error ? CompleteAfterAnError : Complete; }

    bool completed = false;
    bool error = false;
};

// Each piece of work arms the plan once its preparations are over.
Report MakeUtilityDiskette(const Sandbox& pc, faults::Plan& plan)
{
    CopyUtilityRun run(pc);
    run.StartUp();
    run.GoToDiskettePage();
    Witness witness(*run.user);
    Click("CopyOneFileToggle");
    plan.armed = true;
    ClickLine("FloppyList", "quvutil.exe");
    return witness.Verdict();
}

Report CopyToHardDisk(const Sandbox& pc, faults::Plan& plan)
{
    CopyUtilityRun run(pc);
    run.StartUp();
    run.GoToHardDiskPage();
    Witness witness(*run.user);
    plan.armed = true;
    Click("doSelectTarget");
    Click("doHardCopy");
    witness.completed |= run.window->InstallStatus == "COMPLETE";
    return witness.Verdict();
}

Report HandOver(const Sandbox& pc, faults::Plan& plan)
{
    CopyUtilityRun run(pc);
    run.StartUp();
    Witness witness(*run.user);
    plan.armed = true;
    Click("doFIrstExit");
    // Assigned rather than added: only the program's end tells that the hand-over is done,
    // whatever the boxes said.
    witness.completed = run.application->Terminated();
    return witness.Verdict();
}

Report CleanUp(const Sandbox& pc, faults::Plan& plan)
{
    pc.Boot("c/QUVZOR.EXE", {"c2"});
    ui::TApplication application("QUVZOR");
    User user;
    Witness witness(user);
    cleanup::TZorForm form;
    // Armed before CreateForm, because the clean-up runs inside that call.
    plan.armed = true;
    application.CreateForm(form);
    EXPECT_TRUE(application.Terminated());
    // A status file that cannot be looked for ends the run in silence, like a missing one.
    witness.completed = !witness.error && pc.Read(StatusFile) != StatusBefore;
    return witness.Verdict();
}

Report RunXcopy(const Sandbox& pc, faults::Plan& plan)
{
    plan.armed = true;
    const int code = pc.Run(FAULTY_XCOPY, {R"(C:\REZERO\TEMP\C1\SETUP.EXE)", "A:\\", "/v"}).exitCode;
    // A negative exit code means that XCOPY died from a signal.
    return code == 0 ? Complete : code < 0 ? Killed : Failed;
}

// One piece of work and what is expected of it. LayOut writes extraFiles over the installed
// course, run does the work in a child process, and the two checks judge the PC by promised and
// halfway.
struct Work {
    std::string name;
    Report (*run)(const Sandbox&, faults::Plan&);
    Tree extraFiles;

    // Files that must be exactly so whenever the work ends as complete, even after an error box.
    Tree promised;

    // A file that is changed in two steps may also be found as it is between them.
    Tree halfway{};
};

void PrintTo(const Work& work, std::ostream* out)
{
    *out << work.name;
}

const std::string Stored = "c/REZERO/QUVINST/C1/";
const std::string Installer = "c/WINDOWS/Teskar/teskar.ini";

std::string Replaced(std::string text, const std::string& part, const std::string& replacement)
{
    return text.replace(text.find(part), part.size(), replacement);
}

// The suites below pick entries by position, [2] for HardDisk and [3] for Xcopy, so a new entry
// belongs at the end.
std::vector<Work> AllWork()
{
    const Tree olderDiskette{{"a/quvutil.exe", "older"}, {"a/SETUP.INI", "older"}, {"a/README.TXT", "older"}};
    const Tree newDiskette{
        {"a/quvutil.exe", Images().at("QUVUTIL.EXE")}, {"a/SETUP.INI", "[C1]\r\nCourseName=Office Skills\r\n"}};
    Tree withXcopy = olderDiskette;
    withXcopy["c/WINDOWS/QUVSYS.INI"] = "[SYSINFO]\nWINTYPE=WIN/NT\n";
    Tree stored;
    for (const auto& [name, bytes] : Images())
        stored[Stored + name] = bytes;
    // The clean-up of c2 has two steps: first COUNT falls from 2 to 1 and AE2 goes, then the [c2]
    // section goes. This text is the file between them.
    const std::string shorterStack = Replaced(StatusBefore, "COUNT=2\r\nAE1=c1\r\nAE2=c2", "COUNT=1\r\nAE1=c1");

    return {
        {"Diskette", MakeUtilityDiskette, olderDiskette, newDiskette},
        {"DisketteByXcopy", MakeUtilityDiskette, withXcopy, newDiskette},
        {"HardDisk", CopyToHardDisk, {{Stored + "SETUP.EXE", "older"}, {"c/WINDOWS/quvsys.ini", "[SYSINFO]\nX=1\n"}},
            stored},
        {"Xcopy", RunXcopy, {{"a/setup.exe", "older"}}, {{"a/setup.exe", Images().at("SETUP.EXE")}}},
        {"HandOver", HandOver, {{Installer, "[Other]\nX=1\n"}},
            {{Installer, "[Other]\nX=1\n[INSTALLING]\r\nSTATUS=ABORTED\r\n"},
                {StatusFile, Replaced(StatusBefore, "[c2]", "OHSTATUS=COMPLETE\r\n[c2]")}}},
        {"CleanUp", CleanUp, {}, {{StatusFile, Replaced(shorterStack, "[c2]\r\nOHTYPE=STANDARD\r\n", "")}},
            {{StatusFile, shorterStack}}},
    };
}

std::string Lookup(const Tree& tree, const std::string& path)
{
    return tree.contains(path) ? tree.at(path) : Absent;
}

class Sweep : public testing::TestWithParam<std::tuple<Work, Kind>> {
protected:
    const Work& work = std::get<0>(GetParam());
    const Kind kind = std::get<1>(GetParam());
    // The plan lies in a sandbox of its own, so the snapshots of the PC do not contain it. It is
    // declared before plan because plan is made from its path.
    Sandbox outside;
    faults::Plan& plan = faults::Share(outside.Host("plan"));

    void LayOut(const Sandbox& pc) const
    {
        InstallCourse(pc);
        pc.Write(work.extraFiles);
        pc.WriteScript("c/WINDOWS/QUVZOR.EXE", "");
        // Puts the faulty XCOPY under the name that the program starts. exec replaces the shell,
        // so a kill reaches the caller as the program's own end, and the environment brings the
        // plan along.
        pc.WriteScript("c/WINDOWS/XCOPY.EXE", "exec '" FAULTY_XCOPY "' \"$@\" 2>/dev/null");
    }

    // A point of 0 spoils nothing.
    Report RunWork(const Sandbox& pc, int point)
    {
        // Assigning a whole plan also clears the count and the flush marks. Point 0 needs
        // FailOnce: the count starts at 1 and so never equals 0, whereas FailFromThenOn would fail
        // from the first call on.
        plan = {.kind = point == 0 ? Kind::FailOnce : kind, .point = point};
        // Text still in the buffers would otherwise be printed by both processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // The child inherits the failures of the parent, and only new ones may count as a
            // crash.
            const bool failedBefore = HasFailure();
            const Report report = work.run(pc, plan);
            std::fflush(nullptr);
            // No destructor of the parent's objects runs here, which leaves the sandboxes to the
            // parent.
            _exit(HasFailure() && !failedBefore ? Crashed : report);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The parent's own file calls may go through the same wrappers and must not move the
        // count, which the sweep reads next.
        plan.armed = false;
        if (WIFSIGNALED(status))
            return WTERMSIG(status) == SIGKILL ? Killed : Crashed;
        // The valid reports are 10 to 13; another exit code, such as 0, did not come from a
        // verdict.
        return WEXITSTATUS(status) >= Complete && WEXITSTATUS(status) < Crashed ? Report(WEXITSTATUS(status)) : Crashed;
    }

    void CheckPromise(Report report, const Tree& now) const
    {
        EXPECT_NE(report, Crashed);
        // Wrong under any report: after a power cut the new name could stand for a file without
        // its bytes.
        EXPECT_FALSE(plan.renamedUnflushedFile);
        // Flushes may be owed after a failure, but not once the work has called itself complete.
        EXPECT_FALSE(report == Complete && plan.unflushedRename);
        EXPECT_FALSE(report == Complete && plan.parentsOfNewFolders.count > 0);
        const bool ontoDiskette = work.promised.begin()->first.starts_with("a/");
        EXPECT_FALSE(report == Complete && ontoDiskette && plan.renamedFiles.count > 0);
        // The order of Report counts here: Complete and CompleteAfterAnError bind the work to its
        // promise, the later values release it.
        for (const auto& [path, bytes] : work.promised)
            EXPECT_TRUE(report > CompleteAfterAnError || Lookup(now, path) == bytes) << path << " is not whole";
    }

    void CheckNothingLost(Report report, const Tree& before, Tree now, const Tree& goal) const
    {
        // A killed process cannot remove its temporary files, so names that begin with ~Q are left
        // out; after any other end they count as a trace.
        if (report == Killed)
            std::erase_if(now, [](const auto& file) { return file.first.find("/~Q") != std::string::npos; });
        // Both trees are joined so that a file that vanished is checked as well as one that
        // appeared. A path that the goal lacks must be as it was before, unless halfway names it.
        Tree all = before;
        all.insert(now.begin(), now.end());
        for (const auto& [path, ignored] : all) {
            const std::string bytes = Lookup(now, path);
            EXPECT_TRUE(bytes == Lookup(before, path) || (goal.contains(path) && bytes == goal.at(path))
                || (work.halfway.contains(path) && bytes == work.halfway.at(path)))
                << path << " is neither as it was nor as it should become";
        }
    }
};

TEST_P(Sweep, NothingIsLostAndCompleteMeansWhole)
{
    Tree goal;
    {
        const Sandbox pc;
        LayOut(pc);
        ASSERT_EQ(RunWork(pc, 0), Complete);
        goal = pc.Snapshot();
        CheckPromise(Complete, goal);
    }
    // If a piece of work makes 40 operations, points 1 to 40 each spoil one; at point 41 the count
    // stops at 40 and ends the sweep. Each point starts from a freshly laid out PC, and the first
    // failed check ends the loop.
    for (int point = 1; !HasFailure(); ++point) {
        SCOPED_TRACE("operation " + std::to_string(point));
        const Sandbox pc;
        LayOut(pc);
        const Tree before = pc.Snapshot();
        const Report report = RunWork(pc, point);
        if (plan.count < point) {
            EXPECT_GT(point, 1) << "no operation went through the faults";
            break;
        }
        CheckPromise(report, pc.Snapshot());
        CheckNothingLost(report, before, pc.Snapshot(), goal);
        // The second run works on what the killed one left behind, and the exact comparison
        // demands that its temporary files are gone too.
        if (kind == Kind::Kill) {
            EXPECT_EQ(RunWork(pc, 0), Complete);
            EXPECT_TRUE(pc.Snapshot() == goal) << "the next run did not finish the work";
        }
    }
}

std::string NameOf(const testing::TestParamInfo<Sweep::ParamType>& test)
{
    // In the order of faults::Kind, whose value is the index; at() throws for a kind without a
    // name.
    constexpr std::array Kinds{"FailOnce", "FailFromThenOn", "ShortOnce", "ShortThenFull", "Kill", "CorruptSilently"};
    return std::get<0>(test.param).name + Kinds.at(static_cast<std::size_t>(std::get<1>(test.param)));
}

INSTANTIATE_TEST_SUITE_P(FailingMedia, Sweep,
    testing::Combine(testing::ValuesIn(AllWork()),
        testing::Values(Kind::FailOnce, Kind::FailFromThenOn, Kind::ShortOnce, Kind::ShortThenFull, Kind::Kill)),
    NameOf);

// No older file is laid into the C1 folder beforehand, so the work has to make the folder, and the
// check of parentsOfNewFolders has something to find.
INSTANTIATE_TEST_SUITE_P(NewFolder, Sweep,
    testing::Values(std::tuple(Work{"HardDisk", CopyToHardDisk, {}, AllWork()[2].promised}, Kind::FailOnce)), NameOf);

// Only XCOPY reads its copy back.
INSTANTIATE_TEST_SUITE_P(LyingMedia, Sweep, testing::Values(std::tuple(AllWork()[3], Kind::CorruptSilently)), NameOf);

TEST(SharedFolder, ASaveThatNoLockProtectsPutsOnlyItsOwnBytesInPlace)
{
    const Sandbox pc;
    faults::Share(pc.Host("plan")) = {.locksDoNothing = true};
    pc.Write("n/OURS", "older");
    pc.Boot();
    auto ours = dos::FileSave::Create(R"(N:\OURS)");
    ours.Write("ours");
    auto theirs = dos::FileSave::Create(R"(N:\THEIRS)");
    theirs.Write("theirs");

    // The first commit may win or lose, but OURS must then hold the matching text; the second must
    // succeed either way.
    const bool saved = dos::Succeeds([&] { ours.Commit(); });
    EXPECT_EQ(ErrorOf([&] { theirs.Commit(); }), "");
    EXPECT_EQ(pc.Snapshot("n"), (Tree{{"OURS", saved ? "ours" : "older"}, {"THEIRS", "theirs"}}));
}

// The space check answers with a failure instead of a box, so it has a sweep of its own.
TEST(SpaceCheckSweep, EachFailureGetsItsAnswer)
{
    const std::string request = "[OverRide]\r\nUserDirectory=D:\\\r\n[DriveType]\r\nD=F\r\n";
    const Sandbox outside;
    faults::Plan& plan = faults::Share(outside.Host("plan"));
    std::set<std::string> answers;
    // With 20 operations, rounds 1 to 20 each fail one, round 21 runs unspoiled and gives the full
    // answer, and then 20 is below 21 and the loop ends.
    for (int point = 1; plan.count >= point - 1; ++point) {
        const Sandbox pc;
        pc.Write("machine.ini", "[C]\nPath=c\n[D]\nPath=d\nCapacity=1048576\nClusterSize=8192\n");
        pc.Write("c/WINDOWS/quvSpMgr.ini", request);
        pc.Boot();
        ui::TApplication application("ROOMGAGE");
        space_check::Troomgfrm window;
        application.Terminate(); // which skips the pause
        plan = {.kind = Kind::FailOnce, .armed = true, .point = point};
        window.StartingGun.OnTimer();
        plan.armed = false;

        const dos::IniText ini(pc.Read("c/WINDOWS/quvSpMgr.ini"));
        const auto value = [&](const char* section, const char* key) { return ini.Value(section, key).value_or("-"); };
        EXPECT_EQ(value("DriveType", "D"), "F");
        answers.insert("writeable " + value("Results", "WRITEABLE") + ", class " + value("SectorSize", "D") + ", found "
            + value("Results", "FoundSpace") + ", override " + value("OverRide", "SectorSize"));
    }
    EXPECT_THAT(answers,
        testing::UnorderedElementsAre("writeable 1, class 8, found 1, override -", // nothing failed
            "writeable 0, class 32, found 1, override -", // the test file
            "writeable 1, class 32, found 1, override -", // the first reading of the free space
            "writeable 1, class -, found 0, override 32", // the request file, before the directory is known,
            "writeable 1, class 32, found 0, override 32", // before the measurement,
            "writeable 1, class 32, found 0, override 8")); // and after it
}

} // namespace
