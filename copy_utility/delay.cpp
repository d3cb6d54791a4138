/*
 * Waits by running a timer until its handler disables it at the first tick. DelayBusy is set for
 * just that time and turns away a second call made from a message handled meanwhile.
 */
#include "copy_utility/delay.h"

#include "platform/dos/scope_exit.h"
#include "platform/ui/timer.h"

#include <algorithm>

namespace copy_utility {
namespace {

constexpr std::chrono::milliseconds ShortestPause{100};

void DelayTimerFired(ui::TTimer& timer)
{
    timer.Disable();
}

} // namespace

bool DelayBusy = false;

void Delay(std::chrono::milliseconds pause)
{
    if (DelayBusy)
        return;
    ui::TTimer timer(std::max(pause, ShortestPause));
    DelayBusy = true;
    // Clears the flag however the wait ends; left set, it would make later calls return without
    // pausing.
    const dos::ScopeExit noLongerBusy([] { DelayBusy = false; });
    timer.OnTimer = [&timer] { DelayTimerFired(timer); };
    timer.RunUntilDisabled();
}

} // namespace copy_utility
