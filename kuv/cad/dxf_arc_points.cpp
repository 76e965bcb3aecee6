#include "kuv/cad/dxf_arc_points.h"

#include <cmath>

#include "kuv/cad/angles.h"
#include "kuv/cad/cad_constants.h"

namespace kuv {

namespace {

CPointData PointOfKind(const CPointData& point, int kind) {
  CPointData result(point.m_dX, point.m_dY, kind);
  return result;
}

// Degrees as written in the file to radians in the program's frame (y negated turns the sense).
double FileDegreesToFrame(double degrees) { return (360.0 - degrees) / 180.0 * kCadPi; }

}  // namespace

CPointData RotatePoint(const CPointData& point, const CPointData& centre, double cosA, double sinA) {
  CPointData result(point);
  const double dx = point.m_dX - centre.m_dX;
  const double dy = point.m_dY - centre.m_dY;
  result.m_dX = centre.m_dX + dx * cosA - dy * sinA;
  result.m_dY = centre.m_dY + dx * sinA + dy * cosA;
  return result;
}

double PointDistance(const CPointData& p, const CPointData& q) {
  const double dx = q.m_dX - p.m_dX;
  const double dy = q.m_dY - p.m_dY;
  return std::sqrt(dx * dx + dy * dy);
}

CPointData MidPoint(const CPointData& p, const CPointData& q) {
  return CPointData((p.m_dX + q.m_dX) / 2.0, (p.m_dY + q.m_dY) / 2.0);
}

CPointData PointTowards(const CPointData& p, const CPointData& q, double d) {
  const double length = PointDistance(p, q);
  if (length < 0.01) return p;
  return CPointData(p.m_dX + (q.m_dX - p.m_dX) / length * d, p.m_dY + (q.m_dY - p.m_dY) / length * d);
}

double SweepAngle(const CPointData& p1, const CPointData& p2, const CPointData& p3, const CPointData& p4) {
  const double a = AngleOfVector(p1.m_dX, p1.m_dY, p2.m_dX, p2.m_dY);
  const double b = AngleOfVector(p3.m_dX, p3.m_dY, p4.m_dX, p4.m_dY);
  return b < a ? b - a + kCadTwoPi : b - a;
}

void ArcToPoints(CPointDataList& list, double a0, double a1, const CPointData& centre, double r) {
  list.RemoveAll();
  const double half = std::fabs(a1 - a0) / 2.0;
  // Across 0 degrees the counterclockwise arc is the other half of the circle.
  const double toMiddle = a1 < a0 ? 180.0 - half : half;
  const CPointData start(centre.m_dX + r, centre.m_dY);
  const double angles[3] = {FileDegreesToFrame(a0), FileDegreesToFrame(a0 + toMiddle), FileDegreesToFrame(a1)};
  const int kinds[3] = {0, 2, 0};
  for (int i = 0; i < 3; ++i) {
    list.AddTail(PointOfKind(RotatePoint(start, centre, std::cos(angles[i]), std::sin(angles[i])), kinds[i]));
  }
}

void CircleToPoints(CPointDataList& list, const CPointData& centre, double r) {
  list.RemoveAll();
  list.AddTail(CPointData(centre.m_dX, centre.m_dY + r, 2));
  list.AddTail(CPointData(centre.m_dX + r, centre.m_dY, 2));
  list.AddTail(CPointData(centre.m_dX, centre.m_dY - r, 2));
}

bool IsWholeEllipse(double t0, double t1) { return std::fabs(std::fabs(t1 - t0) - kCadTwoPi) < 0.1; }

int EllipseToPoints(CPointDataList& list, double t0, double t1, const CPointData& centre, const CPointData& major,
                    double ratio) {
  list.RemoveAll();
  const CPointData axisEnd(centre.m_dX + major.m_dX, centre.m_dY + major.m_dY);
  const double a = PointDistance(axisEnd, centre);
  if (a < 0.1) return 0;
  const double b = a * ratio;
  const double phi = SweepAngle(centre, CPointData(centre.m_dX + 10.0, centre.m_dY), centre, axisEnd);
  const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  const CPointData origin;
  const auto pointAt = [&](double u, int kind) {
    const CPointData turned = RotatePoint(CPointData(a * std::cos(u), b * std::sin(u)), origin, cosPhi, sinPhi);
    return CPointData(turned.m_dX + centre.m_dX, turned.m_dY + centre.m_dY, kind);
  };
  const double step = kCadTwoPi / 28.0;

  if (IsWholeEllipse(t0, t1)) {
    for (int i = 0; i < 28; ++i) list.AddTail(pointAt(i * step, 1));
    list.AddTail(CPointData(list.GetHead()));
    return 1;
  }
  // An arc across parameter 0 ends one turn further on.
  if (t1 <= t0) t1 += kCadTwoPi;
  // The parameter is negated because y was.
  int kind = 0;
  for (double t = t0; t < t1; t += step) {
    list.AddTail(pointAt(-t, kind));
    kind = 1;
  }
  list.AddTail(pointAt(-t1, 0));
  return 1;
}

void AddPolylineBulgePoint(CPointDataList& list, const CPointData& p, const CPointData& q, double bulge) {
  if (!(std::fabs(bulge) > 1e-10)) return;
  const double sagitta = PointDistance(q, p) * std::fabs(bulge) * 0.5;
  if (!(sagitta > 0.001)) return;
  const CPointData middle = MidPoint(q, p);
  const CPointData side = RotatePoint(p, middle, 0.0, bulge > 0 ? -1.0 : 1.0);
  list.AddTail(PointOfKind(PointTowards(middle, side, sagitta), 2));
}

void AddLwPolylineBulgePoint(CPointDataList& list, const CPointData& p, const CPointData& q, double bulge,
                             double halfCircleTolerance) {
  const double halfChord = PointDistance(p, q) / 2.0;
  if (!(std::fabs(bulge) > 1e-10 && halfChord > 0.01)) return;
  const CPointData middle = MidPoint(q, p);
  if (std::fabs(std::fabs(bulge) - 1.0) < halfCircleTolerance) {
    list.AddTail(PointOfKind(RotatePoint(p, middle, 0.0, bulge > 0 ? -1.0 : 1.0), 2));
    return;
  }
  // alpha is half the included angle; beyond a quarter turn the arc is the larger one.
  const double alpha = 2.0 * std::atan(std::fabs(bulge));
  const bool larger = alpha > kCadHalfPi;
  const double beta = larger ? kCadPi - alpha : alpha;
  const double toCentre = halfChord * std::cos(beta) / std::sin(beta);
  if (toCentre <= 1e-6) return;
  const bool centreOnPlusSide = (bulge > 0 && !larger) || (bulge <= 0 && larger);
  const CPointData side = RotatePoint(p, middle, 0.0, centreOnPlusSide ? 1.0 : -1.0);
  const CPointData centre = PointTowards(middle, side, toCentre);
  const double turn = bulge > 0 ? -alpha : alpha;
  list.AddTail(PointOfKind(RotatePoint(p, centre, std::cos(turn), std::sin(turn)), 2));
}

}  // namespace kuv
