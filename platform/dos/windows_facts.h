#pragma once

#include <chrono>
#include <string>

// What the Windows installation of the PC says about itself.
namespace dos {

// Without a final backslash, unless it is the root of a drive.
std::string GetWindowsDirectory();

std::string RegisteredUserName();
std::string RegisteredCompanyName();

// By the local clock.
std::chrono::year_month_day Today();

// In the short date format of WIN.INI; as 3/7/98 where that says nothing or cannot be read.
std::string DateToStr(std::chrono::year_month_day date);

} // namespace dos
