#pragma once

#include "platform/ui/control.h"

#include <cstdint>

namespace ui {

// A vertical bar that fills from 0 to its maximum. It repaints itself at once whenever a value changes.
class TGauge : public TControl {
public:
    TGauge();

    // A new maximum never changes the position. With a maximum of 0 the bar stays empty.
    std::int32_t MaxValue() const { return maxValue_; }
    void SetMaxValue(std::int32_t value);

    // A position below 0 or above the maximum is ignored.
    std::int32_t Progress() const { return progress_; }
    void SetProgress(std::int32_t value);

private:
    void Show();

    std::int32_t maxValue_ = 0;
    std::int32_t progress_ = 0;
};

} // namespace ui
