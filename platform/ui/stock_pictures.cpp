/*
 * Defines small fixed pictures as rows of letters, so that each drawing can be seen and edited in
 * the source. The number of rows gives the height and the length of a row the width. The pictures
 * at the end hold spans over these arrays, not copies, so the arrays must keep their static
 * lifetime.
 */
#include "platform/ui/stock_pictures.h"

#include <array>

namespace ui {
namespace {

// A green tick with a black shadow, 16 by 12 pixels. to_array counts the rows, so adding one needs
// no size changed.
constexpr auto OkGlyphRows = std::to_array<std::string_view>({
    "            GG  ",
    "           GGG  ",
    "          GGGK  ",
    "         GGGK   ",
    "        GGGK    ",
    "GG     GGGK     ",
    "GGG   GGGK      ",
    "KGGG GGGK       ",
    " KGGGGGK        ",
    "  KGGGK         ",
    "   KGK          ",
    "    K           ",
});

// The cross is 12 pixels wide in rows of 15. The blank columns count towards the width, so a
// centred picture shows it left of the middle.
constexpr auto CancelGlyphRows = std::to_array<std::string_view>({
    "RR        RR   ",
    "RRR      RRR   ",
    " RRR    RRR    ",
    "  RRR  RRR     ",
    "   RRRRRR      ",
    "    RRRR       ",
    "    RRRR       ",
    "   RRRRRR      ",
    "  RRR  RRR     ",
    " RRR    RRR    ",
    "RRR      RRR   ",
    "RR        RR   ",
});

// An open door in navy, whose one yellow pixel is the knob.
constexpr auto CloseGlyphRows = std::to_array<std::string_view>({
    "KKKKKKKKKKK   ",
    "KNNNKKWWWWK   ",
    "KNNNNNKWWWK   ",
    "KNNNNNKWWWK   ",
    "KNNNNNKWWWK   ",
    "KNNNNNKWWWK   ",
    "KNNNNNKWWWK   ",
    "KNNNYNKWWWK   ",
    "KNNNNNKWWWK   ",
    "KNNNNNKWWWK   ",
    "KNNNNNKWWWK   ",
    "KNNNNNKWWWK   ",
    "KKKNNNKKKKK   ",
    "   KKKK       ",
});

// Has the same 15 by 11 pixels as the open folder, so one can replace the other without a shift.
constexpr auto ClosedFolderGlyphRows = std::to_array<std::string_view>({
    " KKKKK         ",
    "KYYYYYK        ",
    "KKKKKKKKKKKKKK ",
    "KYYYYYYYYYYYYK ",
    "KYYYYYYYYYYYYK ",
    "KYYYYYYYYYYYYK ",
    "KYYYYYYYYYYYYK ",
    "KYYYYYYYYYYYYK ",
    "KYYYYYYYYYYYYK ",
    "KYYYYYYYYYYYYK ",
    "KKKKKKKKKKKKKK ",
});

constexpr auto OpenFolderGlyphRows = std::to_array<std::string_view>({
    " KKKK          ",
    "KWWWWK         ",
    "KWWWWWKKKKKK   ",
    "KWWWWWWWWWWK   ",
    "KWWKKKKKKKKKKKK",
    "KWWKYYYYYYYYYYK",
    "KWKYYYYYYYYYYK ",
    "KWKYYYYYYYYYYK ",
    "KKYYYYYYYYYYK  ",
    "KKYYYYYYYYYYK  ",
    "KKKKKKKKKKKK   ",
});

// The blank at the end of the first row cuts off the corner.
constexpr auto DisketteGlyphRows = std::to_array<std::string_view>({
    "KKKKKKKKKKK ",
    "KNNSSSSDSNNK",
    "KNNSSSSDSNNK",
    "KNNSSSSSSNNK",
    "KNNNNNNNNNNK",
    "KNWWWWWWWWNK",
    "KNWDDDDDDWNK",
    "KNWWWWWWWWNK",
    "KNWDDDDDDWNK",
    "KNWWWWWWWWNK",
    "KKKKKKKKKKKK",
});

// Only 7 rows high, with two green pixels as its light.
constexpr auto HardDiskGlyphRows = std::to_array<std::string_view>({
    " KKKKKKKKKKKKK ",
    "KWWWWWWWWWWWWWK",
    "KSSSSSSSSSSSSSK",
    "KSSSSSSSSSSGGSK",
    "KSDDDDDDDSSSSSK",
    "KSSSSSSSSSSSSSK",
    " KKKKKKKKKKKKK ",
});

} // namespace

// A const object is private to its source file by default. The extern declarations in the included
// header make these visible elsewhere.
const TPicture OkGlyph{OkGlyphRows};
const TPicture CancelGlyph{CancelGlyphRows};
const TPicture CloseGlyph{CloseGlyphRows};
const TPicture ClosedFolderGlyph{ClosedFolderGlyphRows};
const TPicture OpenFolderGlyph{OpenFolderGlyphRows};
const TPicture DisketteGlyph{DisketteGlyphRows};
const TPicture HardDiskGlyph{HardDiskGlyphRows};

} // namespace ui
