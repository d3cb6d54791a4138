/*
 * Wraps a Qt timer whose timeouts are dispatched to OnTimer, so a tick arrives only while messages
 * are being processed.
 */
#include "platform/ui/timer.h"

#include "platform/dos/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/peer.h"

#include <QTimer>

namespace ui {

struct TTimer::Clock : QTimer {};

TTimer::TTimer(std::chrono::milliseconds interval) : clock_(std::make_unique<Clock>())
{
    // The default kind of timer may tick early.
    clock_->setTimerType(Qt::PreciseTimer);
    clock_->setInterval(interval);
    QObject::connect(clock_.get(), &QTimer::timeout, [this] { Dispatch(OnTimer); });
}

TTimer::~TTimer() = default;

bool TTimer::Enabled() const
{
    return clock_->isActive();
}

void TTimer::Enable()
{
    if (!Enabled())
        clock_->start();
    // Qt gives a running timer a positive id, so any other value means that the start has failed.
    if (clock_->timerId() <= 0)
        throw dos::Exception("Not enough timers available");
}

void TTimer::Disable() noexcept
{
    clock_->stop();
}

void TTimer::RunUntilDisabled()
{
    Enable();
    // The state is tested before each round, so a handler that calls Disable ends the loop.
    while (Enabled() && !Application().Terminated())
        Application().ProcessMessages();
}

} // namespace ui
