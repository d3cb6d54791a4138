/*
 * Starts a program and, if asked, waits for its end while the window stays responsive. A failed
 * start becomes an Exception, so OnPostShell is raised only after a successful one.
 */
#include "platform/components/shell.h"

#include "platform/dos/errors.h"
#include "platform/dos/process.h"
#include "platform/ui/application.h"

#include <algorithm>

namespace components {
namespace {

// FileNotFound is reported as 2, while SharingViolation, 32, is lowered to 31.
dos::Process Start(const std::string& command, const std::string& parameters)
{
    try {
        return {command, parameters};
    } catch (const dos::EInOutError& error) {
        // The result of a failed start is always below 32.
        const dos::IoError result = std::min(error.ErrorCode(), dos::IoError::GeneralFailure);
        throw dos::Exception("TWindowsShell: DoShell Result " + std::to_string(static_cast<int>(result)));
    }
}

} // namespace

void TWindowsShell::Execute()
{
    // Cleared first, so a failed start cannot leave the previous run's success standing.
    succeeded_ = false;
    if (OnExecute)
        OnExecute();
    dos::Process process = Start(Command, Parameters);
    statusPanel_.SetText("Started " + Command + " " + Parameters);
    if (flags_ == shlWaitTillDone) {
        while (process.IsRunning())
            ui::Application().ProcessMessages();
        succeeded_ = process.Succeeded();
        statusPanel_.SetText(Command + (succeeded_ ? " has finished" : " has failed"));
    }
    if (OnPostShell)
        OnPostShell();
}

} // namespace components
