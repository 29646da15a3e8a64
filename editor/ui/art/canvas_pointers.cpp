/*
 * Builds the canvas mouse pointers from six character pictures with 32-character rows, one picture
 * per pointer number, in the order of the CanvasPointer values in tool_table.h. PointerArt hands
 * one picture to ImageFromArt, which answers both the image and its hot spot. Since the rows and
 * the size are all that ImageFromArt is given, each picture carries its own hot spot. The three
 * public functions share one range check and answer a fallback for any number outside the table
 * instead of indexing it. CanvasPointerCursors prepares every cursor at once for callers that
 * switch pointers by number.
 */
#include "editor/ui/art/canvas_pointers.h"

#include <QPixmap>

#include "common/widgets/ascii_art.h"

namespace glora {

namespace {

using PointerRows = const char* [kCanvasPointerSize];

// clang-format off
const PointerRows kPointerArt[kCanvasPointerCount] = {
    // La(0), frames, lines and shapes (cross hair; hot spot in the gap)
    {
        "................................",
        "................................",
        "..............www...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "................................",
        "..wwwwwwwwwww.....wwwwwwwwwww...",
        "..wkkkkkkkkkk..x..kkkkkkkkkkw...",
        "..wwwwwwwwwww.....wwwwwwwwwww...",
        "................................",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............wkw...............",
        "..............www...............",
        "................................",
        "................................",
        "................................",
    },
    // La(1), pencil (hot spot at the point)
    {
        "........................k.......",
        ".......................kpk......",
        "......................kpppk.....",
        ".....................kpppppk....",
        "....................kyppppppk...",
        "...................kyyyppppppk..",
        "..................kyyyyoppppppk.",
        ".................kyyyyoyyppppk..",
        "................kyyyyoyyyyppk...",
        "...............kyyyyoyyyyyyk....",
        "..............kyyyyoyyyyyyk.....",
        ".............kyyyyoyyyyyyk......",
        "............kyyyyoyyyyyyk.......",
        "...........kyyyyoyyyyyyk........",
        "..........kyyyyoyyyyyyk.........",
        ".........kyyyyoyyyyyyk..........",
        "........kyyyyoyyyyyyk...........",
        ".......kyyyyoyyyyyyk............",
        "......kyyyyoyyyyyyk.............",
        "......kfyyoyyyyyyk..............",
        ".....kfffoyyyyyyk...............",
        ".....kffffyyyyyk................",
        "....kffffffyyyk.................",
        "....kfffffffyk..................",
        "....kffffffkk...................",
        "...kfffffkk.....................",
        "..kkfffkk.......................",
        "..kkffk.........................",
        "..kkkk..........................",
        ".kkkkk..........................",
        "kX..............................",
        "................................",
    },
    // La(2), eraser (hot spot at the lower edge)
    {
        "................................",
        "................................",
        "................................",
        "....................k...........",
        "...................kbk..........",
        "..................kbbbk.........",
        ".................kbbbbbk........",
        "................kbbbbbbbk.......",
        "...............kbbbbbbbbbk......",
        "..............kbbbbbbbbbbbk.....",
        ".............kbbbbbbbbbbbbbk....",
        "............kpbbbbbbbbbbbbbbk...",
        "...........kpppbbbbbbbbbbbbbbk..",
        "..........kpppppbbbbbbbbbbbbk...",
        ".........kpppppppbbbbbbbbbbk....",
        "........kpppppppppbbbbbbbbk.....",
        ".......kpppppppppppbbbbbbk......",
        "......kpppppppppppppbbbbk.......",
        ".....kpppppppppppppppbbk........",
        "....kpppppppppppppppppk.........",
        "...kpppppppppppppppppk..........",
        "..kpppppppppppppppppk...........",
        "...kpppppppppppppppk............",
        "....kpppppppppppppk.............",
        ".....kpppppppppppk..............",
        "......kXppppppppk...............",
        ".......kpppppppk................",
        "........kpppppk.................",
        ".........kpppk..................",
        "..........kpk...................",
        "...........k....................",
        "................................",
    },
    // La(3), colour picker (hot spot at the tip)
    {
        "................................",
        "................................",
        "......................kkkkk.....",
        ".....................kkkkkkk....",
        "....................kkkkkkkkk...",
        "...................kkkkkkkkkkk..",
        "...................kkkkkkkkkkk..",
        "...................kkkkkkkkkkk..",
        "................k..kkkkkkkkkkk..",
        "...............kkk.kkkkkkkkkkk..",
        "..............kkkkk.kkkkkkkkk...",
        "...............kkkkk.kkkkkkk....",
        "................kkkkk.kkkkk.....",
        "................kkkkkk..........",
        "...............kwwkkkkk.........",
        "..............kwwwkkkkkk........",
        ".............kwwwk..kkk.........",
        "............kwwwk....k..........",
        "...........kwwwk................",
        "..........kwwwk.................",
        ".........kwwwk..................",
        "........kwwwk...................",
        ".......kwwwk....................",
        "......kwwwk.....................",
        ".....kwwwk......................",
        "....kwwwk.......................",
        "...kwwwk........................",
        "..kwwwk.........................",
        "...kwk..........................",
        "..k.k...........................",
        ".X..............................",
        "................................",
    },
    // La(4), fill (hot spot where the paint drips)
    {
        "................................",
        "................kkkkk...........",
        "..............kk.....kk.........",
        ".............k.........k........",
        "............k...........k.......",
        "............k...........k.......",
        ".................k..............",
        "................kwk.............",
        "...............kwwwk............",
        "..............kwwwwwk...........",
        ".............kwwwwwwwk..........",
        "............kwwwwwwwwwk.........",
        "...........kwwwwwwwwwwwk........",
        "..........kwwwwwwwwwwwwwk.......",
        ".........kwwwwwwwwwwwwwwwk......",
        "........nwwwwwwwwwwwwwwwwwk.....",
        ".......nbkwwwwwwwwwwwwwwwwwk....",
        "......nbn.kwwwwwwwwwwwwwwwwwk...",
        ".....nbbn..kwwwwwwwwwwwwwwwk....",
        "....nbbbn...kwwwwwwwwwwwwwk.....",
        "....nbbbn....kwwwwwwwwwwwk......",
        "....nbbbn.....kwwwwwwwwwk.......",
        "....nbbbn......kwwwwwwwk........",
        "....nbbbn.......kwwwwwk.........",
        "....nbbbn........kwwwk..........",
        "....nbbbn.........kwk...........",
        "....nbbbn..........k............",
        "....nbbbn.......................",
        ".....nbn........................",
        "......X.........................",
        "................................",
        "................................",
    },
    // La(5), move the selection (hot spot in the middle)
    {
        "................................",
        "...............k................",
        "..............kwk...............",
        ".............kwwwk..............",
        "............kwwwwwk.............",
        "...........kwwwwwwwk............",
        "..........kkkwwwwwkkk...........",
        ".............kwwwk..............",
        ".............kwwwk..............",
        ".............kwwwk..............",
        "......k......kwwwk......k.......",
        ".....kk......kwwwk......kk......",
        "....kwk......kwwwk......kwk.....",
        "...kwwwkkkkkkwwwwwkkkkkkwwwk....",
        "..kwwwwwwwwwwwwwwwwwwwwwwwwwk...",
        ".kwwwwwwwwwwwwwXwwwwwwwwwwwwwk..",
        "..kwwwwwwwwwwwwwwwwwwwwwwwwwk...",
        "...kwwwkkkkkkwwwwwkkkkkkwwwk....",
        "....kwk......kwwwk......kwk.....",
        ".....kk......kwwwk......kk......",
        "......k......kwwwk......k.......",
        ".............kwwwk..............",
        ".............kwwwk..............",
        ".............kwwwk..............",
        "..........kkkwwwwwkkk...........",
        "...........kwwwwwwwk............",
        "............kwwwwwk.............",
        ".............kwwwk..............",
        "..............kwk...............",
        "...............k................",
        "................................",
        "................................",
    },
};
// clang-format on

ArtImage PointerArt(int la) {
    // Turns the table entry into an image afresh on every call, with nothing cached, so a caller
    // that needs both the image and the hot spot should call it once, as CanvasPointer does. The
    // caller must have checked la with Valid first, because an index outside the table would read
    // past the end of kPointerArt.
    return ImageFromArt(kPointerArt[la], kCanvasPointerSize, kCanvasPointerSize);
}

// The single range check that the public functions use. For example, 5 passes, while -1 and
// kCanvasPointerCount fail and lead to the fallbacks below.
bool Valid(int la) {
    return la >= 0 && la < kCanvasPointerCount;
}

}  // namespace

// Answers a null QImage for an unknown number, which callers can test with isNull(). Making a
// QImage needs no GUI application object, unlike the pixmap-based cursors below.
QImage CanvasPointerImage(int la) {
    return Valid(la) ? PointerArt(la).image : QImage();
}

// The point (-1, -1) lies outside any picture, so it marks an unknown number; a valid number gives
// a point in the picture's own coordinates.
QPoint CanvasPointerHotSpot(int la) {
    return Valid(la) ? PointerArt(la).hotSpot : QPoint(-1, -1);
}

// Builds a new QCursor on every call, and CanvasPointerCursors calls it once per number to fill a
// whole set.
QCursor CanvasPointer(int la) {
    // An unknown number falls back to the standard arrow, so the canvas still has a usable
    // pointer.
    if (!Valid(la)) return QCursor(Qt::ArrowCursor);
    // One conversion feeds both the pixmap and the hot spot, so the two always come from the same
    // picture.
    const ArtImage art = PointerArt(la);
    // QPixmap::fromImage needs a QGuiApplication to exist, so this function and
    // CanvasPointerCursors can run only after the application object is built. The hot spot is
    // given in the pixmap's own pixels.
    return QCursor(QPixmap::fromImage(art.image), art.hotSpot.x(), art.hotSpot.y());
}

std::array<QCursor, kCanvasPointerCount> CanvasPointerCursors() {
    // A default-constructed QCursor is the arrow; the loop below replaces each one.
    std::array<QCursor, kCanvasPointerCount> all;
    // The loop covers exactly the range that Valid accepts, so every entry gets its own picture
    // and none keeps the arrow.
    for (int la = 0; la < kCanvasPointerCount; ++la)
        all[static_cast<std::size_t>(la)] = CanvasPointer(la);
    // Callers index the array by pointer number; for example, element 2 holds the cursor made from
    // the eraser picture.
    return all;
}

}  // namespace glora
