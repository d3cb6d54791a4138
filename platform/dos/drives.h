#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The PC's drives and the program's current drive and folders. A drive is named by its letter, in either case.
namespace dos {

enum class DriveType { None = 0, Removable = 2, Fixed = 3, Remote = 4, CdRom = 5 };

// The letters of all drives, ready or not, in lower case and in order.
std::string DriveLetters();

DriveType GetDriveType(char drive);

// Free bytes, or -1 when there is no such drive or it cannot be read. DiskFree saturates.
std::int64_t DiskFreeExact(char drive);
std::int32_t DiskFree(char drive);

char CurrentDrive();

// The full path of a drive's current folder, which is its root again once the folder has gone, as after a
// change of diskettes. Raises EInOutError when the drive does not exist or is not ready.
std::string GetDir(char drive);

// Makes a folder, and its drive, current. Raises EInOutError and changes nothing when it cannot be entered.
void ChDir(std::string_view path);

// The full path in upper case, without "." and ".." and without a final backslash except on a root.
// Raises EInOutError for a path that lies on no drive.
std::string ExpandFileName(std::string_view path);

} // namespace dos
