// Cubic Bézier curves as a polyline on whole pixels: each curve of a
// PolyBezier call (1 + 3n points: the start, then two control points and an
// end point per curve) is cut into equal parameter steps, enough of them that
// the polyline stays within a quarter pixel of the curve before rounding.
#pragma once

#include "platform/win_types.h"

namespace platform::gdi {

// The most steps one curve is cut into.
inline constexpr int kMaxBezierSteps = 4096;

// True when `count` is 1 + 3n with n ≥ 1.
bool IsBezierCount(int count);

// Hands the polyline's points to `point`, in order, from the first curve's
// start to the last curve's end point; a point equal to the one before is
// left out. Coordinates within ±2^27 (the curves stay inside their points'
// hull, so their points do too).
void FlattenBeziers(const POINT* points, int count, void (*point)(void* context, POINT p),
                    void* context);

}  // namespace platform::gdi
