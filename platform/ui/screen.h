#pragma once

#include "platform/ui/graphics.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// The layer's texts, colours, fonts and pictures in the toolkit's terms. For use inside platform/ui only.
namespace ui {

// Valid UTF-8 as such, anything else as Windows-1252.
QString ToScreen(std::string_view bytes);

QStringList ToScreen(const std::vector<std::string>& lines);
QColor ToScreen(TColor color);
QFont ToScreen(const TFont& font);
QPixmap ToScreen(const TPicture& picture);

// The classic style with a fixed palette, whatever the desktop's theme.
void UseClassicLook();

} // namespace ui
