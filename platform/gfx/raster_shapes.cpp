#include "platform/gfx/raster_shapes.h"

#include <algorithm>
#include <cmath>

namespace plat::raster {

namespace {
constexpr double kEps = 1e-7;
int CeilEps(double v) { return int(std::ceil(v - kEps)); }
}  // namespace

RoundedBox RoundedBox::Inflated(double d) const {
  RoundedBox r{left - d, top - d, right + d, bottom + d, std::max(0.0, rx + d), std::max(0.0, ry + d)};
  // Radii never exceed half the box.
  r.rx = std::min(r.rx, std::max(0.0, (r.right - r.left) / 2));
  r.ry = std::min(r.ry, std::max(0.0, (r.bottom - r.top) / 2));
  return r;
}

bool RoundedBox::RowSpan(int y, int& x0, int& x1) const {
  if (IsEmpty() || !(y >= top && y < bottom)) return false;
  const double coreTop = top + ry, coreBottom = bottom - ry;
  const double ey = y < coreTop ? coreTop - y : (y > coreBottom ? y - coreBottom : 0.0);
  double w = rx;
  if (ey > 0) {
    if (!(ry > 0)) return false;
    const double q = ey / ry;
    const double f = 1 - q * q;
    if (f < 0) return false;
    w = rx * std::sqrt(f);
  }
  x0 = CeilEps(left + rx - w);
  x1 = CeilEps(right - rx + w);
  return x1 > x0;
}

void ShapeOutline1px(const RoundedBox& shape, int rowFrom, int rowTo, SpanSink* outline, SpanSink* interior) {
  if (shape.IsEmpty()) return;
  const int yFirst = std::max(rowFrom, CeilEps(shape.top));
  const int yLast = std::min(rowTo, CeilEps(shape.bottom));  // exclusive
  if (yFirst >= yLast) return;
  struct Row {
    bool any;
    int x0, x1;
  };
  auto rowAt = [&](int y) {
    Row r{};
    r.any = shape.RowSpan(y, r.x0, r.x1);
    return r;
  };
  Row above = rowAt(yFirst - 1), here = rowAt(yFirst);
  for (int y = yFirst; y < yLast; ++y) {
    const Row below = rowAt(y + 1);
    if (here.any) {
      // Inside pixels: neither end of the row, and present in the rows above and below.
      int i0 = here.x0 + 1, i1 = here.x1 - 1;
      if (above.any && below.any) {
        i0 = std::max({i0, above.x0, below.x0});
        i1 = std::min({i1, above.x1, below.x1});
      } else {
        i1 = i0;
      }
      if (i1 > i0) {
        if (outline) {
          outline->Span(y, here.x0, i0);
          outline->Span(y, i1, here.x1);
        }
        if (interior) interior->Span(y, i0, i1);
      } else if (outline) {
        outline->Span(y, here.x0, here.x1);
      }
    }
    above = here;
    here = below;
  }
}

void ShapeBand(const RoundedBox& outer, const RoundedBox& inner, int rowFrom, int rowTo, SpanSink* band,
               SpanSink* interior) {
  if (outer.IsEmpty()) return;
  const int yFirst = std::max(rowFrom, CeilEps(outer.top));
  const int yLast = std::min(rowTo, CeilEps(outer.bottom));
  for (int y = yFirst; y < yLast; ++y) {
    int o0, o1, i0 = 0, i1 = 0;
    if (!outer.RowSpan(y, o0, o1)) continue;
    bool hasInner = inner.RowSpan(y, i0, i1);
    if (hasInner) {
      i0 = std::max(i0, o0);
      i1 = std::min(i1, o1);
      hasInner = i1 > i0;
    }
    if (hasInner) {
      if (band) {
        if (i0 > o0) band->Span(y, o0, i0);
        if (o1 > i1) band->Span(y, i1, o1);
      }
      if (interior) interior->Span(y, i0, i1);
    } else if (band) {
      band->Span(y, o0, o1);
    }
  }
}

void FilterSink::Span(int y, int x0, int x1) {
  x0 = std::max(x0, m_xMin);
  x1 = std::min(x1, m_xMax);
  int runStart = x0;
  bool inRun = false;
  for (int x = x0; x < x1; ++x) {
    const bool keep = m_keep(x, y);
    if (keep && !inRun) {
      runStart = x;
      inRun = true;
    } else if (!keep && inRun) {
      m_target.Span(y, runStart, x);
      inRun = false;
    }
  }
  if (inRun) m_target.Span(y, runStart, x1);
}

}  // namespace plat::raster
