/*
 * Checks dos::TIniFile against the bytes of a file on the host, and the date format that win.ini
 * sets. The fixture boots the sandbox PC first; a test then lays out a file through pc under its
 * host path and reads or changes it through ini, which names it in DOS form. The host may rewrite
 * the file between two calls on one ini object, so a read has to go by what the file holds now.
 */
#include "platform/dos/ini_file.h"
#include "platform/dos/windows_facts.h"
#include "tests/support/sandbox.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace {

using namespace support;
namespace fs = std::filesystem;

class Ini : public testing::Test {
protected:
    Ini() { pc.Boot(); }

    Sandbox pc;
    const dos::TIniFile ini{R"(D:\T.INI)"};
};

TEST_F(Ini, ReadsByItsRules)
{
    EXPECT_EQ(ini.ReadString("s", "key", "default"), "default");
    // The first of two equal keys and the first of two equal sections win, so KEY gives a=b and
    // later is not found. A line is cut at its first equals sign and trimmed, and 300 characters
    // come back as 255.
    pc.Write("d/t.ini",
        "\xEF\xBB\xBF [ S ] \r\n;note=1\n Key = a=b \t\r\nKEY=second\nempty=\nlong=" + std::string(300, 'x')
            + "\n[s]\nlater=1");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"KEY", "a=b"}, {"empty", ""}, {";note", "default"}, {"later", "default"}, {"long", std::string(255, 'x')}};
    for (const auto& [key, value] : cases)
        EXPECT_EQ(ini.ReadString("s", key, "default"), value);
}

TEST_F(Ini, NumbersNeverWrap)
{
    // Hexadecimal needs 0x, and a leading zero stays decimal: 010 is 10. Too many digits stop at
    // the largest value, while text that is not wholly a number gives the default, here -1.
    const std::vector<std::pair<std::string, std::int64_t>> cases{{"-12", -12}, {"0X2000", 8192}, {"010", 10},
        {"0xFFFFFFFF", 4294967295}, {std::string(30, '9'), std::numeric_limits<std::int64_t>::max()}, {"12k", -1},
        {"0x", -1}, {"--1", -1}, {"", -1}};
    for (const auto& [text, number] : cases) {
        pc.Write("d/T.INI", "[s]\nn=" + text);
        EXPECT_EQ(ini.ReadInteger("s", "n", -1), number) << text;
    }
}

TEST_F(Ini, AWriteChangesOnlyItsOwnEntry)
{
    const std::string rubbish = Noise(3'000'000, 1) + "\n";
    // Old lines keep their spacing and line ends; only a new line brings CR LF. A new entry goes
    // behind the section's last one, ahead of the blank line and comment that lead to [t].
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "[s]\r\nk=v\r\n"},
        {"[S]\n K = old \nk=2\n", "[S]\n K = v \nk=2\n"},
        {"[s]\r\nk=\r\n", "[s]\r\nk=v\r\n"},
        {"[s]\na=1\n\n; about t\n[t]\nk=1", "[s]\na=1\nk=v\r\n\n; about t\n[t]\nk=1"},
        {"[s]", "[s]\r\nk=v\r\n"},
        {"[t]\nk=1", "[t]\nk=1\r\n[s]\r\nk=v\r\n"},
        {rubbish, rubbish + "[s]\r\nk=v\r\n"},
    };
    for (const auto& [before, after] : cases) {
        pc.Write("d/T.INI", before);
        ini.WriteString("s", "k", "v");
        EXPECT_TRUE(pc.Read("d/T.INI") == after) << before.substr(0, 50);
    }
}

TEST_F(Ini, SectionsAreReplacedAndErasedWithoutTheirComments)
{
    // z takes the place of x, y goes, and the note between them stays. [b] and [B] are one section
    // to the erasure, which leaves the comment before [c].
    pc.Write("d/T.INI", "[a]\nx=1\n; note\ny=2\n[b]\nx=1\n; about c\n[c]\nx=1\n[B]\nx=2");
    ini.Change([](dos::IniText& text) { text.SetEntries("A", {{"z", "3"}}); });
    ini.EraseSection("b");
    EXPECT_EQ(pc.Read("d/T.INI"), "[a]\nz=3\r\n; note\n; about c\n[c]\nx=1\n");
}

TEST_F(Ini, AWriteThatWouldBreakTheLinesIsRefused)
{
    pc.Write("d/T.INI", "[s]\n");
    const std::vector<std::array<std::string, 3>> cases{{"s", "k", "v\n[t]"}, {"s", "k=", "v"}, {"s", "[k", "v"},
        {"s", ";k", "v"}, {"s", "", "v"}, {"s]", "k", "v"}, {"", "k", "v"}};
    for (const auto& entry : cases)
        EXPECT_EQ(ErrorOf([&] { ini.WriteString(entry[0], entry[1], entry[2]); }), R"(Unable to write to D:\T.INI)");
    EXPECT_EQ(pc.Snapshot("d"), (Tree{{"T.INI", "[s]\n"}}));
}

TEST_F(Ini, AFileKeepsItsPermissionsAndLinks)
{
    const auto onlyOwner = fs::perms::owner_read | fs::perms::owner_write;
    pc.Write("n/real.ini");
    fs::permissions(pc.Host("n/real.ini"), onlyOwner);
    fs::create_symlink(pc.Host("n/real.ini"), pc.Host("d/T.INI"));
    ini.WriteBool("s", "k", true);
    EXPECT_EQ(pc.Read("n/real.ini"), "[s]\r\nk=1\r\n");
    EXPECT_EQ(fs::status(pc.Host("n/real.ini")).permissions(), onlyOwner);
}

TEST_F(Ini, ALinkWhoseTargetIsAwayIsNeitherEmptyNorReplaced)
{
    // The first link leads to a file that is not there, the second to itself. Without a link, a
    // missing file just gives defaults; these must raise an error.
    for (const char* target : {"../n/away.ini", "t.ini"}) {
        pc.Remove("d/t.ini");
        fs::create_symlink(target, pc.Host("d/t.ini"));
        EXPECT_EQ(ErrorOf([&] { ini.Load(); }), R"(Cannot open file D:\T.INI)");
        EXPECT_EQ(ErrorOf([&] { ini.WriteBool("s", "k", true); }), R"(Unable to write to D:\T.INI)");
        EXPECT_TRUE(fs::is_symlink(pc.Host("d/t.ini")));
    }
}

TEST_F(Ini, AFileKeepsItsGroupWhenAMemberSavesIt)
{
    constexpr uid_t Owner = 60'001;
    constexpr uid_t Member = 60'002;
    constexpr gid_t Group = 60'003;
    pc.Write("d/T.INI");
    if (chown(pc.Host("d/T.INI").c_str(), Owner, Group) != 0)
        GTEST_SKIP() << "this user may not act as another";
    for (const char* path : {".", "d", "d/T.INI"})
        fs::permissions(pc.Host(path), fs::perms::all);

    const auto saveAsMember = [&] {
        // setgroups comes first because setuid gives away the right to call it. EXPECT_EXIT runs
        // this in a child, so the test itself keeps its user.
        const bool isMember = setgroups(1, &Group) == 0 && setuid(Member) == 0;
        _exit(isMember && ErrorOf([&] { ini.WriteBool("s", "k", true); }).empty() ? 0 : 1);
    };
    EXPECT_EXIT(saveAsMember(), testing::ExitedWithCode(0), "");
    struct stat status {};
    ASSERT_EQ(stat(pc.Host("d/T.INI").c_str(), &status), 0);
    EXPECT_EQ(status.st_gid, Group);
}

TEST_F(Ini, TheShortDateFollowsTheRegionalSettings)
{
    // The slash in sShortDate stands for sDate, so dd/MM/yyyy with a full stop gives 07.03.1998.
    const std::vector<std::pair<std::string, std::string>> cases{{"", "3/7/98"}, {"sDate=-", "3-7-98"},
        {"sShortDate=dd/MM/yyyy\nsDate=.", "07.03.1998"}, {"sShortDate=ddd d MMMM yy", "Sat 7 March 98"}};
    for (const auto& [settings, text] : cases) {
        pc.Write("c/WINDOWS/win.ini", "[intl]\n" + settings);
        EXPECT_EQ(dos::DateToStr(std::chrono::year(1998) / 3 / 7), text);
    }
}

} // namespace
