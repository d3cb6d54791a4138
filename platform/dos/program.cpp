#include "platform/dos/program.h"

#include "platform/dos/handle.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/machine.h"
#include "platform/dos/paths.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace dos {
namespace {

namespace fs = std::filesystem;

constexpr int CannotStart = 2;

struct Program {
    fs::path hostFile;
    std::vector<std::string> commandLine{""};
};

Program& TheProgram()
{
    static Program program;
    return program;
}

FullPath OwnPath(const fs::path& hostFile)
{
    if (auto path = DrivePathOf(hostFile))
        return *path;
    FullPath path = Complete(TheMachine().windowsDirectory);
    path.levels.push_back(hostFile.filename());
    return path;
}

void EnterFirstFolder(FullPath ownPath)
{
    ownPath.levels.pop_back();
    std::error_code gone;
    const FullPath first = DrivePathOf(fs::current_path(gone)).value_or(ownPath);
    Current() = {first.drive, {{first.drive, first.levels}}};
    // A working directory on a medium would keep it from being unmounted.
    Checked(chdir("/"));
}

} // namespace

void Boot(int argc, const char* const* argv)
{
    try {
        Boot(fs::read_symlink("/proc/self/exe"), {argv + std::min(argc, 1), argv + argc});
    } catch (const std::exception& error) {
        StopAtStart(error.what());
    }
}

void Boot(const std::string& hostFile, std::vector<std::string> arguments)
{
    TheMachine() = LoadMachine();
    // Programs that this one starts begin in another folder, and must find the same PC from there.
    Checked(setenv("QUV_HOME", TheMachine().home.c_str(), 1));
    // Their exit codes would be lost if the signal were inherited as ignored.
    std::signal(SIGCHLD, SIG_DFL);

    const FullPath ownPath = OwnPath(hostFile);
    arguments.insert(arguments.begin(), ownPath.Text());
    TheProgram() = {hostFile, std::move(arguments)};
    EnterFirstFolder(ownPath);
}

void StopAtStart(const std::string& whatToMend)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, whatToMend.c_str());
    std::_Exit(CannotStart);
}

std::size_t ParamCount()
{
    return TheProgram().commandLine.size() - 1;
}

std::string ParamStr(std::size_t index)
{
    return index <= ParamCount() ? TheProgram().commandLine[index] : "";
}

std::string ProgramHostFolder()
{
    return TheProgram().hostFile.parent_path();
}

} // namespace dos
