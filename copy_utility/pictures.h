/*
 * Shares the pictures with the window layout and the program start; each is defined once, in
 * pictures.cpp.
 */
#pragma once

#include "platform/ui/graphics.h"

namespace copy_utility {

extern const ui::TPicture Logo;
extern const ui::TPicture ProgramIcon;
extern const ui::TPicture NextGlyph;
extern const ui::TPicture PreviousGlyph;
extern const ui::TPicture ExitGlyph;
extern const ui::TPicture DestinationGlyph;

} // namespace copy_utility
