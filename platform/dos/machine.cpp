#include "platform/dos/machine.h"

#include "platform/dos/errors.h"
#include "platform/dos/file_reader.h"
#include "platform/dos/ini_text.h"
#include "platform/dos/numbers.h"
#include "platform/dos/paths.h"
#include "platform/dos/text.h"

#include <cstdlib>

namespace dos {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DefaultMachine = "[A]\nPath=a\nType=removable\nCapacity=1457664\n"
                                            "[C]\nPath=c\n";

fs::path FromEnvironment(const char* name)
{
    const char* const value = std::getenv(name);
    return value ? value : "";
}

fs::path HomeFolder()
{
    if (const fs::path home = FromEnvironment("QUV_HOME"); !home.empty())
        return fs::absolute(home);
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "quv";
    if (const fs::path user = FromEnvironment("HOME"); user.is_absolute())
        return user / ".local/share/quv";
    throw Exception("set QUV_HOME to the folder that describes the PC");
}

DriveType ReadType(const IniText& ini, const std::string& section)
{
    const std::string type = LowerCase(ini.Value(section, "Type").value_or("fixed"));
    if (type == "fixed")
        return DriveType::Fixed;
    if (type == "removable")
        return DriveType::Removable;
    if (type == "remote")
        return DriveType::Remote;
    if (type == "cdrom")
        return DriveType::CdRom;
    throw Exception("[" + section + "] Type must be fixed, removable, remote or cdrom");
}

std::optional<std::int64_t> ReadSize(const IniText& ini, const std::string& section, const std::string& key)
{
    const auto text = ini.Value(section, key);
    if (!text)
        return std::nullopt;
    const auto size = ParseInteger(*text);
    if (size.value_or(0) <= 0)
        throw Exception("[" + section + "] " + key + " must be a positive number of bytes");
    return size;
}

Drive ReadDrive(const IniText& ini, const std::string& section, const fs::path& home)
{
    const std::string path = ini.Value(section, "Path").value_or("");
    if (path.empty())
        throw Exception("[" + section + "] needs a Path, the folder of the drive's root");
    if (path.find('\0') != std::string::npos)
        throw Exception("[" + section + "] Path must not hold a NUL byte");
    Drive drive;
    drive.root = home / path;
    drive.type = ReadType(ini, section);
    drive.capacity = ReadSize(ini, section, "Capacity");
    drive.clusterSize = ReadSize(ini, section, "ClusterSize").value_or(drive.clusterSize);
    return drive;
}

void Describe(Machine& machine, const IniText& ini)
{
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string section{letter};
        if (ini.HasSection(section))
            machine.drives[letter] = ReadDrive(ini, section, machine.home);
    }
    machine.userName = ini.Value("Windows", "UserName").value_or("");
    machine.companyName = ini.Value("Windows", "CompanyName").value_or("");

    const std::string windows = ini.Value("Windows", "Directory").value_or(machine.windowsDirectory);
    if (!HasDrive(windows) || windows.substr(2, 1) != "\\")
        throw Exception(R"([Windows] Directory must be a full path, such as C:\WINDOWS)");
    if (const char drive = UpCase(windows[0]); !machine.drives.contains(drive))
        throw Exception(std::string("add a section [") + drive + "] for the drive of the Windows directory");
    machine.windowsDirectory = Cut(windows, std::max<std::size_t>(windows.find_last_not_of('\\') + 1, 3));
}

} // namespace

Machine LoadMachine()
{
    Machine machine;
    machine.home = HomeFolder();
    const fs::path file = machine.home / "machine.ini";
    try {
        std::error_code ignored;
        machine.makeFoldersOnFirstUse = fs::symlink_status(file, ignored).type() == fs::file_type::not_found;
        Describe(machine,
            IniText(
                machine.makeFoldersOnFirstUse ? std::string(DefaultMachine) : FileReader::OnHost(file).ReadToEnd()));
    } catch (const Exception& error) {
        throw Exception(file.string() + ": " + error.what());
    }
    return machine;
}

Machine& TheMachine()
{
    static Machine machine;
    return machine;
}

} // namespace dos
