#include "kuv/stitch/regionfill/bezier_chain.h"

#include <cmath>

#include "kuv/stitch/regionfill/point_geometry.h"

namespace kuv::regionfill {

namespace {

struct XY {
  double x, y;
};

XY Mid(XY a, XY b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

template <class P>
double Flatness(const P& p0, const P& p1, const P& p2, const P& p3) {
  const double mx = (p0.x + 3 * p1.x + 3 * p2.x + p3.x) / 8;
  const double my = (p0.y + 3 * p1.y + 3 * p2.y + p3.y) / 8;
  return std::hypot((p0.x + p3.x) / 2 - mx, (p0.y + p3.y) / 2 - my);
}

bool IsFlat(const su_CalcPoint& p0, const su_CalcPoint& p1, const su_CalcPoint& p2, const su_CalcPoint& p3,
            double tolerance) {
  double d1 = 0;
  double d2 = 0;
  const double dx = p3.x - p0.x;
  const double dy = p3.y - p0.y;
  if (dx * dx + dy * dy < 1) {
    d1 = std::hypot(p1.x - p3.x, p1.y - p3.y);
    d2 = std::hypot(p2.x - p3.x, p2.y - p3.y);
  } else {
    DistancePointToLine(p0, p3, p1, d1);
    DistancePointToLine(p0, p3, p2, d2);
  }
  // Written so that a distance that is not a number counts as flat and ends the halving.
  return !(d1 > tolerance) && !(d2 > tolerance);
}

}  // namespace

su_CalcNode* SplitBezierAtHalf(su_CalcList& list, const su_CalcPoint& p0, const su_CalcPoint& p1,
                               const su_CalcPoint& p2, const su_CalcPoint& p3, su_CalcNode* after) {
  const XY q0 = Mid({p0.x, p0.y}, {p1.x, p1.y});
  const XY r2 = Mid({p2.x, p2.y}, {p3.x, p3.y});
  const XY h = Mid({p1.x, p1.y}, {p2.x, p2.y});
  const XY q1 = Mid(q0, h);
  const XY r1 = Mid(h, r2);
  const XY m = Mid(q1, r1);
  su_CalcNode* node = after;
  for (const XY& p : {q0, q1, m, r1, r2}) node = InsertPointCopyAfter(node, list, CalcPointAt(p.x, p.y));
  return node;
}

double BezierFlatness(const su_CalcPoint& p0, const su_CalcPoint& p1, const su_CalcPoint& p2, const su_CalcPoint& p3) {
  return Flatness(p0, p1, p2, p3);
}

double DesignBezierFlatness(const tagsu_dPOINT& p0, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2,
                            const tagsu_dPOINT& p3) {
  return Flatness(p0, p1, p2, p3);
}

void HalvePieceAt(su_CalcList& list, su_CalcNode* p0) {
  su_CalcNode* p1 = p0->next;
  su_CalcNode* p2 = p1->next;
  const su_CalcPoint c1 = *PointOf(p1);
  const su_CalcPoint c2 = *PointOf(p2);
  DeletePointAt(p1, list);
  DeletePointAt(p2, list);
  SplitBezierAtHalf(list, *PointOf(p0), c1, c2, *PointOf(p0->next), p0);
}

void SubdivideBezierChain(su_CalcList& list, su_CalcNode* start, double tolerance) {
  HalveChainPieces(list, start,
                   [tolerance](const su_CalcPoint& p0, const su_CalcPoint& p1, const su_CalcPoint& p2,
                               const su_CalcPoint& p3) { return !IsFlat(p0, p1, p2, p3, tolerance); });
}

int FlattenBezierChain(su_CalcList& out, std::span<const tagsu_dPOINT> points, double tolerance) {
  if (points.size() < 4 || points.size() % 3 != 1) return 0;
  su_CalcNode* start = nullptr;
  for (const tagsu_dPOINT& design : points) {
    su_CalcPoint point = CalcPointAt(design.x, design.y);
    point.pointFlag = design.mark;
    su_CalcNode* node = AppendPointCopy(out, point);
    if (!start) start = node;
  }
  SubdivideBezierChain(out, start, tolerance);
  return 1;
}

}  // namespace kuv::regionfill
