#pragma once

#include "platform/ui/graphics.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <string_view>

// The layer's texts, colours, fonts and pictures in the toolkit's terms. For use inside platform/ui only.
namespace ui {

// Valid UTF-8 as such, anything else as Windows-1252.
QString ToScreen(std::string_view bytes);

QColor ToScreen(TColor color);
QFont ToScreen(const TFont& font);
QPixmap ToScreen(const TPicture& picture);

// The classic style with a fixed palette, whatever the desktop's theme.
void UseClassicLook();

} // namespace ui
