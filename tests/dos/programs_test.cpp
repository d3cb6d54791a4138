/*
 * Checks what the programs do around their real work: how they judge machine.ini, look for a
 * display, learn their own path and start one another. Some tests run a program as a process with
 * pc.Run and judge its exit code, its errors and the files it leaves; others call pc.Boot and then
 * the dos functions inside the test's own process.
 */
#include "platform/dos/drives.h"
#include "platform/dos/process.h"
#include "platform/dos/program.h"
#include "tests/support/sandbox.h"

namespace {

using namespace support;
using testing::MatchesRegex;

class Programs : public testing::Test {
protected:
    Sandbox pc;
};

TEST_F(Programs, ABrokenMachineStopsThemWithOneLine)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[C]\nType=fixed", R"(\[C\] needs a Path)"},
        {std::string("[C]\nCapacity=9999\nPath=c") + '\0', R"(\[C\] Path)"},
        {"[C]\nPath=c\nType=tape", R"(\[C\] Type)"},
        {"[C]\nPath=c\nCapacity=0", R"(\[C\] Capacity)"},
        {"[C]\nPath=c\nClusterSize=big", R"(\[C\] ClusterSize)"},
        {"[C]\nPath=c\n[Windows]\nDirectory=/windows", "Directory must be a full path"},
        {Noise(5000, 1), R"(add a section \[C\])"},
    };
    for (const auto& [machine, advice] : cases) {
        pc.Write("machine.ini", machine);
        const Tree before = pc.Snapshot();
        const Outcome outcome = pc.Run("QUVDUPE");
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_THAT(outcome.errors, MatchesRegex("QUVDUPE: [^\n]*machine.ini: [^\n]*" + advice + "[^\n]*\n"));
        EXPECT_EQ(pc.Snapshot(), before);
    }
}

TEST_F(Programs, WithoutADisplayTheyStopBeforeTheyMakeAnything)
{
    for (const char* program : {"QUVDUPE", "QUVZOR", "ROOMGAGE"}) {
        const Outcome outcome = pc.Run(program, {}, {"QUV_HOME=new", "QT_QPA_PLATFORM=xcb", "DISPLAY="});
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_THAT(outcome.errors, MatchesRegex("[^\n]*cannot open a display[^\n]*\n"));
    }
    EXPECT_FALSE(pc.Exists("new"));
}

TEST_F(Programs, TheDefaultPcIsMadeOnFirstUse)
{
    // An empty QUV_HOME counts as none, so the PC goes to the folder quv under XDG_DATA_HOME.
    // ROOMGAGE ends with 0 here because it finds no request.
    EXPECT_EQ(pc.Run("ROOMGAGE", {}, {"QUV_HOME=", "XDG_DATA_HOME=" + pc.Host("data").string()}).exitCode, 0);
    EXPECT_EQ(pc.Snapshot("data/quv"), (Tree{{"a/", ""}, {"c/", ""}, {"c/WINDOWS/", ""}}));
}

TEST_F(Programs, TheyKnowTheirOwnPathAndFirstFolder)
{
    pc.Write("d/Work/");
    std::filesystem::current_path(pc.Host("d/Work"));
    pc.Boot("c/Apps/X.EXE");
    EXPECT_EQ(dos::ParamStr(0), R"(C:\Apps\X.EXE)");
    EXPECT_EQ(dos::ExpandFileName("."), R"(D:\WORK)");
    EXPECT_EQ(std::filesystem::current_path(), "/");

    // The first Boot left the process in /, and neither that nor cellar lies on a drive, so the
    // Windows folder serves for both.
    pc.Boot("cellar/X");
    EXPECT_EQ(dos::ParamStr(0), R"(C:\WINDOWS\X)");
    EXPECT_EQ(dos::ExpandFileName("."), R"(C:\WINDOWS)");
}

TEST_F(Programs, ADriveWhosePathIsTheirOwnFileIsNotReady)
{
    // The host path c/X.EXE fits both drives, yet only C may claim it, since D's path is a file
    // and not a folder.
    pc.Write({{"machine.ini", "[C]\nPath=c\n[D]\nPath=c/X.EXE\n"}, {"c/X.EXE", ""}});
    pc.Boot("c/X.EXE");
    EXPECT_EQ(dos::ParamStr(0), R"(C:\X.EXE)");
    EXPECT_EQ(ErrorOf([] { dos::ChDir("D:\\"); }), "I/O error 21");
}

TEST_F(Programs, OneStartsAnotherWithoutAShell)
{
    pc.WriteScript("beside/TOOL", "exit 3");
    pc.Boot("beside/X");
    const auto succeeds = [](const std::string& parameters) {
        dos::Process process("TOOL", parameters);
        return Eventually([&] { return !process.IsRunning(); }) && process.Succeeded();
    };
    EXPECT_FALSE(succeeds(""));

    // The same name now finds this script, although beside/TOOL is still there and still exits
    // with 3.
    pc.WriteScript("c/WINDOWS/tool.exe", R"(printf '[%s]' "$@" >here)");
    // The final backslash must not swallow the closing quote, $HOME;* must arrive unexpanded, and
    // the quoted empty text must count as a third argument.
    EXPECT_TRUE(succeeds(dos::QuoteArgument(R"(C:\my course\)") + "  $HOME;* " + dos::QuoteArgument("")));
    EXPECT_EQ(pc.Read("c/WINDOWS/here"), R"([C:\my course\][$HOME;*][])");
}

TEST_F(Programs, XcopyCopiesOneFileOrFails)
{
    const Tree diskette{{"MY FILE", Noise(20'000, 1)}};
    pc.Write("d/my file", diskette.at("MY FILE"));
    pc.WriteSparse("d/big/my file", 1'457'664);
    EXPECT_EQ(pc.Run("XCOPY", {R"(D:\my file)", "A:\\", "/v"}).exitCode, 0);
    EXPECT_EQ(pc.Snapshot("a"), diskette);

    // The big file would replace the first copy under the same name, and the last source is that
    // copy itself; both failures must leave its 20'000 bytes whole.
    for (const char* source : {R"(D:\missing)", R"(D:\big\my file)", R"(A:\my file)"})
        EXPECT_EQ(pc.Run("XCOPY", {source, "A:\\", "/v"}).exitCode, 1) << source;
    EXPECT_EQ(pc.Run("XCOPY", {R"(D:\my file)"}).exitCode, 1);
    EXPECT_EQ(pc.Snapshot("a"), diskette);
}

} // namespace
