#pragma once

#include <string>

// The clean-up program builds this in too, so that both sides of the hand-over accept the same ids.
namespace copy_utility {

// Paths and a section name are built from a course id, so it must be one plain folder name, and not the
// name of one of the status file's own sections. With a blank at either end it would name another course's section.
bool IsCourseId(const std::string& text);

} // namespace copy_utility
