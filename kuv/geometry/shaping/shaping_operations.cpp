#include "kuv/geometry/shaping/shaping_operations.h"

#include <cmath>

#include "kuv/geometry/offsets/arc_expansion.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/shaping/outline_overlay.h"
#include "kuv/geometry/shaping/overlay_tracing.h"
#include "kuv/geometry/shaping/shaping_outline.h"

namespace kuv {

namespace {

// Facing ends of two open paths closer than this become one joint point.
constexpr double kJoinDistance = 1.0;

double Distance(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return std::hypot(a.x - b.x, a.y - b.y); }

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

// Traces A op B into the emptied result. False, with nothing done, when A lies wholly within B (inside it or on
// its edge): the commands then leave both shapes as they are.
bool TraceFromA(const OutlineOverlay& overlay, OverlayOperation operation, GroupIndexList& resultGroups,
                DesignPointList& resultPath) {
  if (!overlay.HasPartOutside(0)) return false;
  resultPath.RemoveAll();
  TraceOverlayOutlines(overlay, operation, 0, resultPath, resultGroups);
  return true;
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
  const ShapingOutline a(path, outlines.a), b(path, outlines.b);
  TraceFromA(OutlineOverlay(a, b), OverlayOperation::kUnion, resultGroups, resultPath);
}

void ShapeIntersect(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                    DesignPointList& resultPath) {
  TwoOutlines outlines;
  if (!Prepare(path, groups, outlines)) return;
  const ShapingOutline a(path, outlines.a), b(path, outlines.b);
  TraceFromA(OutlineOverlay(a, b), OverlayOperation::kIntersection, resultGroups, resultPath);
}

void ShapeExclude(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                  DesignPointList& resultPath) {
  TwoOutlines outlines;
  if (!Prepare(path, groups, outlines)) return;
  const ShapingOutline a(path, outlines.a), b(path, outlines.b);
  const OutlineOverlay overlay(a, b);
  if (!TraceFromA(overlay, OverlayOperation::kDifference, resultGroups, resultPath)) return;
  // B minus A, added to the same result.
  TraceOverlayOutlines(overlay, OverlayOperation::kDifference, 1, resultPath, resultGroups);
}

void ShapeTrim(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
               DesignPointList& resultPath) {
  TwoOutlines outlines;
  if (!Prepare(path, groups, outlines)) return;
  const ShapingOutline a(path, outlines.a), b(path, outlines.b);
  if (!TraceFromA(OutlineOverlay(a, b), OverlayOperation::kDifference, resultGroups, resultPath)) return;
  AppendPointRangeWithGroup(resultPath, path, outlines.b.first, outlines.b.last, 1, resultGroups);
}

}  // namespace kuv
