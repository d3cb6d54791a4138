#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dos {

// The text that arrives as exactly this argument: in double quotes when it is empty or holds a blank.
std::string QuoteArgument(std::string_view argument);

// Another program. It begins in its own folder and outlives both this object and its starter.
class Process {
public:
    // `program` is a drive path, or a bare name that is looked up, with or without .EXE, in the Windows
    // directory and then beside the running program. `parameters` is split at blanks outside double quotes.
    // Raises EInOutError when the program cannot be started.
    Process(const std::string& program, std::string_view parameters);

    bool IsRunning();

    // Whether it has been seen to end of its own accord with exit code 0.
    bool Succeeded() const { return succeeded_.value_or(false); }

private:
    int id_ = 0;
    std::optional<bool> succeeded_;
};

} // namespace dos
