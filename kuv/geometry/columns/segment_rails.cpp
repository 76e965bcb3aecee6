#include "kuv/geometry/columns/segment_rails.h"

#include <vector>

#include "kuv/geometry/curves/bezier_segment_flattening.h"
#include "kuv/geometry/points/point_records.h"

namespace kuv {

namespace {

constexpr double kCornerTolerance = 1.0;

bool IsCurveStart(const tagsu_dPOINT& p) { return p.kind == 1 || p.kind == 2; }

}  // namespace

void CopyPointIndexRange(INT start, const DesignPointList& source, INT end, DesignPointList& target, BYTE reverse) {
  const INT count = INT(source.GetCount());
  if (start < 0 || end < 0 || count == 0) return;
  if (end >= count) end = count - 1;
  if (start > end) return;
  std::vector<tagsu_dPOINT> range;
  range.reserve(size_t(end - start + 1));
  POSITION pos = source.FindIndex(start);
  for (INT i = start; pos != nullptr && i <= end; ++i) {
    const tagsu_dPOINT& p = source.GetNext(pos);
    range.push_back(p);
    // A curve group begun inside the range is copied to its end.
    if (IsCurveStart(p) && i + 3 > end && i + 3 < count) end = i + 3;
  }
  if (reverse) {
    for (auto it = range.rbegin(); it != range.rend(); ++it) target.AddTail(*it);
  } else {
    for (const tagsu_dPOINT& p : range) target.AddTail(p);
  }
}

void JoinRailCorner(INT index, DesignPointList& listA, const DesignPointList& source, DesignPointList& listB,
                    BYTE front) {
  if (index < 0 || index + 3 >= INT(source.GetCount())) return;
  DesignPointList curve;
  POSITION pos = source.FindIndex(index);
  for (int i = 0; i < 4; ++i) curve.AddTail(source.GetNext(pos));
  POSITION check = curve.GetHeadPosition();
  if (!IsCurveStart(curve.GetNext(check)) || curve.GetNext(check).kind != 3 || curve.GetNext(check).kind != 3) return;
  DesignPointList flat;
  FlattenBezierSegment(curve, kCornerTolerance, flat);
  std::vector<tagsu_dPOINT> points;
  points.reserve(size_t(flat.GetCount()));
  for (const tagsu_dPOINT& p : flat) {
    CPoint whole;
    RoundPointToInt(p, whole);
    tagsu_dPOINT q;
    q.x = whole.x;
    q.y = whole.y;
    points.push_back(q);
  }
  const size_t half = points.size() / 2;
  if (front) {
    for (size_t i = half; i-- > 0;) listA.AddHead(points[i]);
    for (size_t i = half; i < points.size(); ++i) listB.AddHead(points[i]);
  } else {
    for (size_t i = 0; i < half; ++i) listA.AddTail(points[i]);
    for (size_t i = points.size(); i-- > half;) listB.AddTail(points[i]);
  }
}

}  // namespace kuv
