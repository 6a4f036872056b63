// Clip-window wipes: the state machine that opens or closes the clip window
// a few pixels every frame.
#include "lib/effects/wipes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "lib/draw/draw_state.h"
#include "lib/effects/channels.h"
#include "lib/system/app_state.h"

namespace ymDraw {

namespace {

constexpr int kOpening = 1;
constexpr int kClosing = 2;
constexpr int kClosed = -1;
constexpr std::int64_t kLargestStep = 1 << 30;

// The clip window, worked on in 64 bits so that no step can wrap an edge.
struct Edges {
    std::int64_t left, top, right, bottom;
};

Edges Saved() {
    return {Wipe.savedLeft, Wipe.savedTop, Wipe.savedRight, Wipe.savedBottom};
}

Edges Current() {
    return {clipLeft, clipTop, clipRight, clipBottom};
}

// Every edge stays between the saved ones, so it fits 32 bits again.
void SetCurrent(const Edges& e) {
    clipLeft = static_cast<std::int32_t>(e.left);
    clipTop = static_cast<std::int32_t>(e.top);
    clipRight = static_cast<std::int32_t>(e.right);
    clipBottom = static_cast<std::int32_t>(e.bottom);
}

void SaveCurrent() {
    Wipe.savedLeft = clipLeft;
    Wipe.savedTop = clipTop;
    Wipe.savedRight = clipRight;
    Wipe.savedBottom = clipBottom;
}

std::int64_t HorizontalMiddle(const Edges& saved) {
    return saved.left + (saved.right - saved.left) / 2;
}

std::int64_t VerticalMiddle(const Edges& saved) {
    return saved.top + (saved.bottom - saved.top) / 2;
}

// One pair of opposite edges: the low one (left or top) and the high one.
struct Pair {
    std::int64_t& low;
    std::int64_t& high;
};

// Types 1 to 4 move one edge: towards its saved value when opening, towards
// the saved opposite edge when closing (and that is where it starts opening).
struct SingleEdge {
    std::int64_t Edges::*moving;
    std::int64_t Edges::*opposite;
};
constexpr SingleEdge kSingleEdges[4] = {
    {&Edges::top, &Edges::bottom},  // 1: from the bottom up
    {&Edges::bottom, &Edges::top},  // 2: from the top down
    {&Edges::left, &Edges::right},  // 3: from the right
    {&Edges::right, &Edges::left},  // 4: from the left
};

// Moves the edge by s towards target, stopping there. True when it is there.
bool MoveEdge(std::int64_t& edge, std::int64_t target, std::int64_t s) {
    edge = edge < target ? std::min(edge + s, target) : std::max(edge - s, target);
    return edge == target;
}

// Outward by s; as soon as either edge reaches its saved value both are set
// to theirs. True when the pair is open.
bool Open(Pair p, std::int64_t savedLow, std::int64_t savedHigh, std::int64_t s) {
    if (p.low == savedLow && p.high == savedHigh) return true;
    p.low -= s;
    p.high += s;
    if (p.low > savedLow && p.high < savedHigh) return false;
    p.low = savedLow;
    p.high = savedHigh;
    return true;
}

// Inward by s until the edges meet or cross; then both sit at the middle.
bool Close(Pair p, std::int64_t middle, std::int64_t s) {
    if (p.low == middle && p.high == middle) return true;
    p.low += s;
    p.high -= s;
    if (p.low < p.high) return false;
    p.low = middle;
    p.high = middle;
    return true;
}

// Inward by s until either edge reaches the band [bandLow, bandHigh]; then
// both are set exactly to it.
bool Narrow(Pair p, std::int64_t bandLow, std::int64_t bandHigh, std::int64_t s) {
    if (p.low == bandLow && p.high == bandHigh) return true;
    p.low += s;
    p.high -= s;
    if (p.low < bandLow && p.high > bandHigh) return false;
    p.low = bandLow;
    p.high = bandHigh;
    return true;
}

// One frame of an opening wipe; true when the window is fully open.
bool StepOpening(Edges& e, const Edges& saved, std::int64_t s) {
    Pair horizontal{e.left, e.right}, vertical{e.top, e.bottom};
    if (Wipe.type <= 4) {
        const SingleEdge& edge = kSingleEdges[Wipe.type - 1];
        return MoveEdge(e.*edge.moving, saved.*edge.moving, s);
    }
    switch (Wipe.type) {
        case 5:
            return Open(vertical, saved.top, saved.bottom, s);
        case 6:
            return Open(horizontal, saved.left, saved.right, s);
        case 7: {
            const bool across = Open(horizontal, saved.left, saved.right, s);
            const bool down = Open(vertical, saved.top, saved.bottom, s);
            return across && down;
        }
        case 8:  // the band opens upward and downward, then sideways
            if (e.top != saved.top || e.bottom != saved.bottom) {
                Open(vertical, saved.top, saved.bottom, s);
                return e.left == saved.left && e.right == saved.right;
            }
            return Open(horizontal, saved.left, saved.right, s);
        default:  // 9: the band opens sideways, then upward and downward
            if (e.left != saved.left || e.right != saved.right) {
                Open(horizontal, saved.left, saved.right, s);
                return e.top == saved.top && e.bottom == saved.bottom;
            }
            return Open(vertical, saved.top, saved.bottom, s);
    }
}

// One frame of a closing wipe; true when the window is empty.
bool StepClosing(Edges& e, const Edges& saved, std::int64_t s) {
    Pair horizontal{e.left, e.right}, vertical{e.top, e.bottom};
    const std::int64_t hm = HorizontalMiddle(saved), vm = VerticalMiddle(saved);
    const std::int64_t half = Wipe.band / 2;
    if (Wipe.type <= 4) {
        const SingleEdge& edge = kSingleEdges[Wipe.type - 1];
        return MoveEdge(e.*edge.moving, saved.*edge.opposite, s);
    }
    switch (Wipe.type) {
        case 5:
            return Close(vertical, vm, s);
        case 6:
            return Close(horizontal, hm, s);
        case 7: {
            const bool across = Close(horizontal, hm, s);
            const bool down = Close(vertical, vm, s);
            return across && down;
        }
        case 8:  // sideways in to the band, then the band closes
            if (e.left != hm - half || e.right != hm + half) {
                Narrow(horizontal, hm - half, hm + half, s);
                return false;
            }
            return Close(vertical, vm, s);
        default:  // 9: up and down in to the band, then the band closes
            if (e.top != vm - half || e.bottom != vm + half) {
                Narrow(vertical, vm - half, vm + half, s);
                return false;
            }
            return Close(horizontal, hm, s);
    }
}

// The opening window before its first step.
Edges Collapsed(const Edges& saved) {
    Edges e = saved;
    const std::int64_t hm = HorizontalMiddle(saved), vm = VerticalMiddle(saved);
    const std::int64_t half = Wipe.band / 2;
    if (Wipe.type <= 4) {
        const SingleEdge& edge = kSingleEdges[Wipe.type - 1];
        e.*edge.moving = saved.*edge.opposite;
        return e;
    }
    switch (Wipe.type) {
        case 5:
            e.top = e.bottom = vm;
            break;
        case 6:
            e.left = e.right = hm;
            break;
        case 7:
            e.top = e.bottom = vm;
            e.left = e.right = hm;
            break;
        case 8:
            e.left = hm - half;
            e.right = hm + half;
            e.top = e.bottom = vm;
            break;
        default:  // 9
            e.top = vm - half;
            e.bottom = vm + half;
            e.left = e.right = hm;
            break;
    }
    return e;
}

// A band wider than the saved window would push the window past it (and so
// past the screen): it is held to the window's width (type 8) or height
// (type 9), and a negative band counts as none.
int ClampBand(int band, int type, const Edges& saved) {
    const std::int64_t limit =
        type == 8 ? saved.right - saved.left : (type == 9 ? saved.bottom - saved.top : band);
    if (band < 0) return 0;
    return band > limit ? static_cast<int>(limit < 0 ? 0 : limit) : band;
}

}  // namespace

int StartWipe(int mode, int type, float speed, int band) {
    if (Wipe.state > 0) return 0;
    // Any other type would never finish and would block every later wipe.
    if (type < 0 || type > 9) return 0;
    if (Wipe.state == kClosed) SetCurrent(Saved());
    SaveCurrent();
    if (type == 0) type = std::rand() % 9 + 1;
    Wipe.opened = 0;
    Wipe.closed = 0;
    Wipe.mode = mode;
    Wipe.type = type;
    Wipe.speed = speed;
    Wipe.band = ClampBand(band, type, Saved());
    if (mode != 0) {
        Wipe.state = kClosing;
    } else {
        Wipe.state = kOpening;
        SetCurrent(Collapsed(Saved()));
    }
    return 1;
}

int StepWipe() {
    if (Wipe.state < 1) return 0;
    // At least one pixel a frame, so a negative speed still finishes.
    std::int64_t s = effects::TruncSaturated(ymSystem::FrameTime * Wipe.speed) + 1;
    if (s < 1) s = 1;
    if (s > kLargestStep) s = kLargestStep;
    Edges e = Current();
    const Edges saved = Saved();
    if (Wipe.state == kOpening) {
        if (StepOpening(e, saved, s)) {
            Wipe.state = 0;
            Wipe.opened = 1;
        }
    } else if (StepClosing(e, saved, s)) {
        Wipe.state = kClosed;
        Wipe.closed = 1;
    }
    SetCurrent(e);
    return 1;
}

void CloseClipWindow() {
    // Closed already, or in the middle of a wipe: the window saved earlier is
    // the whole one, and saving the empty or half-wiped window over it would
    // lose it for good.
    if (Wipe.state == 0) SaveCurrent();
    clipRight = clipLeft;
    clipBottom = clipTop;
    Wipe.state = kClosed;
}

void AbandonWipe() {
    if (Wipe.state <= 0) return;
    SetCurrent(Saved());
    Wipe.state = 0;
}

}  // namespace ymDraw
