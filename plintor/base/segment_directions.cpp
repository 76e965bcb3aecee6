#include "plintor/base/segment_directions.h"

#include <vector>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/distances.h"
#include "plintor/base/spline_pieces.h"

namespace plintor {

namespace {

constexpr double kTangentLength = 1000.0;

tagDPOINT Vector(POINT a, POINT b) {
  return tagDPOINT{static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y};
}

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

}  // namespace

void GetSegmentVector(int x1, int y1, int x2, int y2, tagDPOINT& out, tagDPOINT& copy) {
  out = Vector(POINT{x1, y1}, POINT{x2, y2});
  copy = out;
}

void GetPolylineTangents(const POINT* points, int count, tagDPOINT* out) {
  if (!points || count <= 0) return;
  if (count == 1) {
    out[0] = tagDPOINT{0, 0};
    return;
  }
  for (int i = 0; i + 1 < count; ++i) out[i] = Vector(points[i], points[i + 1]);
  out[count - 1] = out[count - 2];
  if (count == 2) return;

  std::vector<tagDPOINT> A(static_cast<std::size_t>(count)), B(A.size()), C(A.size()), D(A.size());
  if (!CubicSplineCoefficients(points, count, A.data(), B.data(), C.data(), D.data())) return;
  CubicPieceDerivative(out[0], 0, B[0], C[0], D[0]);
  int span = 0;
  for (int i = 1; i < count; ++i) {
    if (Same(points[i], points[i - 1])) {
      out[i] = out[i - 1];  // a repeated point has no span of its own
      continue;
    }
    // The spans run in chord length, so a span ends at its chord's length.
    const double h = IntPointDistanceXY(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    CubicPieceDerivative(out[i], h, B[span], C[span], D[span]);
    ++span;
  }
}

void GetArcTangents(POINT p1, POINT p2, POINT p3, tagDPOINT& t1, tagDPOINT& t2, tagDPOINT& t3) {
  const double pts[6] = {double(p1.x), double(p1.y), double(p2.x), double(p2.y), double(p3.x), double(p3.y)};
  double centre[2] = {0, 0};
  double r = 0;
  const int dir = ArcDirection3Points(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
  if (!CircleFrom3Points(pts, centre, r) || dir == -1) {
    t1 = t2 = t3 = Vector(p1, p3);
    return;
  }
  const double turn = dir == DIR_INCREASING ? g_Pi / 2 : -g_Pi / 2;
  const auto tangent = [&](POINT p, tagDPOINT& out) {
    AngleToVector(out, VectorAngleInModeD(p.x - centre[0], p.y - centre[1], 1) + turn, kTangentLength);
  };
  tangent(p1, t1);
  tangent(p2, t2);
  tangent(p3, t3);
}

void GetCornerDirection(POINT p1, POINT p2, POINT p3, tagDPOINT& e1, tagDPOINT& d, tagDPOINT& e2) {
  e1 = Vector(p1, p2);
  e2 = Vector(p2, p3);
  BisectorVectorByAngle(e1.x, e1.y, e2.x, e2.y, d);  // leaves d = e2 when it cannot bisect
}

void GetCornerDirections(POINT p1, POINT p2, POINT p3, POINT p4, tagDPOINT& e1, tagDPOINT& d1, tagDPOINT& d2,
                         tagDPOINT& e3) {
  e1 = Vector(p1, p2);
  e3 = Vector(p3, p4);
  const tagDPOINT e2 = Vector(p2, p3);
  BisectorVectorByAngle(e1.x, e1.y, e2.x, e2.y, d1);
  BisectorVectorByAngle(d1.x, d1.y, e3.x, e3.y, d2);
}

}  // namespace plintor
