/*
 * Declares pictures that exist once in the program and are shared by all code that includes them.
 */
#pragma once

#include "platform/ui/graphics.h"

namespace ui {

extern const TPicture OkGlyph;
extern const TPicture CancelGlyph;
extern const TPicture CloseGlyph;
extern const TPicture ClosedFolderGlyph;
extern const TPicture OpenFolderGlyph;
extern const TPicture DisketteGlyph;
extern const TPicture HardDiskGlyph;

} // namespace ui
