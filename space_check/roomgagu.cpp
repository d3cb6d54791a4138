/*
 * Builds the small status box and connects its timers to their handlers. The first tick of
 * StartingGun runs the whole check and then terminates the application. The other two timers serve
 * the sector-size measurement, which processes messages while it waits for them.
 */
#include "space_check/roomgagu.h"

#include "platform/dos/scope_exit.h"
#include "platform/ui/application.h"
#include "space_check/check_space.h"

namespace space_check {

using namespace ui;

Troomgfrm::Troomgfrm()
    : TForm({.name = "roomgfrm",
        .caption = "Space Check",
        .bounds = {0, 0, 326, 85},
        .color = clSilver,
        .border = bsDialog,
        .style = fsStayOnTop,
        .position = poScreenCenter})
{
    Panel1.Place(*this, "Panel1", {25, 20, 273, 41},
        {.text = "Checking for space on selected drive...", .font = {Typeface::TimesBold, 13}});
    Panel1.SetBevels({.inner = bvLowered, .width = 2});

    OnCreate = [this] { FormCreate(); };
    StartingGun.OnTimer = [this] { StartingGunTimer(); };
    TotallyPaused.OnTimer = [this] { TotallyPausedTimer(); };
    LostCause.OnTimer = [this] { LostCauseTimer(); };
    LostCause.Enable();
}

void Troomgfrm::doQuitClick()
{
    Close();
}

void Troomgfrm::FormCreate()
{
    StartingGun.Enable();
    LostCauseFlag = false;
}

void Troomgfrm::StartingGunTimer()
{
    // Disabled first, because the check processes messages: a second tick would start another
    // check inside the running one.
    StartingGun.Disable();
    // Also after an error, once its box has been closed: the caller is waiting for the program to end.
    const dos::ScopeExit quit([] { Application().Terminate(); });
    CheckSpace(*this);
}

void Troomgfrm::TotallyPausedTimer()
{
    // This ends the RunUntilDisabled loop in SectorSizeTest.
    TotallyPaused.Disable();
}

void Troomgfrm::LostCauseTimer()
{
    // PollForChange stops waiting once it sees this flag.
    LostCauseFlag = true;
    LostCause.Disable();
}

} // namespace space_check
