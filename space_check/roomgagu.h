#pragma once

#include "platform/ui/form.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"

#include <chrono>

namespace space_check {

// The "Space Check" box. It runs the check once, shortly after it is shown, and then ends the program.
class Troomgfrm : public ui::TForm {
public:
    Troomgfrm();

    ui::TTimer StartingGun{std::chrono::milliseconds(100)};
    ui::TPanel Panel1;
    ui::TTimer TotallyPaused{std::chrono::milliseconds(1600)};
    ui::TTimer LostCause{std::chrono::milliseconds(3500)};

    // Set for good once LostCause, which counts from the window's creation, has ticked.
    bool LostCauseFlag = false;

    void doQuitClick();

private:
    void FormCreate();
    void StartingGunTimer();
    void TotallyPausedTimer();
    void LostCauseTimer();
};

} // namespace space_check
