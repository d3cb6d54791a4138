/*
 * Exercises the DOS file layer on host folders that play the drives. It covers how names are
 * found, what counts as a file, read-only media, capacity, and saves that go through a temporary
 * file. The fixture boots the sandbox before each test, and tests that write another machine.ini
 * boot again to bring its drives into effect. Failures are compared by their message text.
 */
#include "platform/dos/drives.h"
#include "platform/dos/file_save.h"
#include "platform/dos/files.h"
#include "platform/dos/text.h"
#include "tests/support/sandbox.h"

#include <sys/stat.h>

namespace {

using namespace support;
using testing::ElementsAre;
using testing::Pair;

class Files : public testing::Test {
protected:
    Files() { pc.Boot(); }

    // The target changes only at Commit. A failure in any of the three steps leaves an existing
    // file as it was.
    static void Save(const std::string& path, const std::string& bytes)
    {
        auto file = dos::FileSave::Create(path);
        file.Write(bytes);
        file.Commit();
    }

    Sandbox pc;
};

TEST_F(Files, NamesAreCaseBlindAndStayOnTheirDrive)
{
    // An exact spelling wins, so ab is found although two others differ only in case. AB matches
    // none exactly and gets Ab, the first in byte order.
    pc.Write({{"d/Data/ab", "exact"}, {"d/Data/aB", "second"}, {"d/Data/Ab", "first"}, {"d/top", "top"}});
    const auto read = [](const std::string& path) { return dos::FileReader(path).ReadToEnd(); };
    EXPECT_EQ(read(R"(d:\DATA\ab)"), "exact");
    EXPECT_EQ(read(R"(D:\data\\AB)"), "first");
    // Going up from the root stays at the root. The same rule keeps D:\..\machine.ini from
    // reaching the file beside the drive folders.
    EXPECT_EQ(read(R"(D:\..\..\top)"), "top");
    for (const char* path : {R"(D:\..\machine.ini)", "D:../machine.ini", "D:Data/ab", R"(D:\Data)", R"(Q:\top)", ""})
        EXPECT_EQ(ErrorOf([&] { read(path); }), std::string("Cannot open file ") + path);

    // A new file gets an upper-case name, while a replaced one keeps the spelling it has on disk.
    Save(R"(d:\data\new name.txt)", "new");
    Save(R"(D:\TOP)", "replaced");
    EXPECT_EQ(pc.Read("d/Data/NEW NAME.TXT"), "new");
    EXPECT_EQ(pc.Read("d/top"), "replaced");
}

TEST_F(Files, OnlyPlainVisibleFilesExist)
{
    pc.Write({{"d/file", "1"}, {"d/.hidden", ""}, {"d/folder/", ""}, {"d/a:b", ""}});
    ASSERT_EQ(mkfifo(pc.Host("d/pipe").c_str(), 0600), 0);
    // The link points to itself and cannot be followed, yet it counts as a file and is listed.
    std::filesystem::create_symlink("loop", pc.Host("d/loop"));

    EXPECT_TRUE(dos::FileExists(R"(D:\FILE)"));
    EXPECT_TRUE(dos::FileExists(R"(D:\loop)"));
    for (const std::string name : {".hidden", "folder", "a:b", "pipe", "f*"})
        EXPECT_FALSE(dos::FileExists("D:\\" + name)) << name;
    // Opening a pipe for reading would normally wait for a writer, so it must be refused without
    // blocking.
    EXPECT_EQ(ErrorOf([] { dos::FileReader(R"(D:\pipe)"); }), R"(Cannot open file D:\pipe)");
    const auto named = [](const char* name) { return testing::Field(&dos::FolderEntry::name, name); };
    // The hidden file is listed although FileExists denies it; the pipe and the name with a colon
    // are left out.
    EXPECT_THAT(dos::ListFolder("D:\\"), ElementsAre(named(".hidden"), named("file"), named("folder"), named("loop")));
}

// The system lets root write despite permission bits, so the file layer has to refuse by itself.
// The paths cover a locked file, a locked drive with an old and a new name, and a cdrom.
TEST_F(Files, ReadOnlyHoldsAlsoForRoot)
{
    pc.Write("machine.ini", StandardMachine + "[E]\nPath=e\nType=cdrom\n");
    pc.Boot();
    pc.Write({{"d/FILE", "old"}, {"a/FILE", "old"}, {"e/FILE", "old"}});
    pc.SetReadOnly("d/FILE");
    pc.SetReadOnly("a");
    const Tree before = pc.Snapshot();

    for (const std::string path : {R"(D:\FILE)", R"(A:\FILE)", R"(A:\NEW)", R"(E:\FILE)"}) {
        EXPECT_EQ(ErrorOf([&] { Save(path, "new"); }), "Cannot create file " + path);
        EXPECT_FALSE(dos::DeleteFile(path));
    }
    EXPECT_EQ(ErrorOf([] { dos::MkDir(R"(A:\NEW)"); }), "File access denied");
    EXPECT_EQ(pc.Snapshot(), before);
}

// The drive has four clusters of 1024 bytes. SUB and ONE take one each, which leaves 2048. The
// 2049 bytes need three, and they do not fit because the old ONE keeps its cluster until the new
// file is complete.
TEST_F(Files, AFolderWithACapacityFillsUpInClusters)
{
    pc.Write("machine.ini", "[C]\nPath=c\n[A]\nPath=a\nCapacity=4096\nClusterSize=1024\n");
    pc.Boot();
    dos::MkDir(R"(A:\SUB)");
    Save(R"(A:\SUB\ONE)", "1");
    EXPECT_EQ(dos::DiskFree('a'), 2048);

    EXPECT_EQ(ErrorOf([] { Save(R"(A:\SUB\ONE)", std::string(2049, 'x')); }), "Disk full");
    EXPECT_THAT(pc.Snapshot("a/SUB"), ElementsAre(Pair("ONE", "1")));
    Save(R"(A:\TWO)", std::string(2048, 'x'));
    EXPECT_EQ(dos::DiskFree('a'), 0);
    EXPECT_EQ(ErrorOf([] { dos::MkDir(R"(A:\MORE)"); }), "Disk full");
}

TEST_F(Files, MediaChangeBetweenCalls)
{
    pc.Write("a/SUB/");
    dos::ChDir(R"(a:\sub)");
    // The current folder of a drive cannot be removed.
    EXPECT_EQ(ErrorOf([] { dos::RmDir(R"(A:\SUB)"); }), "File access denied");

    pc.Remove("a");
    EXPECT_EQ(dos::DiskFree('a'), -1);
    EXPECT_EQ(ErrorOf([] { dos::ChDir("A:\\"); }), "I/O error 21");
    EXPECT_EQ(ErrorOf([] { dos::ChDir("Q:\\"); }), "Invalid drive");

    pc.Write("a/");
    // The new medium has no SUB, so the remembered folder falls back to the root.
    EXPECT_EQ(dos::GetDir('a'), "A:\\");
}

TEST_F(Files, AFileThatChangesWhileItIsReadIsAFailure)
{
    pc.Write("d/FILE", "1234");
    dos::FileReader reader(R"(D:\FILE)");
    // The file shrinks after it was opened, and the reader must report that instead of returning
    // two bytes.
    pc.Write("d/FILE", "12");
    EXPECT_EQ(ErrorOf([&] { reader.ReadToEnd(); }), "I/O error 32");
}

TEST_F(Files, ASaveClearsWhatAKillHasLeftAndNoFileOfTheUsers)
{
    std::string temporaryName;
    {
        // Opened only to learn the temporary name, then dropped without a commit at the end of the
        // block.
        const auto save = dos::FileSave::Create(R"(D:\FILE)");
        temporaryName = pc.Snapshot("d").begin()->first;
    }
    EXPECT_THAT(temporaryName, testing::MatchesRegex(R"([~0-9A-Z]{1,8}\.[0-9A-Z]{1,3})"));
    // Differs from the real temporary name in its last character alone, so a clean-up that goes by
    // the general shape would wrongly delete it.
    std::string lookAlike = temporaryName;
    lookAlike.back() = lookAlike.back() == '0' ? '1' : '0';
    // FILE already holds the text saved below, so a correct save gives back exactly this tree.
    const Tree usersFiles{{"d/FILE", "new"}, {"d/~QUARTER.TMP", ""}, {"d/~Q", ""}, {"d/" + lookAlike, ""},
        {"d/" + temporaryName + "X", ""}};
    pc.Write(usersFiles);
    const Tree before = pc.Snapshot();

    // Some drivers list an 8.3 name in lower case.
    pc.Write({{"d/" + temporaryName, "part"}, {"d/" + dos::LowerCase(temporaryName), "part"}});
    Save(R"(D:\FILE)", "new");
    EXPECT_EQ(pc.Snapshot(), before);
}

// Writing through the link would have changed OTHER; instead LINK itself becomes a plain file.
TEST_F(Files, ANewFileReplacesALinkAndNotWhatItLeadsTo)
{
    pc.Write("d/OTHER", "other");
    std::filesystem::create_symlink("OTHER", pc.Host("d/LINK"));
    Save(R"(D:\LINK)", "new");
    EXPECT_THAT(pc.Snapshot("d"), ElementsAre(Pair("LINK", "new"), Pair("OTHER", "other")));
}

} // namespace
