// The point, corner and chord records of the screw-thread fill, and its point lists. None of them is stored.
#pragma once

#include <algorithm>
#include <vector>

#include "kuv/cad/int_point_list.h"
#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

// A plain point in design units (0.1 mm).
struct CDBLPoint_My {
  double x = 0;
  double y = 0;

  bool operator==(const CDBLPoint_My&) const = default;
};

// One concave corner of a ring with its neighbours in ring order (cyclic).
struct tagconcavePT {
  CDBLPoint_My ptCorner;
  CDBLPoint_My ptPrev;
  CDBLPoint_My ptNext;
};

// One way of cutting a concave ring: a chord from a corner to a point on an edge (kind 0) or to another concave
// corner (kind 2).
struct tagdividePT {
  CDBLPoint_My ptFrom;
  CDBLPoint_My ptTo;
  INT nKind = 0;
  double dAngle = 0;  // kind 2: turn from the bisector direction to the chosen corner
  CDBLPoint_My ptEdgeStart;  // kind 0: the edge that ptTo lies on
  CDBLPoint_My ptEdgeEnd;
};

// A ring (points in order, the closing edge implied) or a work list.
using ScrewPointList = CList<CDBLPoint_My, CDBLPoint_My>;
// The ring array and the work stack.
using ScrewRingArray = CArray<ScrewPointList, const ScrewPointList&>;
using ConcaveCornerList = CList<tagconcavePT, tagconcavePT>;
using DivisionCandidateList = CList<tagdividePT, tagdividePT>;

// Identity, chords and crossings are decided on coordinates truncated toward zero; values outside the int range
// are held at its ends and a NaN gives 0.
inline LONG TruncateCoordinate(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return LONG(v);
}
inline CPoint TruncatePoint(const CDBLPoint_My& p) {
  return CPoint(TruncateCoordinate(p.x), TruncateCoordinate(p.y));
}
inline CDBLPoint_My ToMyPoint(CPoint p) { return CDBLPoint_My{double(p.x), double(p.y)}; }
inline bool SameTruncated(const CDBLPoint_My& p, const CDBLPoint_My& q) { return TruncatePoint(p) == TruncatePoint(q); }

// The ring's points truncated, in order.
inline std::vector<CPoint> TruncatedRingPoints(const ScrewPointList& ring) {
  std::vector<CPoint> points;
  points.reserve(std::size_t(ring.GetCount()));
  for (const CDBLPoint_My& p : ring) points.push_back(TruncatePoint(p));
  return points;
}
// Index of the first of `points` equal to p; -1 when none is.
inline int FindTruncatedVertex(const std::vector<CPoint>& points, CPoint p) {
  const auto at = std::find(points.begin(), points.end(), p);
  return at == points.end() ? -1 : int(at - points.begin());
}

// Replaces `ints` with the points of `points` truncated toward zero.
void ToIntPointList(const ScrewPointList& points, IntPointList& ints);
// Replaces `points` with the integer points as doubles.
void ToDoublePointList(const IntPointList& ints, ScrewPointList& points);

}  // namespace kuv
