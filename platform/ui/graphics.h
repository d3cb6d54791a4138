#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

struct TColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clGray{128, 128, 128};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clSilver{192, 192, 192};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clYellow{255, 255, 0};
inline constexpr TColor clHighlight = clNavy;

// System exists only in bold.
enum class Typeface { System, SansSerif, SansSerifBold, TimesBold };

struct TFont {
    Typeface face = Typeface::System;
    int height = 14; // pixels
    TColor color = clBlack;
};

struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A picture as rows of equal length, one letter to a pixel. A blank is transparent; the colours are
// K black, D gray, S silver, W white, N navy, B blue, R red, G green, Y yellow.
struct TPicture {
    std::span<const std::string_view> rows{};
    int scale = 1;
};

} // namespace ui
