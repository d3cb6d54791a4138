#pragma once

#include "space_check/roomgagu.h"

#include <cstdint>
#include <string>

namespace space_check {

inline constexpr std::int32_t NotMeasured = 32768;

// By how many bytes the drive's free space drops when a small file is written into the directory: 0 when no
// drop is seen before the window's deadline, and negative when space was freed meanwhile.
// `writeable` tells whether that file could be written.
std::int32_t SectorSizeTest(const std::string& directory, bool& writeable, Troomgfrm& window);

} // namespace space_check
