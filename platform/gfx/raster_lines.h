// One-pixel (cosmetic) lines as GDI draws them: integer end points, one pixel per step along the major axis,
// the last pixel left out so that the segments of a polyline meet without drawing their joint twice. A step
// exactly half-way between two rows (columns) takes the upper (left) one whichever way the line runs, so a line
// covers the same pixels in both directions apart from its ends.
#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/raster_span.h"

namespace plat::raster {

// A cosmetic pen's style: run lengths in pixels, alternately drawn and skipped, starting with a drawn run.
struct DashPattern {
  std::vector<int> runs;
  bool IsSolid() const { return runs.empty(); }
  int Period() const;
  // Whether pixel number `pos` of the pattern is in a drawn run.
  bool IsOn(int pos) const;
};

// The patterns of the stock styles (empty for solid and the styles that draw no line).
DashPattern DashPatternForStyle(unsigned style);

// Draws from a to b without b. Drawn pixels go to `on`, gap pixels to `off` (nothing when null). `phase` is the
// pattern position of the first pixel and is advanced by the pixels the line steps over, so consecutive
// segments continue the pattern. Only pixels inside `box` are emitted.
void CosmeticLine(POINT a, POINT b, const RECT& box, SpanSink& on, const DashPattern* dash, SpanSink* off,
                  int& phase);

}  // namespace plat::raster
