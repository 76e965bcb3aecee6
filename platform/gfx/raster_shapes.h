// Rectangles, rounded rectangles and ellipses as row spans: the outline one pixel wide (the pixels of the shape
// with a 4-neighbour outside it, so the outline is 8-connected and never doubled) or a band between an outer and
// an inner shape (wide pens), and the interior inside the outline. Sample coordinates as in raster_polygon.h.
#pragma once

#include <functional>

#include "platform/gfx/raster_span.h"

namespace plat::raster {

// A box whose corners are quarter ellipses of radii rx, ry (0: square corners; half the box: an ellipse). A pixel
// belongs when its sample point is inside, left and top edges inclusive, right and bottom exclusive.
struct RoundedBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  double rx = 0, ry = 0;

  bool IsEmpty() const { return !(right > left) || !(bottom > top); }
  // Grown (d > 0) or shrunk on every side, corner radii alike (never below 0).
  RoundedBox Inflated(double d) const;
  // The span [x0, x1) of row y; false when the row has none.
  bool RowSpan(int y, int& x0, int& x1) const;
};

// Emits a one-pixel outline of `shape` to `outline` and the pixels inside it to `interior` (either may be null).
void ShapeOutline1px(const RoundedBox& shape, int rowFrom, int rowTo, SpanSink* outline, SpanSink* interior);
// Emits outer less inner to `band` and inner to `interior` (either may be null).
void ShapeBand(const RoundedBox& outer, const RoundedBox& inner, int rowFrom, int rowTo, SpanSink* band,
               SpanSink* interior);

// Passes on the pixels of each span that `keep(x, y)` accepts (arcs, pies and chords cut shapes this way). Only
// columns in [xMin, xMax) are tested, so a huge zoomed shape costs no more than its visible part.
class FilterSink final : public SpanSink {
 public:
  FilterSink(SpanSink& target, std::function<bool(int, int)> keep, int xMin, int xMax)
      : m_target(target), m_keep(std::move(keep)), m_xMin(xMin), m_xMax(xMax) {}
  void Span(int y, int x0, int x1) override;

 private:
  SpanSink& m_target;
  std::function<bool(int, int)> m_keep;
  int m_xMin, m_xMax;
};

}  // namespace plat::raster
