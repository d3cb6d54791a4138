#pragma once

#include "platform/dos/drives.h"
#include "platform/dos/ini_file.h"

#include <cstdint>
#include <optional>
#include <string>

// None of these raises: each reports a failure in a box that names it, and then returns.
namespace space_check {

std::string GetWinDir();

// False, without a message, when there is no request file.
bool OpenSpMgrIni(std::optional<dos::TIniFile>& ini);

dos::DriveType GetTypeOFDrive(char drive);

// -1 when no file matches.
std::int64_t GetFileSize(const std::string& name);

} // namespace space_check
