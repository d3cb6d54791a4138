#pragma once

#include <chrono>

// The clean-up program builds this in too, and so has a busy flag of its own.
namespace copy_utility {

// True exactly while a Delay waits.
extern bool DelayBusy;

// Pauses for at least 100 ms while messages are processed, unless the application terminates first.
// It never nests: called while another Delay waits, it returns at once.
void Delay(std::chrono::milliseconds pause);

} // namespace copy_utility
