/*
 * Measures files and takes folder paths apart for the copying code. LastDirName does the
 * splitting, and ParentFolder and CourseFolderIn build on it. The splitting counts on a
 * two-character drive in front, which RequireDrive can check beforehand.
 */
#include "copy_utility/path_helpers.h"

#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/numbers.h"
#include "platform/dos/paths.h"
#include "platform/dos/text.h"

#include <algorithm>

namespace copy_utility {
namespace {

constexpr std::size_t DriveLength = 2; // "C:"

} // namespace

std::string UncutFolder(std::string path)
{
    if (path.size() > MaxPathLength)
        throw dos::EInOutError(dos::IoError::PathNotFound);
    return path;
}

std::string UncutTarget(std::string path)
{
    if (path.size() > MaxPathLength)
        throw dos::EFCreateError(path);
    return path;
}

void RequireDrive(const std::string& path)
{
    if (!dos::HasDrive(path))
        throw dos::EInOutError(dos::IoError::PathNotFound);
}

bool HasAttributes(const std::string& path, std::uint16_t mask)
{
    // DOS error 2, file not found, comes back as -2, or 0xFFFE in 16 bits, which contains the
    // directory bit 0x10.
    return (static_cast<std::uint16_t>(dos::FileGetAttr(path)) & mask) == mask;
}

std::int32_t GetFileSize(const std::string& name)
{
    const auto entry = dos::FindFirst(name);
    return entry ? dos::Saturate(entry->size) : -1;
}

std::int32_t TotalSize(const std::string& folder, const std::vector<std::string>& names)
{
    // Summed in 64 bits, so the total cannot wrap before Saturate limits it.
    std::int64_t total = 0;
    for (const std::string& name : names)
        total += GetFileSize(folder + name);
    return dos::Saturate(total);
}

std::string LastDirName(const std::string& path)
{
    std::string folder = dos::AddBackslash(path);
    folder.pop_back();
    folder.erase(0, DriveLength);
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole rest is
    // returned.
    return folder.substr(folder.rfind('\\') + 1);
}

std::string ParentFolder(const std::string& folder)
{
    const std::string path = dos::AddBackslash(folder);
    // For "C:\A\B" this is 7 - 1 - 2 = 4 characters, "C:\A". The minimum keeps "C:" for a root.
    return dos::Cut(path, std::max(path.size() - LastDirName(path).size() - 2, DriveLength));
}

std::string CourseFolderIn(const std::string& folder, const std::string& courseId)
{
    return dos::SameText(LastDirName(folder), courseId) ? folder : dos::AddBackslash(folder) + courseId;
}

std::string DefaultBaseFolder(const std::string& programPath)
{
    const std::string path = dos::UpperCase(programPath);
    const std::size_t marker = path.rfind(R"(\REZERO\)");
    // A marker before position 2 would leave no room for the drive.
    const bool found = marker != std::string::npos && marker >= DriveLength;
    return dos::Cut(dos::Cut(path, found ? marker : DriveLength) + R"(\REZERO\QUVINST)", MaxPathLength);
}

} // namespace copy_utility
