#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The running program: how it comes onto the PC, and its command line.
namespace dos {

// The first call of every main. When the PC makes no sense, it stops the program as StopAtStart does.
void Boot(int argc, const char* const* argv);

// Loads the PC for the program in a host file, and takes the host's working directory off any drive.
// Raises an Exception that says what to mend.
void Boot(const std::string& hostFile, std::vector<std::string> arguments);

// One line on standard error, and exit code 2.
[[noreturn]] void StopAtStart(const std::string& whatToMend);

std::size_t ParamCount();

// 0 is the drive path of the program's own file. An argument that was not given is empty.
std::string ParamStr(std::size_t index);

// The host folder of the program's own file. For use inside platform/dos only.
std::string ProgramHostFolder();

} // namespace dos
