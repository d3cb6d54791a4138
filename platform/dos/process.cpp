#include "platform/dos/process.h"

#include "platform/dos/errors.h"
#include "platform/dos/handle.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"
#include "platform/dos/scope_exit.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace dos {
namespace {

namespace fs = std::filesystem;

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::vector<std::string> SplitArguments(std::string_view parameters)
{
    std::vector<std::string> arguments;
    bool quoted = false;
    bool between = true;
    for (const char c : parameters) {
        if (IsBlank(c) && !quoted) {
            between = true;
            continue;
        }
        if (std::exchange(between, false))
            arguments.emplace_back();
        if (c == '"')
            quoted = !quoted;
        else
            arguments.back() += c;
    }
    return arguments;
}

std::vector<fs::path> SearchFolders()
{
    try {
        return {LocateFolder(TheMachine().windowsDirectory).path, ProgramHostFolder()};
    } catch (const EInOutError&) {
        return {ProgramHostFolder()};
    }
}

fs::path FindProgram(const std::string& program)
{
    if (!IsValidName(program))
        return Locate(program).path;
    for (const fs::path& folder : SearchFolders()) {
        for (const std::string& name : {program, program + ".EXE"}) {
            std::error_code ignored;
            if (const auto file = FindName(folder, name); file && fs::is_regular_file(*file, ignored))
                return *file;
        }
    }
    throw EInOutError(IoError::FileNotFound);
}

void Require(int errorNumber)
{
    if (errorNumber != 0)
        RaiseHostError(errorNumber);
}

} // namespace

std::string QuoteArgument(std::string_view argument)
{
    const std::string text(argument);
    return text.empty() || std::ranges::any_of(text, IsBlank) ? '"' + text + '"' : text;
}

Process::Process(const std::string& program, std::string_view parameters)
{
    std::string file = FindProgram(program);
    std::vector<std::string> arguments = SplitArguments(parameters);
    std::vector<char*> argv{file.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    Require(posix_spawn_file_actions_init(&actions));
    const ScopeExit releaseActions([&] { posix_spawn_file_actions_destroy(&actions); });
    Require(posix_spawn_file_actions_addchdir_np(&actions, fs::path(file).parent_path().c_str()));

    posix_spawnattr_t attributes;
    Require(posix_spawnattr_init(&attributes));
    const ScopeExit releaseAttributes([&] { posix_spawnattr_destroy(&attributes); });
    // Detached from the starter's terminal, which may close when the starter ends.
    Require(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID));

    Require(posix_spawn(&id_, file.c_str(), &actions, &attributes, argv.data(), environ));
}

bool Process::IsRunning()
{
    int status = 0;
    if (const pid_t ended = succeeded_ ? 0 : waitpid(id_, &status, WNOHANG); ended != 0)
        succeeded_ = ended == id_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return !succeeded_;
}

} // namespace dos
