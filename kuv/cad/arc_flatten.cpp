#include "kuv/cad/arc_flatten.h"

#include <cmath>
#include <utility>

#include "kuv/cad/angles.h"
#include "kuv/cad/cad_constants.h"
#include "kuv/cad/circle_from_points.h"
#include "kuv/cad/polyline_cleanup.h"
#include "kuv/cad/round.h"

namespace kuv {

namespace {

// 1.5 and 3 degrees as the program computed them with its short pi.
constexpr double kHalfMinimumStep = 0.026179938779916666;
constexpr double kMinimumStep = 0.05235987755983333;

// Steps over an angle difference; the circle rounds the count up to an even number.
int StepCount(double delta, double step) { return RoundToInt(std::fabs(delta / step)) + 1; }
int EvenStepCount(double delta, double step) {
  const int n = StepCount(delta, step);
  return n % 2 == 1 ? n + 1 : n;
}

// The inner points of a part of n steps, at start - i * delta / n (or + for `forward`).
template <class List, class PointAt>
void AddInnerPoints(List& out, double start, double delta, int n, bool forward, PointAt pointAt) {
  for (int i = 1; i < n; ++i) {
    const double offset = i * delta / n;
    out.AddTail(pointAt(forward ? start + offset : start - offset));
  }
}

// An integer arc point: the rounded offset from the centre added to it, kept inside the range RoundToInt gives.
int OffsetCoordinate(int centre, double offset) {
  const long long v = (long long)centre + RoundToInt(offset);
  if (v > 2147483646LL) return 2147483646;
  if (v < -2147483647LL) return -2147483647;
  return int(v);
}

template <class List, class Point>
void SetThreePoints(List& out, const Point& a, const Point& b, const Point& c) {
  out.RemoveAll();
  out.AddTail(a);
  out.AddTail(b);
  out.AddTail(c);
}

// Arcs run with decreasing angles from S through B to E: S is raised to at least B and E lowered to at most B.
void NormaliseArcAngles(double& start, double middle, double& end) {
  while (start < middle) start += kCadTwoPi;
  while (end > middle) end -= kCadTwoPi;
}

}  // namespace

double ArcStepAngle(double radius, double tolerance) {
  const double q = std::fabs((radius - tolerance) / radius);
  // Also taken for a NaN (zero radius): the smallest step is always safe to use.
  if (!(q <= std::cos(kHalfMinimumStep))) return kMinimumStep;
  const double step = 2.0 * std::acos(q);
  return step < kMinimumStep ? kMinimumStep : step;
}

int CircleThrough3PointsToPolyline(IntPointList& out, CPoint a, CPoint b, CPoint c, double tolerance) {
  out.RemoveAll();
  CPoint centre;
  int signedRadius = 0;
  if (!CircleFrom3PointsInt(a, b, c, centre, signedRadius)) {
    SetThreePoints(out, a, b, c);
    return 0;
  }
  const bool counterclockwise = signedRadius < 0;
  const double r = std::fabs(double(signedRadius));
  const double step = ArcStepAngle(r, tolerance);
  double thA = AngleOfVectorInt(centre.x, centre.y, a.x, a.y);
  const double thB = AngleOfVectorInt(centre.x, centre.y, b.x, b.y);
  double thC = AngleOfVectorInt(centre.x, centre.y, c.x, c.y);
  if (counterclockwise) {
    while (thA > thB) thA -= kCadTwoPi;
    while (thC < thB) thC += kCadTwoPi;
  } else {
    while (thA < thB) thA += kCadTwoPi;
    while (thC > thB) thC -= kCadTwoPi;
  }
  const auto pointAt = [&](double theta) {
    return CPoint(RoundToInt(centre.x + r * std::cos(theta)), RoundToInt(centre.y + r * std::sin(theta)));
  };

  const double deltaAB = thA - thB;
  out.AddTail(a);
  AddInnerPoints(out, thA, deltaAB, EvenStepCount(deltaAB, step), false, pointAt);
  const double deltaBC = thB - thC;
  out.AddTail(b);
  AddInnerPoints(out, thB, deltaBC, EvenStepCount(deltaBC, step), false, pointAt);
  // The closing part runs on from C the way the circle turns, round to A.
  const double deltaCA = counterclockwise ? kCadTwoPi - (thC - thA) : (thC - thA) + kCadTwoPi;
  out.AddTail(c);
  AddInnerPoints(out, thC, deltaCA, EvenStepCount(deltaCA, step), counterclockwise, pointAt);

  RemoveDuplicateAndClosingPoint(out);
  if (out.IsEmpty()) SetThreePoints(out, a, b, c);
  return 1;
}

int ArcThrough3PointsToPolyline(IntPointList& out, CPoint a, CPoint b, CPoint c, double tolerance) {
  out.RemoveAll();
  CPoint centre;
  int signedRadius = 0;
  if (!CircleFrom3PointsInt(a, b, c, centre, signedRadius)) {
    SetThreePoints(out, a, b, c);
    return 0;
  }
  // Generated clockwise (decreasing angles); a counterclockwise arc is generated from C and turned round after.
  const bool reverse = signedRadius < 0;
  const CPoint start = reverse ? c : a;
  const CPoint end = reverse ? a : c;
  const double r = std::fabs(double(signedRadius));
  const double step = ArcStepAngle(r, tolerance);
  double thS = AngleOfVectorInt(centre.x, centre.y, start.x, start.y);
  const double thB = AngleOfVectorInt(centre.x, centre.y, b.x, b.y);
  double thE = AngleOfVectorInt(centre.x, centre.y, end.x, end.y);
  NormaliseArcAngles(thS, thB, thE);
  if (std::fabs(thE - thS) <= kCadTinyDouble) {
    SetThreePoints(out, a, b, c);
    return 1;
  }
  const auto pointAt = [&](double theta) {
    return CPoint(OffsetCoordinate(centre.x, r * std::cos(theta)), OffsetCoordinate(centre.y, r * std::sin(theta)));
  };

  out.AddTail(start);
  AddInnerPoints(out, thS, thS - thB, StepCount(thS - thB, step), false, pointAt);
  out.AddTail(b);
  AddInnerPoints(out, thB, thB - thE, StepCount(thB - thE, step), false, pointAt);
  out.AddTail(end);

  RemoveDuplicatePoints(out);
  if (reverse) ReversePolyline(out, out);
  return 1;
}

int ArcThrough3PointsToDblPolyline(const CDBLPoint& a, const CDBLPoint& b, const CDBLPoint& c, double tolerance,
                                   CDBLPointList& out) {
  out.RemoveAll();
  CDBLPoint centre;
  double signedRadius = 0;
  if (!CircleFrom3Points(a, b, c, centre, signedRadius)) {
    SetThreePoints(out, a, b, c);
    return 0;
  }
  const bool reverse = signedRadius < 0;
  const CDBLPoint& start = reverse ? c : a;
  const CDBLPoint& end = reverse ? a : c;
  const double r = std::fabs(signedRadius);
  const double step = ArcStepAngle(r, tolerance);
  double thS = AngleOfVector(centre.x, centre.y, start.x, start.y);
  const double thB = AngleOfVector(centre.x, centre.y, b.x, b.y);
  double thE = AngleOfVector(centre.x, centre.y, end.x, end.y);
  NormaliseArcAngles(thS, thB, thE);
  if (std::fabs(thE - thS) <= kCadTinyDouble) {
    SetThreePoints(out, a, b, c);
    return 1;
  }
  const auto pointAt = [&](double theta) {
    return CDBLPoint(centre.x + r * std::cos(theta), centre.y + r * std::sin(theta));
  };

  out.AddTail(start);
  AddInnerPoints(out, thS, thS - thB, StepCount(thS - thB, step), false, pointAt);
  out.AddTail(b);
  AddInnerPoints(out, thB, thB - thE, StepCount(thB - thE, step), false, pointAt);
  out.AddTail(end);

  RemoveDuplicateDblPoints(out);
  if (reverse) {
    CDBLPointList reversed;
    for (const CDBLPoint& point : out) reversed.AddHead(point);
    out = std::move(reversed);
  }
  return 1;
}

void RemoveDuplicateDblPoints(CDBLPointList& list) {
  POSITION pos = list.GetHeadPosition();
  if (!pos) return;
  CDBLPoint previous = list.GetNext(pos);
  while (pos) {
    const POSITION here = pos;
    const CDBLPoint point = list.GetNext(pos);
    if (std::fabs(point.x - previous.x) < 1e-6 && std::fabs(point.y - previous.y) < 1e-6) list.RemoveAt(here);
    previous = point;
  }
}

}  // namespace kuv
