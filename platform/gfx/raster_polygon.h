// Polygon scan conversion with GDI's sampling: pixel (x, y) is filled when the point (x, y) lies inside, a point
// on an edge counting when the edge is a left or top edge of the filled area (so a polygon from (0,0) to (10,10)
// fills x and y 0..9). Vertices are in 1/16 pixel (GDI's 28.4 fixed point), so strokes and curves keep their
// fractions while the edge crossings stay exact integer arithmetic.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/raster_span.h"

namespace plat::raster {

constexpr int kFxOne = 16;
// Device coordinates beyond this are clamped, which keeps every product of the edge arithmetic in 64 bits.
constexpr int kMaxDeviceCoord = 1 << 24;

struct FxPoint {
  std::int32_t x, y;
};

std::int32_t ToFx(double v);
inline FxPoint ToFx(double x, double y) { return {ToFx(x), ToFx(y)}; }
inline FxPoint ToFx(POINT p) { return {ToFx(double(p.x)), ToFx(double(p.y))}; }

// Polygons to fill together: rings closed implicitly, one after another in `points`.
struct PolyPolygon {
  std::vector<FxPoint> points;
  std::vector<int> counts;

  void Clear() {
    points.clear();
    counts.clear();
  }
  void AddRing(const FxPoint* pts, int n) {
    if (n <= 0) return;
    points.insert(points.end(), pts, pts + n);
    counts.push_back(n);
  }
  bool Empty() const { return counts.empty(); }
};

// Emits the filled spans row by row, only for rows in [rowFrom, rowTo). `winding` selects the non-zero rule,
// otherwise even-odd (ALTERNATE).
void FillPolyPolygon(const PolyPolygon& poly, bool winding, SpanSink& sink, int rowFrom, int rowTo);

}  // namespace plat::raster
