#include "kuv/formats/arc_points.h"

#include <algorithm>

#include "kuv/cad/arc_flatten.h"
#include "kuv/cad/round.h"

namespace kuv {

void ArcPointsFromThreeIntPoints(DesignPointArray& out, CPoint a, CPoint b, CPoint c, double tolerance) {
  CDBLPointList arc;
  ArcThrough3PointsToDblPolyline(CDBLPoint(a.x, a.y), CDBLPoint(b.x, b.y), CDBLPoint(c.x, c.y), tolerance, arc);
  for (const CDBLPoint& p : arc) {
    tagsu_dPOINT point;
    point.x = p.x;
    point.y = p.y;
    out.Add(point);
  }
}

void FlattenQuadraticBezier(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& c, DesignPointList& out,
                            const tagsu_dPOINT& pattern) {
  CPoint pa(RoundToInt(a.x * 10), RoundToInt(a.y * 10));
  CPoint pb(RoundToInt(b.x * 10), RoundToInt(b.y * 10));
  CPoint pc(RoundToInt(c.x * 10), RoundToInt(c.y * 10));
  const int minX = std::min({pa.x, pb.x, pc.x});
  const int minY = std::min({pa.y, pb.y, pc.y});
  for (CPoint* p : {&pa, &pb, &pc}) {
    p->x -= minX;
    p->y -= minY;
  }
  DesignPointArray arc;
  ArcPointsFromThreeIntPoints(arc, pa, pb, pc, 0.5);
  for (const tagsu_dPOINT& p : arc) {
    tagsu_dPOINT point = pattern;
    point.x = p.x / 10 + double(minX) / 10;
    point.y = p.y / 10 + double(minY) / 10;
    out.AddTail(point);
  }
}

}  // namespace kuv
