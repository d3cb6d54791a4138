#pragma once

#include "space_check/roomgagu.h"

namespace space_check {

// Answers the request in quvSpMgr.ini, if there is one. An error is answered in the file too, as a course
// that does not fit; it raises only when that answer cannot be written either.
void CheckSpace(Troomgfrm& window);

} // namespace space_check
