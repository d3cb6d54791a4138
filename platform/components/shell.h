#pragma once

#include "platform/components/status_bar.h"

#include <string>

namespace components {

enum TShellFlags { shlReturnAtOnce, shlWaitTillDone };

// Starts another program. Whether its window opens minimised is for that program to decide.
class TWindowsShell {
public:
    TWindowsShell(TShellFlags flags, TtpStatusPanel& statusPanel) : flags_(flags), statusPanel_(statusPanel) {}

    // As dos::Process takes them: an argument that may hold a blank goes through dos::QuoteArgument.
    std::string Command;
    std::string Parameters;

    ui::TNotifyEvent OnExecute;
    ui::TNotifyEvent OnPostShell;

    // Raises OnExecute, starts the program, waits for it with shlWaitTillDone while messages are
    // processed, and raises OnPostShell. A program that cannot be started raises an Exception instead.
    void Execute();

    // Whether the program that was last waited for ended of its own accord with exit code 0.
    bool Succeeded() const { return succeeded_; }

private:
    TShellFlags flags_;
    TtpStatusPanel& statusPanel_;
    bool succeeded_ = false;
};

} // namespace components
