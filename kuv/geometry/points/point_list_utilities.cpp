#include "kuv/geometry/points/point_list_utilities.h"

#include <cmath>

#include "kuv/cad/polyline_cleanup.h"
#include "kuv/model/globals.h"

namespace kuv {

namespace {

constexpr BYTE kMarkedSubCode = 1;
constexpr double kRepeatTolerance = 1e-6;

tagSTITCH_PT NeedlePointAt(const tagsu_dPOINT& p) {
  tagSTITCH_PT stitch;
  stitch.x = p.x;
  stitch.y = p.y;
  return stitch;
}

}  // namespace

void PointListToStitchList(const DesignPointList& points, StitchPointList& stitches) {
  for (const tagsu_dPOINT& p : points) stitches.AddTail(NeedlePointAt(p));
}

void ClearPlainStitchJumps(StitchPointList& stitches) {
  for (tagSTITCH_PT& s : stitches) {
    if (s.subCode == 1 && s.funcCode == 0 && s.kind == 0) s.subCode = 0;
  }
}

void PointListToStitchListMarked(const MarkedPositionMap& marked, const DesignPointList& points,
                                 StitchPointList& stitches) {
  for (POSITION pos = points.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    tagSTITCH_PT stitch = NeedlePointAt(points.GetNext(pos));
    if (!g_bMachineImport && marked.PLookup(at) != nullptr) stitch.subCode = kMarkedSubCode;
    stitches.AddTail(stitch);
  }
}

void MapRangeToParallelList(const DesignPointList& a, POSITION& first, POSITION& last, const DesignPointList& b) {
  int replaced = 0;
  for (POSITION p = a.GetHeadPosition(), q = b.GetHeadPosition(); p != nullptr && q != nullptr && replaced < 2;
       a.GetNext(p), b.GetNext(q)) {
    if (p == first) {
      first = q;
      ++replaced;
    } else if (p == last) {
      last = q;
      ++replaced;
    }
  }
}

void CopyCoordinatesIntoRange(const DesignPointList& source, DesignPointList& target, POSITION first,
                              POSITION last) {
  for (POSITION s = source.GetHeadPosition(), t = first; s != nullptr && t != nullptr;) {
    const POSITION at = t;
    const tagsu_dPOINT& from = source.GetNext(s);
    tagsu_dPOINT& to = target.GetNext(t);
    to.x = from.x;
    to.y = from.y;
    if (at == last) break;
  }
}

POSITION RemoveRepeatedIntPoints(IntPointList& points) {
  RemoveDuplicatePoints(points);
  return points.GetTailPosition();
}

void RemoveRepeatedDoublePoints(DesignPointList& points) {
  POSITION pos = points.GetHeadPosition();
  if (pos == nullptr) return;
  tagsu_dPOINT previous = points.GetNext(pos);
  while (pos != nullptr) {
    const POSITION at = pos;
    const tagsu_dPOINT p = points.GetNext(pos);
    if (std::fabs(p.x - previous.x) < kRepeatTolerance && std::fabs(p.y - previous.y) < kRepeatTolerance) {
      points.RemoveAt(at);
    }
    previous = p;
  }
}

}  // namespace kuv
