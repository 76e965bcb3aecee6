// Points and knot vectors of NURBS curves, and the point tests the sampling uses.
#pragma once

#include "platform/base/list.h"
#include "platform/base/object.h"
#include "platform/base/types.h"

namespace kuv {

// A control point (position and weight) or a sampled point (u = the parameter it was evaluated at; for break
// points flag 1 marks a knot of multiplicity at least the degree).
class CPDSNurbsPoint : public CObject {
 public:
  CPDSNurbsPoint() = default;
  CPDSNurbsPoint(double px, double py, double pz, double weight = 1.0) : x(px), y(py), z(pz), w(weight) {}
  CPDSNurbsPoint(const CPDSNurbsPoint&) = default;
  CPDSNurbsPoint& operator=(const CPDSNurbsPoint&) = default;

  double x = 0;
  double y = 0;
  double z = 0;
  double w = 1.0;
  double u = 0;
  INT flag = 0;
};

class CPDSNurbsPointList : public CList<CPDSNurbsPoint, const CPDSNurbsPoint&> {
 public:
  using CList::CList;
};

// A knot vector in non-decreasing order.
class CPDSNurbsKnotList : public CList<double, double> {
 public:
  using CList::CList;
};

// Index of the first non-empty knot span (t_i, t_(i+1)) that holds u (u within 1e-6 of t_i counts as inside);
// the knot count - 1 when none does.
int FindKnotSpan(const CPDSNurbsKnotList& knots, double u);

// Midpoint of the two points after dividing each by its weight (a weight below 1e-6 divides nothing); w = 1,
// u = 0, flag 0.
CPDSNurbsPoint NurbsMidpoint(const CPDSNurbsPoint& a, const CPDSNurbsPoint& b);
// Distance of the two points after dividing each by its weight as above.
double NurbsPointDistance(const CPDSNurbsPoint& a, const CPDSNurbsPoint& b);
// 1 when the squared distance of the points, each divided by its weight whatever the weight, is within 1e-6 of
// 1e-12 (the points lie within about 0.001), else 0.
int NurbsPointsCoincide(const CPDSNurbsPoint& a, const CPDSNurbsPoint& b);

// Adds the point at the tail (atTail non-zero) or the head of the list, unless it coincides with the point already
// there; answers the node added, or that end node.
POSITION AddNurbsPointUnlessCoincident(int atTail, const CPDSNurbsPoint& point, CPDSNurbsPointList& list);
// Adds the source's points, in their order, at the tail (atTail non-zero) or the head of the destination,
// skipping those that coincide with the end they are added to.
void AppendNurbsPoints(CPDSNurbsPointList& destination, int atTail, const CPDSNurbsPointList& source);

}  // namespace kuv
