#pragma once

#include "platform/dos/ini_file.h"

#include <string>

namespace cleanup {

// Takes a course out of [STACK] and numbers the others from 1. The section is replaced in one step,
// so after any failure it is the old list or the new one.
void RemoveFromStack(const dos::TIniFile& ini, const std::string& courseId);

} // namespace cleanup
