/*
 * Translates the program's bytes, colours, fonts and letter-drawn pictures into toolkit values.
 * Text is tried as UTF-8 and, if that fails anywhere, read again as a whole in a single-byte code
 * page. UseClassicLook builds on the same conversions to set the style, palette and fonts of the
 * application and its tooltips.
 */
#include "platform/ui/screen.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStringDecoder>
#include <QToolTip>

namespace ui {
namespace {

QString FromWindows1252(std::string_view bytes)
{
    // The only bytes in which the code page differs from the first 256 code points.
    constexpr unsigned char FirstSpecial = 0x80;
    constexpr std::u16string_view Specials = u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
    QString text;
    for (const char c : bytes) {
        // A plain char may be signed, and bytes from 0x80 up would then be negative and miss the
        // table.
        const auto byte = static_cast<unsigned char>(c);
        const bool special = byte >= FirstSpecial && byte < FirstSpecial + Specials.size();
        // Byte 0x85 takes entry 5, the ellipsis. Byte 0xE9 lies beyond the table and becomes
        // U+00E9, an e with an acute accent.
        text += special ? Specials[byte - FirstSpecial] : char16_t{byte};
    }
    return text;
}

QColor PixelColor(char letter)
{
    switch (letter) {
    case 'K': return ToScreen(clBlack);
    case 'D': return ToScreen(clGray);
    case 'S': return ToScreen(clSilver);
    case 'W': return ToScreen(clWhite);
    case 'N': return ToScreen(clNavy);
    case 'B': return ToScreen(clBlue);
    case 'Y': return ToScreen(clYellow);
    case 'R': return {192, 0, 0};
    case 'G': return {0, 128, 0};
    default: return Qt::transparent;
    }
}

QPalette ClassicPalette()
{
    const QColor black = ToScreen(clBlack);
    const QColor gray = ToScreen(clGray);
    const QColor silver = ToScreen(clSilver);
    const QColor white = ToScreen(clWhite);
    // The arguments are window text, button, light, dark, mid, text, bright text, base and window.
    QPalette palette(black, silver, white, gray, gray, black, white, white, silver);
    palette.setColor(QPalette::Shadow, black);
    palette.setColor(QPalette::Highlight, ToScreen(clHighlight));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, black);
    // Follows the constructor, which gives disabled controls the same colours as enabled ones.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, gray);
    return palette;
}

} // namespace

QString ToScreen(std::string_view bytes)
{
    // Stateless makes a sequence that is cut off at the end count as an error, instead of being
    // kept back for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), std::ssize(bytes)));
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

QStringList ToScreen(const std::vector<std::string>& lines)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown += ToScreen(line);
    return shown;
}

QColor ToScreen(TColor color)
{
    return {color.red, color.green, color.blue};
}

QFont ToScreen(const TFont& font)
{
    const bool times = font.face == Typeface::TimesBold;
    QFont result(times ? "Liberation Serif" : "Liberation Sans");
    result.setStyleHint(times ? QFont::Serif : QFont::SansSerif);
    result.setBold(font.face != Typeface::SansSerif);
    // The layouts leave room for the narrow System font, and its substitute runs wider at the larger heights.
    constexpr int LargestAtFullHeight = 13;
    // A height of 14 becomes 13, while 13 and 12 stay as they are.
    result.setPixelSize(font.height > LargestAtFullHeight ? font.height - 1 : font.height);
    return result;
}

QPixmap ToScreen(const TPicture& picture)
{
    if (picture.rows.empty())
        return {};
    // The first row alone sets the width, so the others must match it. The format needs an alpha
    // channel for the transparent pixels.
    QImage image(
        static_cast<int>(picture.rows[0].size()), static_cast<int>(picture.rows.size()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    int y = 0;
    for (const std::string_view row : picture.rows) {
        int x = 0;
        for (const char letter : row)
            image.setPixelColor(x++, y, PixelColor(letter));
        ++y;
    }
    // Scaling does not smooth, so each letter becomes a square of one colour: 12 by 11 letters at
    // scale 2 give 24 by 22 pixels.
    return QPixmap::fromImage(image.scaled(image.size() * picture.scale));
}

void UseClassicLook()
{
    // The style goes first, so that the palette and font set after it have the last word.
    QApplication::setStyle("Windows");
    QApplication::setPalette(ClassicPalette());
    QApplication::setFont(ToScreen(TFont{}));
    // Tooltips have a palette and a font of their own.
    QToolTip::setPalette(ClassicPalette());
    QToolTip::setFont(ToScreen(TFont{Typeface::SansSerif, 12}));
}

} // namespace ui
