#pragma once

#include "platform/dos/drives.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

// The PC as machine.ini describes it. For use inside platform/dos only.
namespace dos {

struct Drive {
    std::filesystem::path root;
    DriveType type = DriveType::Fixed;
    std::optional<std::int64_t> capacity;
    std::int64_t clusterSize = 512;
};

struct Machine {
    std::filesystem::path home;
    std::string windowsDirectory = R"(C:\WINDOWS)";
    std::string userName;
    std::string companyName;
    std::map<char, Drive> drives; // by upper-case letter
    bool makeFoldersOnFirstUse = false;
};

// Reads the PC that the environment names. Raises an Exception that says what to mend.
Machine LoadMachine();

// The PC that this program runs on.
Machine& TheMachine();

} // namespace dos
