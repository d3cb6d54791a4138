#pragma once

#include <string>
#include <string_view>

// The names of files that are being written. For use inside platform/dos only.
namespace dos {

// A name that no other save has, on this PC or another. It is a valid 8.3 name, so it can be made on any diskette.
std::string NewTemporaryName();

// The extension of such a name is a check sum of the rest, so a user's file that merely looks like one is none.
bool IsTemporaryName(std::string_view name);

} // namespace dos
