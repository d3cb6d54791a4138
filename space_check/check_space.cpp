#include "space_check/check_space.h"

#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/numbers.h"
#include "platform/dos/text.h"
#include "space_check/routines.h"
#include "space_check/sector_size.h"

namespace space_check {
namespace {

constexpr std::int32_t Kilobyte = 1024;
constexpr const char* NoDirectory = "?";
constexpr const char* LargestClass = "32";

// The label of an allocation-unit class, which also ends its keys in [Sizes].
std::string ClassOf(std::int32_t allocationUnit)
{
    if (allocationUnit <= 4 * Kilobyte)
        return "1";
    if (allocationUnit <= 8 * Kilobyte)
        return "8";
    return allocationUnit <= 16 * Kilobyte ? "16" : LargestClass;
}

// The state of one check. Space is counted in kilobytes.
struct Check {
    const dos::TIniFile& ini;
    std::string userDirectory = NoDirectory;
    std::string sizeLabel = LargestClass;
    bool created = false;
    bool writeable = true;

    void Answer(Troomgfrm& window);
    void AnswerWithFailure() const;

    std::string DriveKey() const;
    std::int32_t ReportFreeSpace() const;
    void EnterUserDirectory();
    void RemoveUserDirectory() const;
    std::int32_t SpaceNeeded() const;
};

void Check::Answer(Troomgfrm& window)
{
    if (std::string requested = ini.ReadString("OverRide", "UserDirectory", ""); !requested.empty())
        userDirectory = std::move(requested);
    const std::int32_t freeSpace = ReportFreeSpace();

    EnterUserDirectory();
    if (writeable)
        dos::Succeeds([&] { sizeLabel = ClassOf(SectorSizeTest(userDirectory, writeable, window)); });
    ini.WriteBool("Results", "WRITEABLE", writeable);
    ini.WriteString("Results", "SectorSize", sizeLabel);
    ini.WriteString("SectorSize", DriveKey(), sizeLabel);

    const std::int32_t spaceNeeded = SpaceNeeded();
    ini.WriteInteger("Results", "SpaceNeeded", spaceNeeded);
    const bool foundSpace = spaceNeeded <= freeSpace;
    if (created && writeable && !foundSpace)
        RemoveUserDirectory();
    ini.WriteBool("Results", "FoundSpace", foundSpace);
}

void Check::AnswerWithFailure() const
{
    // On a full drive the next entries may find no room, and an older yes must not outlast them.
    if (ini.ReadInteger("Results", "FoundSpace", 0) != 0)
        ini.WriteBool("Results", "FoundSpace", false);
    ini.WriteString("SectorSize", DriveKey(), LargestClass);
    ini.WriteString("OverRide", "SectorSize", sizeLabel);
    ini.WriteBool("Results", "WRITEABLE", writeable);
    ini.WriteBool("Results", "FoundSpace", false);
}

// The directory's first character as it was read, unless no key can be made of it.
std::string Check::DriveKey() const
{
    const std::string key = dos::Cut(userDirectory, 1);
    return dos::IsIniKey(key) ? key : NoDirectory;
}

// Only drives of the types F, H and N are measured; any other counts as full.
std::int32_t Check::ReportFreeSpace() const
{
    const std::string drive = dos::UpperCase(DriveKey());
    if (ini.ReadString("DriveType", drive, "X").find_first_of("FHN") != 0)
        return 0;
    const std::int32_t freeSpace = dos::DiskFree(drive.front()) / Kilobyte;
    ini.WriteInteger("FreeSpace", drive, freeSpace);
    ini.WriteInteger("Results", "FreeSpace", freeSpace);
    return freeSpace;
}

void Check::EnterUserDirectory()
{
    if (dos::Succeeds([this] { dos::ChDir(userDirectory); }))
        return;
    created = writeable = dos::Succeeds([this] {
        dos::MkDir(userDirectory);
        dos::ChDir(userDirectory);
    });
}

// It is the current folder, and cannot be removed as long as it is.
void Check::RemoveUserDirectory() const
{
    dos::Succeeds([] {
        const std::string folder = dos::ExpandFileName(".");
        dos::ChDir("\\");
        dos::RmDir(folder);
    });
}

// Each part is cut to whole kilobytes by itself.
std::int32_t Check::SpaceNeeded() const
{
    const auto size = [this](const char* key) { return ini.ReadInteger("Sizes", key + sizeLabel, -1) / Kilobyte; };
    const auto saysNo = [this](const char* key) { return dos::SameText(ini.ReadString("Settings", key, "No"), "NO"); };

    std::int64_t needed = size("COURSESPACE");
    if (saysNo("EXINSTALL") && !saysNo("ADDINGTOSUITE"))
        needed += size("ROOTSPACE");
    if (const std::string extraFile = ini.ReadString("Settings", "OHNAME", ""); dos::FileExists(extraFile))
        needed += GetFileSize(extraFile) / Kilobyte;
    return dos::Saturate(needed);
}

} // namespace

void CheckSpace(Troomgfrm& window)
{
    std::optional<dos::TIniFile> ini;
    if (!OpenSpMgrIni(ini))
        return;
    Check check{*ini};
    if (!dos::Succeeds([&] { check.Answer(window); }))
        check.AnswerWithFailure();
}

} // namespace space_check
