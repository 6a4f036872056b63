// The gallery (ym-gallery): one page per area of the library, Page Up and
// Page Down (and the number keys) to move between them, a header naming the
// page and a caption naming the calls that draw it. The pages draw inside
// the page area between the two bands.
#pragma once

#include <cstdint>

#include "shell/program.h"

inline constexpr int kGallerySize = 400;  // the screen is a square
inline constexpr int kPageTop = 20;       // the header band is above
inline constexpr int kPageBottom = 380;   // the caption band is below

// One page. Adding a page: a file in gallery/pages/ that defines its Page,
// and one row in the table of gallery/page_table.cpp.
struct Page {
    const char* title;  // what the page shows: the header
    const char* calls;  // the calls that draw it: the caption
    // The page is shown: loads what it needs on its first entry and starts
    // what it runs. May be null.
    void (*enter)();
    // One frame: the gallery has cleared the screen; it prints the bands and
    // presents afterwards. The clip window is the page area (set when the
    // page is entered): a page that changes it for a drawing sets it back,
    // unless moving it is what the page shows.
    void (*frame)();
    // Another page is chosen: stops what the page started. May be null.
    void (*leave)();
    // True when the page works on what the last frame left on the screen
    // (the gallery then does not clear it).
    bool keepsScreen;
};

// The pages in the order Page Up and Page Down walk them.
extern const Page* const kPages[];
extern const int kPageCount;

// The key pressed since the last frame, 0 when none; keys reach it also
// while the view-scroll mode takes them from the game.
int PressedKey();
// The page shown, from 0.
int CurrentPage();
// Leaves the page shown and enters page `index` (from 0); other indexes
// are ignored.
void ShowPage(int index);

// The image object of one of the gallery's pictures, loaded (black as the
// colour key) on its first use and shared by every page after that; 0 when
// it cannot be loaded (the load has reported it).
int Picture(const char* file);

// A page cut into columns x rows equal cells, one call shown in each, in
// reading order: each drawing gets the top-left corner of its cell inside a
// margin of kCellMargin, and is clipped to its cell.
inline constexpr int kCellMargin = 6;
using CellDrawing = void (*)(int x, int y);
void DrawCells(const CellDrawing* drawings, int count, int columns, int rows);

// The back surface's pixel value for a colour 0xRRGGBB (for the fills).
std::uint32_t PixelOf(std::uint32_t rgb);
// Light checks of 16 pixels over a rectangle, so keyed copies, holes and
// tints stand out.
void DrawChecks(int left, int top, int right, int bottom);

// The screen, the first page (the number on the command line, else 1) and
// the gallery's scene.
void GalleryInit();
// Scene 1: the page keys, the page's frame, the bands, the present.
void GalleryScene();

extern const ProgramDescription kGalleryProgram;
