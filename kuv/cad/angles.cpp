#include "kuv/cad/angles.h"

#include <cmath>

#include "kuv/cad/cad_constants.h"

namespace kuv {

double AngleOfVector(double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  if (dx != 0 && dy != 0) {
    double theta = std::atan(dy / dx);
    if (dx < 0) {
      theta += kCadPi;
    } else if (dy < 0) {
      theta += kCadTwoPi;
    }
    return theta;
  }
  if (dx != 0) return dx > 0 ? 0.0 : kCadPi;
  if (dy > 0) return kCadHalfPi;
  if (dy < 0) return kCadThreeHalfPi;
  return 0.0;
}

double AngleOfVectorInt(int ax, int ay, int bx, int by) {
  // As doubles, so that differences of far-apart coordinates do not overflow.
  return AngleOfVector(ax, ay, bx, by);
}

double AngleBetweenVectorsInt(CPoint a1, CPoint b1, CPoint a2, CPoint b2) {
  const double first = AngleOfVectorInt(a1.x, a1.y, b1.x, b1.y);
  const double second = AngleOfVectorInt(a2.x, a2.y, b2.x, b2.y);
  double between = second - first;
  if (second < first) between += kCadTwoPi;
  return between;
}

namespace {

int ClockwiseFromAngles(double angleA, double angleB, double angleC) {
  double toB = angleB - angleA;
  double toC = angleC - angleA;
  if (toB < 0) toB += kCadArcWrap;
  if (toC < 0) toC += kCadArcWrap;
  return toB >= toC ? 1 : 0;
}

}  // namespace

int IsArcClockwise(const CDBLPoint& a, const CDBLPoint& b, const CDBLPoint& c, const CDBLPoint& centre) {
  return ClockwiseFromAngles(AngleOfVector(centre.x, centre.y, a.x, a.y), AngleOfVector(centre.x, centre.y, b.x, b.y),
                             AngleOfVector(centre.x, centre.y, c.x, c.y));
}

int IsArcClockwiseInt(CPoint a, CPoint b, CPoint c, CPoint centre) {
  return ClockwiseFromAngles(AngleOfVectorInt(centre.x, centre.y, a.x, a.y),
                             AngleOfVectorInt(centre.x, centre.y, b.x, b.y),
                             AngleOfVectorInt(centre.x, centre.y, c.x, c.y));
}

}  // namespace kuv
