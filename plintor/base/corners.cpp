#include "plintor/base/corners.h"

#include <algorithm>
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/distances.h"
#include "plintor/base/intersections.h"
#include "plintor/base/numeric.h"

namespace plintor {

namespace {

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// p + 2 (a - b), the far end of a line from p parallel to b->a.
POINT FarAlong(POINT p, POINT a, POINT b) {
  return POINT{static_cast<LONG>(p.x + 2LL * (a.x - static_cast<long long>(b.x))),
               static_cast<LONG>(p.y + 2LL * (a.y - static_cast<long long>(b.y)))};
}

// Which of `cells` equal cells of an edge of length e the distance f falls in; the far end is the last cell.
int CellIndex(double f, double e, int cells) { return std::min(TruncToInt(f / e * cells), cells - 1); }

}  // namespace

int TurnDirection3Points(POINT p1, POINT p2, POINT p3, double angleTol, double distTol) {
  if (SamePoint(p1, p2) || SamePoint(p1, p3)) return 0;
  if (SamePoint(p2, p3)) return 1;
  const double v = VertexSweepAngle(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
  if (v == 0 || v == g_Pi) return 0;
  if ((angleTol > v || angleTol > std::fabs(v - g_Pi)) &&
      distTol > PointLineDistance(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y))
    return 0;
  return v < g_Pi ? 1 : 2;
}

int CornerProjectionHits(POINT p0, POINT p1, POINT p2, POINT p3, POINT& hit1, POINT& hit2) {
  const int f = SegmentIntersectionPoint(FarAlong(p0, p2, p3), p0, p1, p2, hit1);
  const int g = SegmentIntersectionPoint(FarAlong(p0, p2, p1), p0, p2, p3, hit2);
  return (f ? 1 : 0) | (g ? 2 : 0);
}

int CornerCellIndices(POINT p0, POINT p1, POINT p2, POINT p3, int cells1, int cells2, int& idx1, int& idx2,
                      int* firstHalf) {
  idx1 = idx2 = -1;
  if (firstHalf) *firstHalf = 1;
  POINT hit1{0, 0}, hit2{0, 0};
  const int hits = CornerProjectionHits(p0, p1, p2, p3, hit1, hit2);
  const double e1 = IntPointDistance(p1, p2.x, p2.y);
  if ((hits & 1) && e1 > 0) {
    const double f = IntPointDistance(hit1, p1.x, p1.y);
    idx1 = CellIndex(f, e1, cells1);
    if (idx1 >= 0 && firstHalf) {
      const double cell = e1 / cells1;
      *firstHalf = f <= idx1 * cell + cell * 0.5 ? 1 : 0;
    }
  }
  const double e2 = IntPointDistance(p2, p3.x, p3.y);
  if ((hits & 2) && e2 > 0) idx2 = CellIndex(IntPointDistance(hit2, p2.x, p2.y), e2, cells2);
  return (idx1 >= 0 ? 1 : 0) | (idx2 >= 0 ? 2 : 0);
}

}  // namespace plintor
