#include "kuv/cad/plot_geometry.h"

namespace kuv {

namespace {

enum : int { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };

int OutCode(CPoint p, int xmin, int ymin, int xmax, int ymax) {
  int code = 0;
  if (p.x < xmin) code |= kLeft;
  if (p.x > xmax) code |= kRight;
  if (p.y < ymin) code |= kBelow;
  if (p.y > ymax) code |= kAbove;
  return code;
}

}  // namespace

bool ClipSegment(CPoint& from, CPoint& to, int xmin, int ymin, int xmax, int ymax) {
  int codeFrom = OutCode(from, xmin, ymin, xmax, ymax);
  int codeTo = OutCode(to, xmin, ymin, xmax, ymax);
  // Every pass puts one end on a boundary, so a few passes settle any segment; the cap guards against rounding
  // that would keep an end bouncing between two boundaries.
  for (int pass = 0; pass < 16; ++pass) {
    if ((codeFrom | codeTo) == 0) return true;
    if (codeFrom & codeTo) return false;
    const bool moveFrom = codeFrom != 0;
    CPoint& p = moveFrom ? from : to;
    const CPoint other = moveFrom ? to : from;
    const int code = moveFrom ? codeFrom : codeTo;
    const double dx = double(other.x) - p.x;
    const double dy = double(other.y) - p.y;
    if (code & kLeft) {
      p = CPoint(xmin, RoundPlotUnits(p.y + dy * (double(xmin) - p.x) / dx));
    } else if (code & kRight) {
      p = CPoint(xmax, RoundPlotUnits(p.y + dy * (double(xmax) - p.x) / dx));
    } else if (code & kBelow) {
      p = CPoint(RoundPlotUnits(p.x + dx * (double(ymin) - p.y) / dy), ymin);
    } else {
      p = CPoint(RoundPlotUnits(p.x + dx * (double(ymax) - p.y) / dy), ymax);
    }
    (moveFrom ? codeFrom : codeTo) = OutCode(p, xmin, ymin, xmax, ymax);
  }
  return false;
}

}  // namespace kuv
