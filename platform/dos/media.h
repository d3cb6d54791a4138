#pragma once

#include "platform/dos/machine.h"

#include <cstdint>

// What is in a drive at this moment. For use inside platform/dos only.
namespace dos {

// Raises EInOutError when there is no such drive or it is not ready.
const Drive& ReadyDrive(char letter);

// Raises EInOutError when the medium cannot be read.
std::int64_t FreeBytes(const Drive& drive);

// The size of the largest new file that the drive's Capacity allows. Without one, the host sets the limit.
std::int64_t RoomForFile(const Drive& drive);

} // namespace dos
