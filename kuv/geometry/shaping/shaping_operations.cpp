#include "kuv/geometry/shaping/shaping_operations.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/offsets/arc_expansion.h"
#include "kuv/geometry/shaping/clipped_contour_joining.h"
#include "kuv/geometry/shaping/contour_clipping.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_ranges.h"

namespace kuv {

namespace {

constexpr double kCoincident = 1e-6;
// Curves enter the polygons as their control polygon refined to pieces of this length.
constexpr double kRefineLength = 1.0;
// Facing ends of two open paths closer than this become one joint point.
constexpr double kJoinDistance = 1.0;

// The flattened outline of a group: `count` vertices and the spare slot the crossing search closes the ring in.
struct ContourPolygon {
  std::vector<tagxypoint> slots;
  int count = 0;
  tagxypoint* data() { return slots.data(); }
};

double Distance(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The group is closed: its last point runs on to its first.
POSITION NextInGroup(const DesignPointList& path, const tagGROUP_INFO& group, POSITION pos) {
  if (pos == group.last) return group.first;
  path.GetNext(pos);
  return pos != nullptr ? pos : group.first;
}

ContourPolygon BuildPolygon(const DesignPointList& path, const tagGROUP_INFO& group) {
  ContourPolygon polygon;
  std::vector<tagxypoint>& points = polygon.slots;
  DesignPointList refined;
  std::vector<const tagsu_dPOINT*> curve;
  for (POSITION pos = group.first; pos != nullptr;) {
    const POSITION at = pos;
    const tagsu_dPOINT& point = path.GetNext(pos);
    if (point.kind == kPointLine) {
      points.push_back({point.x, point.y});
    } else if (point.kind == kPointBezier || point.kind == kPointBezierInRun) {
      const POSITION c1 = NextInGroup(path, group, at);
      const POSITION c2 = NextInGroup(path, group, c1);
      const tagsu_dPOINT piece[4] = {point, path.GetAt(c1), path.GetAt(c2), path.GetAt(NextInGroup(path, group, c2))};
      refined.RemoveAll();
      if (!SubdivideBezierPath(piece, refined, 4, kRefineLength)) {
        for (const tagsu_dPOINT& p : piece) refined.AddTail(p);
      }
      curve.clear();
      for (const tagsu_dPOINT& p : refined) curve.push_back(&p);
      // The end point is its own piece's; points that repeat their successor add nothing.
      for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        if (Distance(*curve[i], *curve[i + 1]) > kCoincident) points.push_back({curve[i]->x, curve[i]->y});
      }
    }
    if (at == group.last) break;
  }
  polygon.count = int(points.size());
  points.push_back({});
  return polygon;
}

enum class Joining { kUnion, kIntersection, kDifference };

struct TwoOutlines {
  tagGROUP_INFO a;
  tagGROUP_INFO b;
};

// Arcs and ellipses expanded; false when there are not two outlines to work on.
bool Prepare(DesignPointList& path, const GroupIndexList& groups, TwoOutlines& outlines) {
  if (groups.GetCount() < 2) return false;
  ExpandArcAndEllipsePoints(path, groups);
  POSITION pos = groups.GetHeadPosition();
  outlines.a = groups.GetNext(pos);
  outlines.b = groups.GetNext(pos);
  return true;
}

// Clips the first outline against the second's polygon and the second whole against the first's, then traces
// the result. False, with nothing done, when the first clip finds the first outline wholly inside the second and
// `stopWhenInside` is set.
bool ClipAndTrace(DesignPointList& path, const tagGROUP_INFO& first, ContourPolygon& firstPolygon,
                  const tagGROUP_INFO& second, ContourPolygon& secondPolygon, Joining joining, bool stopWhenInside,
                  bool emptyResult, GroupIndexList& resultGroups, DesignPointList& resultPath) {
  DesignPointList kept;
  DesignPointList marked;
  const int mode = joining == Joining::kIntersection ? kClipKeepInside : kClipKeepOutside;
  const int answer =
      ClipContourByPolygon(secondPolygon.data(), secondPolygon.count, kept, path, first.first, first.last, mode);
  if (answer == -1 && stopWhenInside) return false;
  ClipContourByPolygon(firstPolygon.data(), firstPolygon.count, marked, path, second.first, second.last,
                       kClipWholeContour);
  // The intersection starts where A's list starts: its first crossing then begins or ends an inside stretch.
  if (joining != Joining::kIntersection) RotateToKeptPoint(kept);
  OrientMarkedContour(firstPolygon.data(), firstPolygon.count, kept, marked);
  if (emptyResult) resultPath.RemoveAll();
  switch (joining) {
    case Joining::kUnion: TraceUnionContours(resultPath, kept, marked, resultGroups); break;
    case Joining::kIntersection: TraceIntersectionContours(resultPath, kept, marked, resultGroups); break;
    case Joining::kDifference: TraceDifferenceContours(resultPath, kept, marked, resultGroups); break;
  }
  return true;
}

bool ClipAndTraceAB(DesignPointList& path, const TwoOutlines& outlines, Joining joining,
                    GroupIndexList& resultGroups, DesignPointList& resultPath, ContourPolygon& polygonA,
                    ContourPolygon& polygonB) {
  polygonA = BuildPolygon(path, outlines.a);
  polygonB = BuildPolygon(path, outlines.b);
  return ClipAndTrace(path, outlines.a, polygonA, outlines.b, polygonB, joining, true, true, resultGroups,
                      resultPath);
}

void JoinOpenPaths(const DesignPointList& path, const TwoOutlines& outlines, GroupIndexList& resultGroups,
                   DesignPointList& resultPath) {
  tagGROUP_INFO rangeA = outlines.a;
  rangeA.flags = 0;  // copied open
  CopyPointListRangeClosed(resultPath, path, rangeA);
  if (!resultPath.IsEmpty() && outlines.b.first != nullptr &&
      Distance(path.GetAt(outlines.a.last), path.GetAt(outlines.b.first)) < kJoinDistance) {
    resultPath.RemoveTail();
  }
  AppendPathRange(0, resultPath, path, outlines.b.first, outlines.b.last);
  if (resultPath.IsEmpty()) return;
  tagGROUP_INFO joined;
  joined.first = resultPath.GetHeadPosition();
  joined.last = resultPath.GetTailPosition();
  joined.flags = outlines.a.flags;
  joined.value = outlines.a.value;
  // The attached record stays with the input group that owns it.
  resultGroups.AddTail(joined);
}

}  // namespace

void ShapeUnion(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                DesignPointList& resultPath) {
  TwoOutlines outlines;
  if (!Prepare(path, groups, outlines)) return;
  if (GroupLowByte(outlines.a) == 0 && GroupLowByte(outlines.b) == 0) {
    JoinOpenPaths(path, outlines, resultGroups, resultPath);
    return;
  }
  ContourPolygon polygonA, polygonB;
  ClipAndTraceAB(path, outlines, Joining::kUnion, resultGroups, resultPath, polygonA, polygonB);
}

void ShapeIntersect(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                    DesignPointList& resultPath) {
  TwoOutlines outlines;
  if (!Prepare(path, groups, outlines)) return;
  ContourPolygon polygonA, polygonB;
  ClipAndTraceAB(path, outlines, Joining::kIntersection, resultGroups, resultPath, polygonA, polygonB);
}

void ShapeExclude(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                  DesignPointList& resultPath) {
  TwoOutlines outlines;
  if (!Prepare(path, groups, outlines)) return;
  ContourPolygon polygonA, polygonB;
  if (!ClipAndTraceAB(path, outlines, Joining::kDifference, resultGroups, resultPath, polygonA, polygonB)) return;
  // B minus A, added to the same result.
  ClipAndTrace(path, outlines.b, polygonB, outlines.a, polygonA, Joining::kDifference, false, false, resultGroups,
               resultPath);
}

void ShapeTrim(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
               DesignPointList& resultPath) {
  TwoOutlines outlines;
  if (!Prepare(path, groups, outlines)) return;
  ContourPolygon polygonA, polygonB;
  if (!ClipAndTraceAB(path, outlines, Joining::kDifference, resultGroups, resultPath, polygonA, polygonB)) return;
  AppendPointRangeWithGroup(resultPath, path, outlines.b.first, outlines.b.last, 1, resultGroups);
}

}  // namespace kuv
