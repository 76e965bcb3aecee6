#include "plintor/base/clipping.h"

#include <cmath>

#include "plintor/base/units.h"

namespace plintor {

void GetClipOutcode(double x, double y, const RECT& rect, int& code) {
  code = rect.left > x ? CLIP_LEFT : (x > rect.right ? CLIP_RIGHT : 0);
  if (rect.top > y) {
    code |= CLIP_ABOVE;
  } else if (y > rect.bottom) {
    code |= CLIP_BELOW;
  }
}

int ClipSegmentToRect(POINT& p1, POINT& p2, const RECT& rect) {
  double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
  int c1 = 0, c2 = 0;
  GetClipOutcode(x1, y1, rect, c1);
  GetClipOutcode(x2, y2, rect, c2);
  while (c1 | c2) {
    if (c1 & c2) return 0;
    const int c = c1 ? c1 : c2;
    double x, y;
    if (c & CLIP_LEFT) {
      x = rect.left;
      y = y1 + (y2 - y1) * (rect.left - x1) / (x2 - x1);
    } else if (c & CLIP_RIGHT) {
      x = rect.right;
      y = y1 + (y2 - y1) * (rect.right - x1) / (x2 - x1);
    } else if (c & CLIP_ABOVE) {
      y = rect.top;
      x = x1 + (x2 - x1) * (rect.top - y1) / (y2 - y1);
    } else {
      y = rect.bottom;
      x = x1 + (x2 - x1) * (rect.bottom - y1) / (y2 - y1);
    }
    if (c == c1) {
      x1 = x;
      y1 = y;
      GetClipOutcode(x1, y1, rect, c1);
    } else {
      x2 = x;
      y2 = y;
      GetClipOutcode(x2, y2, rect, c2);
    }
  }
  p1 = POINT{RoundToInt(x1), RoundToInt(y1)};
  p2 = POINT{RoundToInt(x2), RoundToInt(y2)};
  return 1;
}

int ClipLineAtAngleToRect(double x, double y, double angle, const RECT& rect, POINT& p1, POINT& p2) {
  const double s = std::sin(angle);
  const double c = std::cos(angle);
  if (std::fabs(s) < 0.00001) {
    p1 = POINT{rect.left, RoundToInt(y)};
    p2 = POINT{rect.right, RoundToInt(y)};
  } else if (std::fabs(c) < 0.00001) {
    p1 = POINT{RoundToInt(x), rect.top};
    p2 = POINT{RoundToInt(x), rect.bottom};
  } else {
    const double t = s / c;
    if (std::fabs(c) > std::fabs(s)) {
      p1 = POINT{rect.left, RoundToInt(y - t * (rect.left - x))};
      p2 = POINT{rect.right, RoundToInt(y - t * (rect.right - x))};
    } else {
      p1 = POINT{RoundToInt(x - (rect.bottom - y) / t), rect.bottom};
      p2 = POINT{RoundToInt(x - (rect.top - y) / t), rect.top};
    }
  }
  return ClipSegmentToRect(p1, p2, rect);
}

}  // namespace plintor
