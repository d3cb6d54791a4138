// XCOPY source folder /v: copies one file into a folder, and reads it back before it replaces an older copy.

#include "platform/dos/errors.h"
#include "platform/dos/file_reader.h"
#include "platform/dos/file_save.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"
#include "platform/dos/text.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using Block = std::array<char, 8192>;

// The view points into the block, so it holds only until the next read into the same block.
std::string_view ReadBlock(dos::FileReader& file, Block& block)
{
    return {block.data(), file.Read(block)};
}

// Reads both files in step, a block at a time. The loop ends on an empty block only after the copy
// has returned an empty one too, so a copy that is longer than its source is refused as well as a
// shorter one.
void Verify(dos::FileReader source, dos::FileReader copy)
{
    Block expected{};
    Block found{};
    std::string_view bytes;
    do {
        bytes = ReadBlock(source, expected);
        if (bytes != ReadBlock(copy, found))
            throw dos::Exception("The copy differs from its source");
    } while (!bytes.empty());
    source.Close();
    copy.Close();
}

void Copy(const std::string& sourcePath, const std::string& folder)
{
    dos::FileReader source(sourcePath);
    auto target = dos::FileSave::CopyOf(source, dos::AddBackslash(folder) + dos::ExtractFileName(sourcePath));
    Block block{};
    for (auto bytes = ReadBlock(source, block); !bytes.empty(); bytes = ReadBlock(source, block))
        target.Write(bytes);
    source.Close();
    // The source is opened afresh so that the comparison starts at its first byte. A difference
    // throws here, before Commit, and the older copy stays in place.
    Verify(dos::FileReader(sourcePath), target.ReadBack());
    target.Commit();
}

} // namespace

int main(int argc, char** argv)
{
    dos::Boot(argc, argv);
    try {
        if (dos::ParamCount() != 3 || dos::ParamStr(2).empty() || !dos::SameText(dos::ParamStr(3), "/v"))
            throw dos::Exception("Usage: XCOPY source folder /v");
        Copy(dos::ParamStr(1), dos::ParamStr(2));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Every failure thrown as a standard exception, wrong usage included, ends here and
        // reaches the caller as the exit code.
        std::fprintf(stderr, "XCOPY: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
