/*
 * Holds the logo, the program icon and the button glyphs as rows of text, one character to a dot,
 * and builds a TPicture from each set. The rows are compile-time constants, so they are ready
 * before the pictures are constructed at program start. Within a picture the rows have the same
 * length, and spaces fill out the short ones. The number of rows is deduced, so a row can be added
 * without changing a count.
 */
#include "copy_utility/pictures.h"

#include <array>

namespace copy_utility {
namespace {

// A diskette of 33 by 33 characters, with QUV spelled on its label in the letter N. The spaces
// that end the first two rows cut off the upper right corner.
constexpr auto LogoRows = std::to_array<std::string_view>({
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW  ",
    "WKKKKKKSSSSSSSSSSSSSSSSSSKKKKKKW ",
    "WKKKKKKSSSSSSSSSSSSKKKKSSKKKKKKKW",
    "WKKKKKKSSSSSSSSSSSSKKKKSSKKKKKKKW",
    "WKKKKKKSSSSSSSSSSSSKKKKSSKKKKKKKW",
    "WKKKKKKSSSSSSSSSSSSKKKKSSKKKKKKKW",
    "WKKKKKKSSSSSSSSSSSSKKKKSSKKKKKKKW",
    "WKKKKKKSSSSSSSSSSSSKKKKSSKKKKKKKW",
    "WKKKKKKSSSSSSSSSSSSKKKKSSKKKKKKKW",
    "WKKKKKKSSSSSSSSSSSSSSSSSSKKKKKKKW",
    "WKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKW",
    "WKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKW",
    "WKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKW",
    "WKKRRRRRRRRRRRRRRRRRRRRRRRRRRRKKW",
    "WKKRRRRRRRRRRRRRRRRRRRRRRRRRRRKKW",
    "WKKWWWWWWWWWWWWWWWWWWWWWWWWWWWKKW",
    "WKKWWWWWWWWWWWWWWWWWWWWWWWWWWWKKW",
    "WKKWWWWWWWWWWWWWWWWWWWWWWWWWWWKKW",
    "WKKWWWNNNNNWWNNWWWNNWNNWWWNNWWKKW",
    "WKKWWNNWWWNNWNNWWWNNWNNWWWNNWWKKW",
    "WKKWWNNWWWNNWNNWWWNNWNNWWWNNWWKKW",
    "WKKWWNNWWWNNWNNWWWNNWNNWWWNNWWKKW",
    "WKKWWNNWWWNNWNNWWWNNWWNNWNNWWWKKW",
    "WKKWWNNWNWNNWNNWWWNNWWNNWNNWWWKKW",
    "WKKWWNNWWNNNWNNWWWNNWWWNNNWWWWKKW",
    "WKKWWWNNNNNWWWNNNNNWWWWNNNWWWWKKW",
    "WKKWWWWWWWNNWWWWWWWWWWWWWWWWWWKKW",
    "WKKWWWWWWWWWWWWWWWWWWWWWWWWWWWKKW",
    "WKKWWWWWWWWWWWWWWWWWWWWWWWWWWWKKW",
    "WKKWWWWWWWWWWWWWWWWWWWWWWWWWWWKKW",
    "WKKWWWWWWWWWWWWWWWWWWWWWWWWWWWKKW",
    "WKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKW",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
});

// A smaller diskette of 16 by 16 characters, drawn separately and not scaled down from the logo,
// so a change to one does not reach the other.
constexpr auto ProgramIconRows = std::to_array<std::string_view>({
    "WWWWWWWWWWWWWWW ",
    "WKKKSSSSSSSSKKKW",
    "WKKKSSSSSKKSKKKW",
    "WKKKSSSSSKKSKKKW",
    "WKKKSSSSSKKSKKKW",
    "WKKKSSSSSSSSKKKW",
    "WKKKKKKKKKKKKKKW",
    "WKYYYYYYYYYYYYKW",
    "WKYYYYYYYYYYYYKW",
    "WKYNNNNNNNNNNYKW",
    "WKYYYYYYYYYYYYKW",
    "WKYNNNNNNNYYYYKW",
    "WKYYYYYYYYYYYYKW",
    "WKYYYYYYYYYYYYKW",
    "WKYYYYYYYYYYYYKW",
    "WWWWWWWWWWWWWWWW",
});

// An arrow to the right, 14 characters wide and 11 rows high.
constexpr auto NextGlyphRows = std::to_array<std::string_view>({
    "        K     ",
    "        KK    ",
    "        KBK   ",
    "  KKKKKKKBBK  ",
    "  KBBBBBBBBBK ",
    "  KBBBBBBBBBBK",
    "  KBBBBBBBBBK ",
    "  KKKKKKKBBK  ",
    "        KBK   ",
    "        KK    ",
    "        K     ",
});

// The mirror image of NextGlyphRows, row by row; edit the two together to keep them a pair.
constexpr auto PreviousGlyphRows = std::to_array<std::string_view>({
    "     K        ",
    "    KK        ",
    "   KBK        ",
    "  KBBKKKKKKK  ",
    " KBBBBBBBBBK  ",
    "KBBBBBBBBBBK  ",
    " KBBBBBBBBBK  ",
    "  KBBKKKKKKK  ",
    "   KBK        ",
    "    KK        ",
    "     K        ",
});

// An arrow that leaves through the gap in the right side of a frame.
constexpr auto ExitGlyphRows = std::to_array<std::string_view>({
    "KKKKKKKK         ",
    "KWWWWWWK         ",
    "KWWWWWWK  R      ",
    "KWWWWWWW  RR     ",
    "KWWWWWWW  RRR    ",
    "KWWRRRRRRRRRRR   ",
    "KWWRRRRRRRRRRRR  ",
    "KWWRRRRRRRRRRR   ",
    "KWWWWWWW  RRR    ",
    "KWWWWWWW  RR     ",
    "KWWWWWWK  R      ",
    "KWWWWWWK         ",
    "KKKKKKKK         ",
});

// An arrow that points down into a folder.
constexpr auto DestinationGlyphRows = std::to_array<std::string_view>({
    "       GGG      ",
    "       GGG      ",
    " KKKK  GGG      ",
    "KYYYYGGGGGGG    ",
    "KKKKKKGGGGGKKK  ",
    "KYYYYYYGGGYYYK  ",
    "KYYYYYYYGYYYYK  ",
    "KYYYYYYYYYYYYK  ",
    "KYYYYYYYYYYYYK  ",
    "KYYYYYYYYYYYYK  ",
    "KYYYYYYYYYYYYK  ",
    "KKKKKKKKKKKKKK  ",
});

} // namespace

// A const object is local to its file by default. The extern declarations in the included header
// are what let other files link to these.
const ui::TPicture Logo{LogoRows, 2};
const ui::TPicture ProgramIcon{ProgramIconRows, 2};
const ui::TPicture NextGlyph{NextGlyphRows};
const ui::TPicture PreviousGlyph{PreviousGlyphRows};
const ui::TPicture ExitGlyph{ExitGlyphRows};
const ui::TPicture DestinationGlyph{DestinationGlyphRows};

} // namespace copy_utility
