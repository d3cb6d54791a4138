#pragma once

#include "platform/ui/control.h"

#include <chrono>
#include <memory>

namespace ui {

// Ticks each time its interval has passed, while it is enabled and messages are handled. It starts out disabled.
class TTimer {
public:
    explicit TTimer(std::chrono::milliseconds interval);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    ~TTimer();

    TNotifyEvent OnTimer;

    // Enabling a timer that runs does not restart it. Raises an Exception when no timer can be had.
    bool Enabled() const;
    void Enable();
    void Disable() noexcept;

    // Enables the timer, and processes messages until a handler disables it or the application terminates.
    void RunUntilDisabled();

private:
    struct Clock;
    std::unique_ptr<Clock> clock_;
};

} // namespace ui
