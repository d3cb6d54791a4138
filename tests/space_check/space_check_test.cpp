/*
 * Checks that ROOMGAGE takes a request file from the Windows folder, measures the drive it names
 * and writes the answer into that same file. The table of requests runs the whole program as a
 * process and compares every byte; tests that need a user's click or a single function boot the PC
 * and build the form themselves. A full drive comes from a small Capacity in machine.ini or from a
 * tmpfs mounted over the drive's folder.
 */
#include "platform/dos/ini_file.h"
#include "platform/ui/application.h"
#include "space_check/roomgagu.h"
#include "space_check/sector_size.h"
#include "tests/support/sandbox.h"
#include "tests/support/user.h"

#include <sys/mount.h>

namespace {

using namespace support;
using testing::HasSubstr;

const std::string RequestFile = "c/WINDOWS/quvspmgr.ini";
// Sizes are in bytes and are answered in units of 1024, rounded down: 33791 gives 32 and 103423
// gives 100. The number in a key is the class that picks it, so on a drive of class 8 the 0x2000
// counts as 8.
const std::string Sizes = "[Sizes]\nCOURSESPACE1=1024\nCOURSESPACE8=0x2000\nCOURSESPACE16=16384\nCOURSESPACE32=33791\n"
                          "ROOTSPACE1=103423\n";
const std::string OnDriveD = "[OverRide]\nUserDirectory=D:\\USER\n[DriveType]\nD=Fixed\n";

struct Request {
    std::string name;
    std::string drive; // its keys in machine.ini
    std::string text;
    std::string freeSpace; // empty when none is reported
    std::string driveKey;
    // Class 32 is the answer when the test file cannot be measured: a capacity of 66047 is one
    // byte too small for that, 66048 is enough and gives class 1. An equal size still fits, as
    // 1024 in 1024.
    int writeable, sectorSize, spaceNeeded, foundSpace;
    // USER is not there before the run; if the program makes it, it stays only when room was
    // found.
    bool directoryStays;
};

void PrintTo(const Request& request, std::ostream* out)
{
    *out << request.name;
}

std::string AnswerTo(const Request& request)
{
    const auto line = [](const std::string& key, int value) { return key + "=" + std::to_string(value) + "\r\n"; };
    const std::string head = request.freeSpace.empty()
        ? "[Results]\r\n"
        : "[FreeSpace]\r\nD=" + request.freeSpace + "\r\n[Results]\r\nFreeSpace=" + request.freeSpace + "\r\n";
    return head + line("WRITEABLE", request.writeable) + line("SectorSize", request.sectorSize)
        + line("SpaceNeeded", request.spaceNeeded) + line("FoundSpace", request.foundSpace) + "[SectorSize]\r\n"
        + line(request.driveKey, request.sectorSize);
}

class SpaceCheck : public testing::Test {
protected:
    void DescribeDriveD(const std::string& keys) { pc.Write("machine.ini", "[C]\nPath=c\n[D]\nPath=d\n" + keys); }

    // Runs in the test's own process, so that the user can be told beforehand to click OK on the
    // one box expected.
    void ExpectARefusedAnswer()
    {
        pc.Boot();
        ui::TApplication application("ROOMGAGE");
        User user;
        user.Expect(R"(ROOMGAGE: Unable to write to C:\WINDOWS\quvSpMgr.ini. [OK])", "OK");
        space_check::Troomgfrm window;
        application.CreateForm(window);
        application.Run();
    }

    Sandbox pc;
};

class Requests : public SpaceCheck, public testing::WithParamInterface<Request> {};

// Each row adds its cluster size. This capacity gives a free space of 1024; larger drives stop at
// 2097151, which is 2147483647 bytes in units of 1024.
const std::string Megabyte = "Capacity=1048576\nClusterSize=";

// clang-format off
INSTANTIATE_TEST_SUITE_P(SpaceCheck, Requests, testing::ValuesIn(std::vector<Request>{
    {"Units4K",  Megabyte + "4096",  OnDriveD + Sizes, "1024", "D", 1, 1,  1,  1, true},
    {"Units8K",  Megabyte + "8192",  OnDriveD + Sizes, "1024", "D", 1, 8,  8,  1, true},
    {"Units16K", Megabyte + "16384", OnDriveD + Sizes, "1024", "D", 1, 16, 16, 1, true},
    {"Units32KOnALargeDrive", "Capacity=9000000000\nClusterSize=32768", OnDriveD + Sizes,
        "2097151", "D", 1, 32, 32, 1, true},
    {"TooFullToMeasure", "Capacity=66047", OnDriveD + Sizes, "64", "D", 1, 32, 32, 1, true},
    {"JustRoomToMeasure", "Capacity=66048", OnDriveD + Sizes, "64", "D", 1, 1, 1, 1, true},
    {"ExactFit", Megabyte + "512", OnDriveD + "[Sizes]\nCOURSESPACE1=1049599\n", "1024", "D", 1, 1, 1024, 1, true},
    {"SizeBeyond32Bits", Megabyte + "512", OnDriveD + "[Sizes]\nCOURSESPACE1=4294967296\n",
        "1024", "D", 1, 1, 4194304, 0, false},
    {"SumSaturates", Megabyte + "512",
        OnDriveD + "[Sizes]\nCOURSESPACE1=99999999999999999999\nROOTSPACE1=1024\n[Settings]\nADDINGTOSUITE=\n",
        "1024", "D", 1, 1, 2147483647, 0, false},
    {"RootSpaceAndExtraFile", Megabyte + "512",
        OnDriveD + Sizes + "[Settings]\nEXINSTALL=no\nADDINGTOSUITE=Yes\nOHNAME=C:\\EXTRA\n",
        "1024", "D", 1, 1, 1 + 100 + 2, 1, true},
    {"ExtraFileBeyond32Bits", "Capacity=3000000000", OnDriveD + "[Settings]\nOHNAME=C:\\HUGE\n",
        "2097151", "D", 1, 1, 9765625, 0, false},
    {"NoRootSpaceWhenInstalled", Megabyte + "512",
        OnDriveD + Sizes + "[Settings]\nEXINSTALL=\nADDINGTOSUITE=Yes\nOHNAME=C:\\MISSING\n",
        "1024", "D", 1, 1, 1, 1, true},
    {"SizeIsNoNumber", Megabyte + "512", OnDriveD + "[Sizes]\nCOURSESPACE1=lots\n", "1024", "D", 1, 1, 0, 1, true},
    {"UnmeasuredDriveType", Megabyte + "512", "[OverRide]\nUserDirectory=d:\\user\n[DriveType]\nD=f\n" + Sizes,
        "", "d", 1, 1, 1, 0, false},
    {"ParentMissing", Megabyte + "512", "[OverRide]\nUserDirectory=D:\\NO\\USER\n[DriveType]\nD=N\n" + Sizes,
        "1024", "D", 0, 32, 32, 1, false},
    {"NoDirectory", "", Sizes, "", "?", 0, 32, 32, 0, false},
    {"EmptyEntries", "", "[OverRide]\nUserDirectory=\n[DriveType]\n?=\n", "", "?", 0, 32, 0, 1, false},
    {"DirectoryThatMakesNoKey", "", "[OverRide]\nUserDirectory=[?]\n" + Sizes, "", "?", 0, 32, 32, 0, false},
}));
// clang-format on

TEST_P(Requests, AreAnsweredInTheirFile)
{
    const Request& request = GetParam();
    DescribeDriveD(request.drive);
    // EXTRA counts as 2, since 3071 is one short of 3 times 1024, which makes the sum 1 + 100 + 2.
    // HUGE gives 10'000'000'000 / 1024 = 9765625.
    pc.Write({{RequestFile, request.text}, {"c/EXTRA", std::string(3071, 'x')}});
    pc.WriteSparse("c/HUGE", 10'000'000'000);
    EXPECT_EQ(pc.Run("ROOMGAGE").exitCode, 0);
    EXPECT_EQ(pc.Read(RequestFile), request.text + AnswerTo(request));
    EXPECT_EQ(pc.Snapshot("d"), (request.directoryStays ? Tree{{"USER/", ""}} : Tree{}));
}

TEST_F(SpaceCheck, WithoutARequestNothingHappens)
{
    const Tree before = pc.Snapshot();
    EXPECT_EQ(pc.Run("ROOMGAGE").exitCode, 0);
    EXPECT_EQ(pc.Snapshot(), before);
}

TEST_F(SpaceCheck, ADirectoryThatWasThereStaysAndMayBeReadOnly)
{
    DescribeDriveD(Megabyte + "8192");
    // The left-over test file has to go, but a directory that was there before stays, even though
    // 9999999 bytes, or 9765 units, do not fit into 1024.
    pc.Write({{"d/user/~sctsiz~.tmp", "left over"}, {RequestFile, OnDriveD + "[Sizes]\nCOURSESPACE8=9999999\n"}});
    pc.Run("ROOMGAGE");
    EXPECT_THAT(pc.Read(RequestFile), HasSubstr("WRITEABLE=1\r\nSectorSize=8\r\nSpaceNeeded=9765\r\nFoundSpace=0"));
    EXPECT_EQ(pc.Snapshot("d"), (Tree{{"user/", ""}}));

    pc.SetReadOnly("d/user");
    pc.Run("ROOMGAGE");
    // A directory that refuses the test file gives class 32, and this request has no
    // COURSESPACE32, so 0 is needed and that fits.
    EXPECT_THAT(pc.Read(RequestFile), HasSubstr("WRITEABLE=0\r\nSectorSize=32\r\nSpaceNeeded=0\r\nFoundSpace=1"));
}

// The Windows drive itself is full: in a folder that stands in for a medium, or on a real file system.
class FullDrive : public SpaceCheck, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        if (std::string(GetParam()) == "Capacity") {
            pc.Write("machine.ini", "[C]\nPath=c\nCapacity=8192\nClusterSize=4096\n");
            return;
        }
        if (!UsePrivateMounts())
            GTEST_SKIP() << "this user may not mount";
        // With "NoEntry" not even an empty file can be made.
        const char* const options = std::string(GetParam()) == "NoEntry" ? "size=1,nr_inodes=3" : "size=1";
        // tmpfs rounds size=1 up to one page, which is then the whole drive, and unit takes that
        // page size. Three inodes are just enough for the mounted root, WINDOWS and the request.
        ASSERT_EQ(mount("disk", pc.Host("c").c_str(), "tmpfs", 0, options), 0);
        unit = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    }

    // Runs before pc is destroyed, so the mount is gone by then. For Capacity nothing is mounted
    // and the call fails without effect.
    void TearDown() override { umount(pc.Host("c").c_str()); }

    std::size_t unit = 4096;
    const std::string request = "[Results]\nSectorSize=16384\nFoundSpace=1\n[OverRide]\nUserDirectory=C:\\\n" + Sizes;
};

INSTANTIATE_TEST_SUITE_P(
    SpaceCheck, FullDrive, testing::Values("Capacity", "NoBlock", "NoEntry"), [](auto i) { return i.param; });

TEST_P(FullDrive, TheAnswerGoesIntoTheRoomThatTheRequestHolds)
{
    pc.Write(RequestFile, request);
    EXPECT_EQ(pc.Run("ROOMGAGE").exitCode, 0);
    // The file grows, but within the block that it already owns, so no free space is needed.
    EXPECT_EQ(pc.Snapshot("c/WINDOWS"),
        (Tree{{"quvspmgr.ini",
            "[Results]\nSectorSize=32\nFoundSpace=0\nWRITEABLE=1\r\nSpaceNeeded=32\r\n[OverRide]\nUserDirectory=C:\\\n"
                + Sizes + "[SectorSize]\r\nC=32\r\n"}}));

    pc.Boot();
    EXPECT_NE(ErrorOf([] { dos::TIniFile(R"(C:\WINDOWS\QUVSPMGR.INI)").WriteBool("Results", "FoundSpace", true); }), "")
        << "nothing but the answer may be written in place";
}

TEST_P(FullDrive, AnAnswerThatDoesNotFitSpoilsNothingAndLeavesNoOlderYes)
{
    // Leaves 5 bytes in the block. Even with the 3 digits that SectorSize gives back, that is too
    // few for the line WRITEABLE=1, which takes 13.
    std::string text = request + std::string(unit - request.size() - 5, ';');
    pc.Write(RequestFile, text);
    ExpectARefusedAnswer();
    // FoundSpace= has 11 characters, so this is its digit. The old 1 would read as a yes, so it
    // alone becomes 0, without a change of length.
    text[text.find("FoundSpace=") + 11] = '0';
    EXPECT_EQ(pc.Read(RequestFile), text);
}

TEST_F(SpaceCheck, ARealFileSystemIsMeasured)
{
    if (!UsePrivateMounts())
        GTEST_SKIP() << "this user may not mount";
    ASSERT_EQ(mount("disk", pc.Host("d").c_str(), "tmpfs", 0, "size=1m"), 0);
    pc.Boot();
    ui::TApplication application("ROOMGAGE");
    space_check::Troomgfrm window;
    bool writeable = false;
    // The function returns bytes, not the class from the answer, and on tmpfs a file takes whole
    // pages.
    EXPECT_EQ(space_check::SectorSizeTest("D:\\", writeable, window), sysconf(_SC_PAGESIZE));
    EXPECT_TRUE(writeable);
    EXPECT_EQ(umount(pc.Host("d").c_str()), 0);
}

TEST_F(SpaceCheck, ThePollGivesUpAtItsDeadline)
{
    DescribeDriveD(Megabyte + "8192");
    // One byte takes a whole cluster of 8192 bytes. Once that is freed, the free space looks as if
    // no test file had been made, and the wait for a change ends with 0 and LostCauseFlag.
    pc.Write("d/OTHER", "x");
    pc.Boot();
    ui::TApplication application("ROOMGAGE");
    space_check::Troomgfrm window;
    // Another program frees just what the test file takes.
    QTimer::singleShot(0, [this] { pc.Remove("d/OTHER"); });
    bool writeable = false;
    EXPECT_EQ(space_check::SectorSizeTest("D:\\", writeable, window), 0);
    EXPECT_TRUE(window.LostCauseFlag);
}

TEST_F(SpaceCheck, AnAnswerThatCannotBeWrittenIsShownAndTheProgramEnds)
{
    pc.Write(RequestFile, OnDriveD);
    pc.SetReadOnly(RequestFile);
    ExpectARefusedAnswer();
    EXPECT_EQ(pc.Read(RequestFile), OnDriveD);
}

} // namespace
