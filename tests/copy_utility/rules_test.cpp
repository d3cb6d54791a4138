/*
 * Checks the small functions behind the pages directly, without a window: path splitting, the
 * default target folder, number texts, and file sizes and attributes. Only the last test needs a
 * disk and therefore boots a sandbox of its own.
 */
#include "copy_utility/path_helpers.h"
#include "copy_utility/quvdupeu.h"
#include "tests/support/sandbox.h"

namespace {

using namespace copy_utility;

TEST(Rules, FolderNames)
{
    const std::vector<std::array<std::string, 3>> cases{{"C:\\", "", "C:"}, {"C:", "", "C:"}, {R"(D:\X)", "X", "D:"},
        {R"(C:\DATA\Copies\)", "Copies", R"(C:\DATA)"}, {R"(C:\C7\C7\)", "C7", R"(C:\C7)"}};
    for (const auto& [path, last, parent] : cases) {
        EXPECT_EQ(LastDirName(path), last);
        EXPECT_EQ(ParentFolder(path), parent);
    }
    for (const char* tooShort : {"", "C", "\\"})
        EXPECT_EQ(LastDirName(tooShort), "");
}

TEST(Rules, TheDefaultBaseFolderIsInTheLastRezero)
{
    EXPECT_EQ(DefaultBaseFolder(R"(c:\rezero\a\rezero\bin\x.exe)"), R"(C:\REZERO\A\REZERO\QUVINST)");
    EXPECT_EQ(DefaultBaseFolder(R"(D:\APPS\X.EXE)"), R"(D:\REZERO\QUVINST)");
}

TEST(Rules, NumbersAsText)
{
    // Short numbers are filled with zeros, while longer ones keep their first three digits: 1234
    // gives 123.
    for (const auto& [number, text] : {std::pair{0, "000"}, {12, "012"}, {123, "123"}, {1234, "123"}})
        EXPECT_EQ(PadTo3(number), text);
    // Hours are dropped: 3665 seconds are 61 minutes and 5 seconds, shown as 1:05.
    for (const auto& [seconds, text] : {std::pair{5, "0:05"}, {75, "1:15"}, {3665, "1:05"}})
        EXPECT_EQ(FormatElapsed(std::chrono::seconds(seconds)), text);
}

TEST(Rules, SizesAndAttributes)
{
    const support::Sandbox pc;
    pc.Boot();
    pc.Write({{"d/one.a", "123"}, {"d/empty", ""}});
    pc.WriteSparse("d/huge", 5'000'000'000);
    pc.Remove("a");

    for (const auto& [name, size] : {std::pair{"d:o?e.*", 3}, {"d:empty", 0}, {"d:none", -1}, {"c:\\windows", 0}})
        EXPECT_EQ(GetFileSize(name), size) << name;
    // The sum stops at the largest 32-bit signed value instead of wrapping.
    EXPECT_EQ(TotalSize("d:\\", {"huge", "huge", "one.a"}), 2'147'483'647);
    // A missing name answers true, so this result alone does not prove that a folder exists.
    for (const auto& [path, folder] : {std::pair{"d:\\", true}, {"d:none", true}, {"d:empty", false}, {"a:\\", false}})
        EXPECT_EQ(HasAttributes(path, 16), folder) << path;
}

} // namespace
