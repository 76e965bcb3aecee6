#include "kuv/cad/nurbs_point.h"

#include <cmath>
#include <vector>

namespace kuv {

namespace {

constexpr double kNurbsEpsilon = 1e-6;

struct Cartesian {
  double x, y, z;
};

Cartesian DividedByWeight(const CPDSNurbsPoint& p) {
  if (std::fabs(p.w) < kNurbsEpsilon) return {p.x, p.y, p.z};
  return {p.x / p.w, p.y / p.w, p.z / p.w};
}

}  // namespace

int FindKnotSpan(const CPDSNurbsKnotList& knots, double u) {
  const INT_PTR count = knots.GetCount();
  POSITION pos = knots.GetHeadPosition();
  if (!pos) return -1;
  double here = knots.GetNext(pos);
  for (int i = 0; pos; ++i) {
    const double next = knots.GetNext(pos);
    const bool nonEmpty = next >= here && std::fabs(next - here) >= kNurbsEpsilon;
    if (nonEmpty && ((here < u && u < next) || (std::fabs(u - here) < kNurbsEpsilon && u < next))) return i;
    here = next;
  }
  return int(count - 1);
}

CPDSNurbsPoint NurbsMidpoint(const CPDSNurbsPoint& a, const CPDSNurbsPoint& b) {
  const Cartesian p = DividedByWeight(a), q = DividedByWeight(b);
  return CPDSNurbsPoint((p.x + q.x) / 2.0, (p.y + q.y) / 2.0, (p.z + q.z) / 2.0);
}

double NurbsPointDistance(const CPDSNurbsPoint& a, const CPDSNurbsPoint& b) {
  const Cartesian p = DividedByWeight(a), q = DividedByWeight(b);
  const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int NurbsPointsCoincide(const CPDSNurbsPoint& a, const CPDSNurbsPoint& b) {
  const double dx = b.x / b.w - a.x / a.w, dy = b.y / b.w - a.y / a.w, dz = b.z / b.w - a.z / a.w;
  const double squared = dx * dx + dy * dy + dz * dz;
  return std::fabs(squared - 1e-12) < kNurbsEpsilon ? 1 : 0;
}

POSITION AddNurbsPointUnlessCoincident(int atTail, const CPDSNurbsPoint& point, CPDSNurbsPointList& list) {
  if (!list.IsEmpty()) {
    const POSITION end = atTail ? list.GetTailPosition() : list.GetHeadPosition();
    if (NurbsPointsCoincide(list.GetAt(end), point)) return end;
  }
  return atTail ? list.AddTail(point) : list.AddHead(point);
}

void AppendNurbsPoints(CPDSNurbsPointList& destination, int atTail, const CPDSNurbsPointList& source) {
  // Counted, so that a list appended to itself ends.
  INT_PTR left = source.GetCount();
  if (atTail) {
    for (POSITION pos = source.GetHeadPosition(); pos && left > 0; --left) {
      AddNurbsPointUnlessCoincident(1, source.GetNext(pos), destination);
    }
  } else {
    for (POSITION pos = source.GetTailPosition(); pos && left > 0; --left) {
      AddNurbsPointUnlessCoincident(0, source.GetPrev(pos), destination);
    }
  }
}

}  // namespace kuv
