#include "kuv/geometry/path_division.h"

#include <climits>
#include <cmath>

#include "kuv/geometry/design_distances.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "platform/base/exceptions.h"

namespace kuv {

namespace {

tagsu_dPOINT PlainPoint(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

// A point count: lengths that are not numbers are refused, and more points than an int counts could never be held.
int CountOf(double value) {
  if (std::isnan(value)) throw CInvalidArgException();
  if (!(value < double(INT_MAX))) throw CMemoryException();
  return int(value);
}

int RoundedSteps(double length, double step) { return CountOf(std::floor(length / step + 0.1667 + 0.5)); }

// Appends n points at steps of h along the path, following each segment to its end before starting the next.
void WalkPath(const DesignPointList& path, DesignPointList& out, int n, double h) {
  POSITION next = path.GetHeadPosition();
  const tagsu_dPOINT& first = path.GetNext(next);
  double sx = first.x, sy = first.y;      // start of the current piece
  const tagsu_dPOINT* end = &first;       // end of the current segment
  double u = 0;                           // from the start to the end
  double r = h;                           // still to go
  for (int i = 0; i < n; ++i) {
    while (r > u && next != nullptr) {
      r -= u;
      sx = end->x;
      sy = end->y;
      end = &path.GetNext(next);
      u = GetDistance(sx, sy, end->x, end->y);
    }
    tagsu_dPOINT p = PlainPoint(end->x, end->y);
    if (r < u) PointAlongSegment(sx, sy, end->x, end->y, r, p.x, p.y);
    out.AddTail(p);
    u -= r;
    sx = p.x;
    sy = p.y;
    r = h;
  }
}

}  // namespace

void DividePathByLengthEx(const DesignPointList& path, DesignPointList& out, double step, int count, BYTE mode) {
  if (path.IsEmpty()) return;
  out.AddTail(path.GetHead());
  double length = 0;
  columnengine::GetPathLength(path, length);
  if (length == 0) return;

  const bool countRules = mode == 11 || count >= 3;
  if (!countRules && !(step > 0)) return;

  int n = 0;
  double h = 0;
  bool lastPointOnly = false;
  if (mode == 11) {
    n = count < 1 ? 1 : count;
    h = length / n;
  } else if (count >= 3) {
    n = count;
    h = length / n;
  } else if (mode == 0) {
    n = RoundedSteps(length, step);
    if (n == 0) n = 1;
    h = length / n;
  } else if (mode == 5) {
    n = CountOf(std::trunc(length / step));
    h = n > 0 ? length / n : 0;
  } else if (mode == 6 || mode == 7) {
    n = CountOf(std::trunc(length / step));
    h = step;
  } else if (mode == 8) {
    n = CountOf(std::trunc(length / step));
    lastPointOnly = n == 0;
    h = n > 0 ? length / n : 0;
  } else if (mode == 9) {
    n = CountOf(std::trunc(length / step));
    if (n == 0) n = 1;
    h = step;
  } else if (mode == 10) {
    n = RoundedSteps(length, step);
    lastPointOnly = n == 0;
    h = n > 0 ? length / n : 0;
  } else {
    n = CountOf(std::trunc(length / step));
    if (n < 1) n = RoundedSteps(length, step);
    if (n == 0) n = 1;
    h = length / n;
  }

  if (lastPointOnly) {
    out.AddTail(PlainPoint(path.GetTail().x, path.GetTail().y));
  } else {
    WalkPath(path, out, n, h);
  }
  if ((mode == 7 || mode == 9) && std::fabs(step * n - length) > 1e-6) out.AddTail(path.GetTail());
}

}  // namespace kuv
